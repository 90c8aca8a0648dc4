#pragma once

#include <map>

#include "morse_trainer/verdict.h"

namespace krt {

// The statistics of the two drills on single signs, and the screens that they end with.

struct Answers {
  int right = 0;
  int wrong = 0;
  int unanswered = 0;
};

using SignStats = std::map<Character, Answers>;

struct DrillTotals {
  int questions = 0;  // Including one that was left with ESC.
  Answers answers;
  int percentage = 0;  // As of the last answer.
  SignStats sign_stats;

  void Count(Character sign, Verdict verdict);
  bool DeservesStatistics() const { return questions > 5; }
};

// The running totals, inside their panel.
void ShowTotals(const Trainer& trainer, const DrillTotals& totals, int top_row,
                TextView questions_label, Colour percentage_colour);

inline constexpr int kColumnsLeftOfPanel = 39;

// For an operator who gave up after a few questions.
void ScoldForLaziness(Trainer& trainer, TextView second_line);

// Says whether there will be statistics.
void AnnounceStatistics(const Trainer& trainer, const DrillTotals& totals);

enum class EndStep { kSummary, kStatisticsPrompt, kTable, kLastPrompt, kGrade };

void DrillEnd(Trainer& trainer, const DrillTotals& totals, bool all_signs, EndStep first);

}  // namespace krt
