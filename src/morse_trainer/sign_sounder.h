#pragma once

#include <functional>

#include "morse_trainer/trainer.h"

namespace krt {

// Lengths are given in dits.

// The trainer's table is the keyer's without SK.
TextView TrainerPattern(Character c);

void SoundSilence(const Trainer& trainer, double dits);

// A dit or a dah, and the gap after it.
void SoundElement(const Trainer& trainer, Character element);

void SignSounder(const Trainer& trainer, Character c);
void LetterGap(const Trainer& trainer);

inline constexpr double kWordPause = 20;

struct TextSpacing {
  double blank_dits = kWordPause;  // On top of the letter gaps before and after it.
  bool has_letter_gaps = true;
  bool ends_with_kn = false;  // After a short silence, and with no gap of its own.
};

// What goes on while a text sounds. Each runs while a silence is still playing, so that it leaves
// no gap in the Morse; but the last character's work, like all that follows the text, waits until
// the text has been heard, its last gap included. Characters count from 0.
struct SoundingWork {
  std::function<void(int index)> before_character = [](int) {};
  std::function<bool()> after_element = [] { return true; };  // False stops the sound.
  std::function<void(int index)> after_character = [](int) {};
};

// False when it was stopped.
bool SoundText(const Trainer& trainer, TextView text, TextSpacing spacing,
               const SoundingWork& work = {});

}  // namespace krt
