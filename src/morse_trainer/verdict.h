#pragma once

#include "morse_trainer/trainer.h"

namespace krt {

// How a question ended.
enum class Verdict {
  kRight,
  kWrong,
  kUnanswered,
  kEscaped,
  kIdled,  // A box was left waiting until the idle screen came.
};

constexpr bool IsAnswer(Verdict verdict) { return verdict <= Verdict::kUnanswered; }

// How long a sign or an abbreviation waits for a key.
inline constexpr int kAnswerSeconds = 4;

// Ten falling tones.
void SoundPraise(const Trainer& trainer);

// The curse for a wrong answer or the complaint about none; either sets the repeat mark.
void ShowMiss(Trainer& trainer, Verdict verdict, Position at, Colour colour);

// For a whole text that was not copied: a longer curse at this row, and what the text was.
void ShowMissedText(Trainer& trainer, int row, TextView text);

}  // namespace krt
