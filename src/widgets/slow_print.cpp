/*
 * Writes text one character at a time, forwards or backwards, against a due time that advances by
 * the pause, so the time spent printing does not add up.
 */
#include "widgets/slow_print.h"

namespace krt {
namespace {

constexpr Character kNewRow = u'@';

}  // namespace

void SlowPrint(const Ui& ui, Position at, Colour colour, TextView text, Duration pause) {
  Instant due = ui.clock.Now();
  for (const Character c : text) {
    if (c == kNewRow) {
      // The new row starts at column 1, not under the text's first character, and costs no pause.
      at = {at.row + 1, 1};
      continue;
    }
    at = ui.screen.Print(at, colour, c);
    ui.clock.SleepUntil(due += pause);
  }
}

void ReverseSlowPrint(const Ui& ui, Position at, Colour colour, TextView text, Duration pause) {
  Instant due = ui.clock.Now();
  for (int i = Length(text) - 1; i >= 0; --i) {
    if (text[i] == kNewRow) {
      ++at.row;
      continue;
    }
    ui.screen.Print(at.Right(i), colour, text[i]);
    ui.clock.SleepUntil(due += pause);
  }
}

void StartSlowPrint(Ui& ui, Position at, Colour colour, TextView text, Duration pause) {
  (ui.random.CoinToss() ? SlowPrint : ReverseSlowPrint)(ui, at, colour, text, pause);
}

}  // namespace krt
