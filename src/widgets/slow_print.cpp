#include "widgets/slow_print.h"

namespace krt {
namespace {

constexpr Character kNewRow = u'@';

}  // namespace

void SlowPrint(const Ui& ui, Position at, Colour colour, TextView text, Duration pause) {
  Instant due = ui.clock.Now();
  for (const Character c : text) {
    at = c == kNewRow ? Position{at.row + 1, 1} : ui.screen.Print(at, colour, c);
    ui.clock.SleepUntil(due += pause);
  }
}

void ReverseSlowPrint(const Ui& ui, Position at, Colour colour, TextView text, Duration pause) {
  Instant due = ui.clock.Now();
  for (int i = Length(text) - 1; i >= 0; --i) {
    if (text[i] == kNewRow) {
      ++at.row;
    } else {
      ui.screen.Print(at.Right(i), colour, text[i]);
    }
    ui.clock.SleepUntil(due += pause);
  }
}

void StartSlowPrint(Ui& ui, Position at, Colour colour, TextView text, Duration pause) {
  (ui.random.CoinToss() ? SlowPrint : ReverseSlowPrint)(ui, at, colour, text, pause);
}

}  // namespace krt
