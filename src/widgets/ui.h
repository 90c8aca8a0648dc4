#pragma once

#include "platform/machine.h"
#include "platform/random.h"

namespace krt {

// The machine as the screens use it: with the station's sound setting and the program's dice.
struct Ui : Machine {
  explicit Ui(const Machine& machine) : Machine(machine) {}

  int sound_length = 0;
  Random random;

  // An interface tone. It lasts so many sound lengths, so the station can turn it off.
  Tone InterfaceTone(double hertz, double lengths = 1) const {
    return {hertz, lengths * sound_length};
  }
  void Click(double hertz, double lengths = 1) const {
    speaker.Play(InterfaceTone(hertz, lengths));
  }

  // These two are always heard.
  void ErrorTone() const { speaker.Play(kErrorTone); }
  void Beep(int times = 1) const {
    for (int i = 0; i < times; ++i) speaker.Play(kStandardBeep);
  }

  void Pause(Duration length) const { clock.SleepUntil(clock.Now() + length); }
};

// The pitches of the interface tones that every program uses.
inline constexpr double kMoveClick = 350;      // A highlight moves, or a step is left.
inline constexpr double kConfirmClick = 1000;  // Something was accepted or done.
inline constexpr double kPromptClick = 1350;   // A choice is offered, or a program hands over.
inline constexpr double kAttentionClick = 5000;

}  // namespace krt
