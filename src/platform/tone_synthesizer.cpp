#include "platform/tone_synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace krt {
namespace {

constexpr int kEdgeSamples = ToneSynthesizer::kSampleRate * 3 / 1000;
constexpr double kLevel = 0.2 * INT16_MAX;

// A square wave without its shrill top. The harmonics let a small loudspeaker sound 50 Hz.
constexpr double kHighestHarmonicHertz = 3000;

std::int64_t SampleAt(Instant moment) {
  return moment.time_since_epoch() * (ToneSynthesizer::kSampleRate / 1000) / 1ms;
}

double Wave(double hertz, double phase) {
  double value = std::sin(phase);
  for (int n = 3; n * hertz < kHighestHarmonicHertz; n += 2) value += std::sin(n * phase) / n;
  return value;
}

}  // namespace

void ToneSynthesizer::Add(Tone tone, Instant start) {
  // Behind a tone still to be heard, the time between the two keeps its silence.
  if (has_tones() && start > tones_.back().end) Queue(0, tones_.back().end, start);
  Queue(tone.hertz, start, start + tone.Length());
}

void ToneSynthesizer::Queue(double hertz, Instant start, Instant end) {
  if (const std::int64_t samples = SampleAt(end) - SampleAt(start); samples > 0) {
    tones_.push_back({hertz, end, samples});
  }
}

void ToneSynthesizer::DropOlderThan(Instant moment) {
  while (has_tones() && tones_.front().end < moment) tones_.pop_front();
}

void ToneSynthesizer::Render(std::span<std::int16_t> samples) {
  using std::numbers::pi;
  for (std::int16_t& sample : samples) {
    edge_ = std::clamp(edge_ + (NextSampleSounds() ? 1 : -1), 0, kEdgeSamples);
    if (edge_ == 0) {
      parting_ = false;
      phase_ = 0;
      sample = 0;
      continue;
    }
    phase_ = std::fmod(phase_ + 2 * pi * hertz_ / kSampleRate, 2 * pi);
    const double envelope = (1 - std::cos(pi * edge_ / kEdgeSamples)) / 2;
    sample = static_cast<std::int16_t>(kLevel * envelope * Wave(hertz_, phase_));
  }
}

bool ToneSynthesizer::NextSampleSounds() {
  if (!has_tones()) return false;
  QueuedTone& tone = tones_.front();
  const bool audible = tone.hertz > 0;
  if (audible && !tone.begun) {
    // Two equal tones in a row would be heard as one: the level dips between them.
    parting_ = edge_ > 0 && tone.hertz == hertz_;
    hertz_ = tone.hertz;
    tone.begun = true;
  }
  if (--tone.samples_left == 0) tones_.pop_front();
  return audible && !parting_;
}

}  // namespace krt
