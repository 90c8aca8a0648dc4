/*
 * Shows messages in the rows of the legend and records when they should go. Print starts the time
 * limit; the key wait polls it and calls Clear, which brings the legend back.
 */
#include "logging/message_rows.h"

#include "widgets/fault_text.h"

namespace krt {
namespace {

constexpr Box kRows{18, 20, 2, 20};
constexpr TextView kLegends[] = {u"* provincia", u"# país", u"X prefijo"};

}  // namespace

void MessageRows::DrawLegends() const {
  for (int i = 0; const TextView legend : kLegends)
    ui_.screen.Print(kFirstLine.Down(i++), kCyan, legend);
}

void MessageRows::Blank() {
  // The time limit is left running, so rows blanked this way still get their legend back through
  // Clear.
  ui_.screen.Blank(kRows);
  ForgetCallsign();
}

void MessageRows::Hold() { clear_at_ = ui_.clock.Now() + kMessageLength; }

void MessageRows::Print(Subject subject, Position at, Colour colour, TextView text) {
  // Cut at the right edge of the rows: from column 4 to 20 there is room for 17 characters.
  ui_.screen.Print(at, colour, Left(text, kRows.right - at.column + 1));
  shows_callsign_notice_ = subject == Subject::kCallsign;
  Hold();
}

void MessageRows::Alarm(const std::array<TextView, 3>& lines) {
  Blank();
  for (int i = 0; const TextView line : lines) {
    Print(Subject::kOther, kFirstLine.Down(i), i == 0 ? kBlinkingYellow : kYellow, line);
    ++i;
  }
  ui_.ErrorTone();
}

void MessageRows::AlarmNotSaved(const Fault& fault, TextView last_line) {
  Alarm({kNotSaved, ErrorText(fault), last_line});
}

void MessageRows::Clear() {
  // Without this the legend would appear even where the rules start without one.
  if (!message_shown()) return;
  Blank();
  DrawLegends();
  clear_at_ = kNever;
}

}  // namespace krt
