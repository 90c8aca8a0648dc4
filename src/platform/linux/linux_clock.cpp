/*
 * Derives the time of day from the host's local time and a stored offset, read once at
 * construction and replaced by SetTime.
 */
#include "platform/linux/linux_clock.h"

#include <ctime>

#include "text/number_text.h"

namespace krt {
namespace {

constexpr const char* kOffsetFile = "dev/clock";

std::chrono::seconds ReadOffset(Files& files) {
  try {
    return std::chrono::seconds(TextNumber(Decode(files.Read(kOffsetFile).value_or(""))));
  } catch (const Fault&) {
    return {};  // The time is always on screen, where the operator can see that it needs setting.
  }
}

Duration HostTimeOfDay() {
  const Duration now =
      std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch());
  const std::time_t seconds = now / 1s;
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff counts seconds east of UTC, so a zone one hour ahead adds 3600.
  return TimeOfDay(now + local.tm_gmtoff * 1s).since_midnight();
}

}  // namespace

LinuxClock::LinuxClock(Terminal& terminal, Files& files)
    : terminal_(terminal), files_(files), offset_(ReadOffset(files)) {}

TimeOfDay LinuxClock::Time() { return TimeOfDay(HostTimeOfDay() + offset_); }

void LinuxClock::SetTime(TimeOfDay time) {
  // Both sides drop their fractions: 09:58:30 set at 10:00:00.7 gives 35910 - 36000 = -90.
  const std::chrono::seconds offset(time.since_midnight() / 1s - HostTimeOfDay() / 1s);
  // Saved first, so a Replace that throws leaves the running clock unchanged.
  files_.Replace(kOffsetFile, std::to_string(offset.count()) + '\n');
  offset_ = offset;
}

}  // namespace krt
