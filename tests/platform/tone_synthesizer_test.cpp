/*
 * Renders queued tones into samples and measures the loudest one in chosen stretches of time.
 * Sample 0 is the start of the first tone, so a place in the vector is also a time on the
 * schedule.
 */
#include "platform/tone_synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace krt {
namespace {

constexpr int kSamplesPerMs = ToneSynthesizer::kSampleRate / 1000;

// Takes the loudest sample regardless of sign, from from_ms up to but not including to_ms. The
// vector has to reach as far as to_ms.
int Peak(const std::vector<std::int16_t>& samples, double from_ms, double to_ms) {
  int peak = 0;
  for (int i = from_ms * kSamplesPerMs; i < to_ms * kSamplesPerMs; ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

TEST(ToneSynthesizer, AThousandElementsStayOnScheduleWithSoftEdges) {
  ToneSynthesizer synthesizer;
  Instant start(1h + 7us);
  for (int i = 0; i < 1000; ++i) {
    const Tone tone{i % 2 == 0 ? 2000.0 : 0.0, 0.53};
    synthesizer.Add(tone, start);
    start += tone.Length();
  }
  // An element lasts 0.53 / 18.2 s, about 29.1 ms, so a thousand of them take 29.1 s and fit into
  // 30.
  std::vector<std::int16_t> samples(30'000 * kSamplesPerMs);
  for (std::size_t at = 0; at < samples.size(); at += 240) synthesizer.Render({&samples[at], 240});

  const double length = 0.53 / 18.2 * 1000;
  // Even elements sound, so 998 is the last tone and 999 a silence. An error in each length would
  // have added up by then and moved the tone out of the windows below.
  const double last_start = 998 * length;
  const int full = Peak(samples, last_start + 10, last_start + 20);
  EXPECT_GT(full, 3000);
  EXPECT_LT(full, 10'000);
  EXPECT_EQ(Peak(samples, last_start - 10, last_start), 0);
  EXPECT_LT(Peak(samples, last_start, last_start + 1), full / 2);
  // The fade begins at the nominal end: the tone is still over half as loud in the first
  // millisecond, and gone after 3.5.
  EXPECT_GT(Peak(samples, last_start + length, last_start + length + 1), full / 2);
  EXPECT_EQ(Peak(samples, last_start + length + 3.5, 30'000), 0);
}

TEST(ToneSynthesizer, ALaterToneWaitsBehindOneStillToBeHeard) {
  ToneSynthesizer synthesizer;
  const Instant start(1h);
  const Tone beep{800, 4.55};
  synthesizer.Add(beep, start);
  synthesizer.Add({800, 1}, start + 500ms);  // Long after the beep, but queued before it is heard.
  std::vector<std::int16_t> samples(1000 * kSamplesPerMs);
  synthesizer.Render(samples);

  // 4.55 ticks are 250 ms, so silence must lie between the end of the beep and the second tone at
  // 500 ms.
  const double beep_end = 4.55 / 18.2 * 1000;
  EXPECT_GT(Peak(samples, beep_end - 20, beep_end - 10), 1000);
  EXPECT_EQ(Peak(samples, beep_end + 4, 499), 0);
  EXPECT_GT(Peak(samples, 510, 520), 1000);
}

}  // namespace
}  // namespace krt
