#pragma once

#include "morse_trainer/trainer.h"

namespace krt {

// The entries of the trainer's menu. Each returns when the menu is to be drawn again.

void LearnMode(Trainer& trainer);

void LetterReceptionDrill(Trainer& trainer);
void SignReceptionDrill(Trainer& trainer);

void AbbreviationReception(Trainer& trainer);
void MessageReception(Trainer& trainer);
void AbbreviationList(Trainer& trainer);

void ContestExchangeDrill(Trainer& trainer);

void SendingDrill(Trainer& trainer);
void AbbreviationSending(Trainer& trainer);

void ListeningPractice(Trainer& trainer);

void DurationEditor(Trainer& trainer);
void FrequencyEditor(Trainer& trainer);

// Each call goes one level further. After the last level the suite ends.
inline constexpr int kLastHelpLevel = 3;
void MorseHelp(Trainer& trainer);

void ExamQuestions(Trainer& trainer);

}  // namespace krt
