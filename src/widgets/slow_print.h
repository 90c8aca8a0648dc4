#pragma once

#include "widgets/ui.h"

namespace krt {

// Texts written a character at a time, with a pause after each. "@" starts a new row.

void SlowPrint(const Ui& ui, Position at, Colour colour, TextView text, Duration pause = {});

// From the last character to the first, each in its final column.
void ReverseSlowPrint(const Ui& ui, Position at, Colour colour, TextView text, Duration pause = {});

inline constexpr Duration kStartPrintPause = 100 * kLoopStep;

// Either of the two, by the toss of a coin.
void StartSlowPrint(Ui& ui, Position at, Colour colour, TextView text,
                    Duration pause = kStartPrintPause);

}  // namespace krt
