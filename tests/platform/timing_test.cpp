/*
 * Checks how tones, timing passes and waits spend time. The clock is a simulated one, so each end
 * can be compared exactly.
 */
#include <gtest/gtest.h>

#include "platform/timing_passes.h"
#include "support/scripted_machine.h"

namespace krt {
namespace {

TEST(Speaker, AToneWaitsForTheOneBeforeItAndFollowsWithoutAGap) {
  ScriptedMachine machine;
  const Instant start = machine.clock.Now();
  machine.speaker.Play({800, kClockTicksPerSecond});
  EXPECT_EQ(machine.clock.Now(), start);

  // A tone of no length does not wait for the one that is sounding.
  machine.speaker.Play({800, 0});
  EXPECT_EQ(machine.clock.Now(), start);

  machine.clock.SleepUntil(start + 300ms);
  // After 300 ms the one-second tone has 700 ms to go. Play sleeps through them, and the silence
  // starts exactly at its end.
  machine.speaker.Play(Silence(1));
  EXPECT_EQ(machine.clock.Now(), start + 1s);
  EXPECT_EQ(machine.sound.entries.back().start, start + 1s);
}

TEST(TimingPasses, ShortDelaysAreMadeUpForButALongStopIsNotOwed) {
  ScriptedMachine machine;
  std::vector<Duration> ends;
  machine.Start([&](Machine& devices) {
    const Instant start = devices.clock.Now();
    TimingPasses passes(devices);
    // A run to 100 takes 20 ms with the delay included, so 3 ms late still ends at 20 and 40. The
    // long stop ends at 40 + 5000 = 5040 with no time added, and the next run takes its full 20 ms
    // again.
    for (const Duration delay : {3ms, 3ms, 5000ms, 0ms}) {
      passes.Restart();
      devices.clock.SleepUntil(devices.clock.Now() + delay);
      passes.RunTo(100);
      ends.push_back(devices.clock.Now() - start);
    }
    return Program::kNone;
  });
  machine.Wait(10s);
  EXPECT_EQ(ends, (std::vector<Duration>{20ms, 40ms, 5040ms, 5060ms}));
}

TEST(Clock, WaitsInSecondsEndAcrossMidnight) {
  VirtualClock clock;
  // From 58.4 s the second changes at 59, 00 and 01, so three changes take 2.6 s and not 3.
  clock.SetTime(TimeOfDay(23h + 59min + 58s + 400ms));
  clock.SleepUntil(clock.AfterSecondChanges(3));
  EXPECT_EQ(clock.Time().since_midnight(), 1s);
  EXPECT_EQ(clock.Time().HoursMinutesSeconds(), u"00:00:01");
}

}  // namespace
}  // namespace krt
