#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "platform/speaker.h"

namespace krt {

// Turns tones into one stream of samples. Each tone gets exactly its share of them, however the
// stream is cut into blocks, and is heard at half level from its first sample's edge to its last's.
class ToneSynthesizer {
 public:
  static constexpr int kSampleRate = 48'000;

  // A tone that starts later than the last one ends follows it after a silence, as long as that one
  // is still to be heard.
  void Add(Tone tone, Instant start);

  // Forgets the tones that should have ended by then.
  void DropOlderThan(Instant moment);

  bool has_tones() const { return !tones_.empty(); }

  // Silence follows when the tones run out.
  void Render(std::span<std::int16_t> samples);

 private:
  struct QueuedTone {
    double hertz;
    Instant end;
    std::int64_t samples_left;
    bool begun = false;
  };

  void Queue(double hertz, Instant start, Instant end);
  bool NextSampleSounds();

  std::deque<QueuedTone> tones_;
  double hertz_ = 0;
  double phase_ = 0;
  int edge_ = 0;  // How far up the edge the level is, in samples.
  bool parting_ = false;
};

}  // namespace krt
