#pragma once

#include "platform/clock.h"

namespace krt {

inline constexpr double kClockTicksPerSecond = 18.2;

// 0 Hz is a silence; 0 ticks is nothing at all.
struct Tone {
  double hertz = 0;
  double ticks = 0;

  Duration Length() const;
  bool operator==(const Tone&) const = default;
};

constexpr Tone Silence(double ticks) { return {0, ticks}; }

// The low buzz of a refusal or a warning. It is always heard, whatever the station's sound length.
inline constexpr double kBuzzHertz = 50;
constexpr Tone Buzz(double ticks) { return {kBuzzHertz, ticks}; }

inline constexpr Tone kErrorTone = Buzz(2);
inline constexpr Tone kStandardBeep{800, kClockTicksPerSecond / 4};

// Makes the sound. It never waits, so the timing is the same whether or not anything is heard.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // Tones come in order. One that starts where the last one ended follows it without a gap.
  virtual void Sound(Tone tone, Instant start) = 0;
};

class Speaker {
 public:
  Speaker(Clock& clock, SoundDevice& device) : clock_(clock), device_(device) {}

  // Waits for the tone before it to end, starts this one and returns.
  void Play(Tone tone);

  // The same sound without the wait, for a caller with a schedule of its own to keep.
  void Queue(Tone tone);

  // Waits until everything played has been heard, its last silence included: for a step that
  // comes after a sound, where Play has only waited for the tone before the last.
  void WaitUntilHeard();

 private:
  Clock& clock_;
  SoundDevice& device_;
  Instant free_at_;
};

}  // namespace krt
