/*
 * Sets the hour and the minutes of the clock in a small box whose time keeps running. ClockSetting
 * alternates between ChooseLine, which waits for a line to be chosen, and EnterValue, which reads
 * two digits and hands them to SetClock. An accepted hour leads straight on to the minutes, and
 * accepted minutes close the box; an empty or refused entry leads back to the choice.
 */
#include "start/clock_setting.h"

#include <algorithm>

#include "start/start_ui.h"
#include "text/number_text.h"
#include "widgets/frame.h"
#include "widgets/item_list.h"
#include "widgets/key_wait.h"
#include "widgets/line_input.h"

namespace krt {
namespace {

enum Line { kHourLine = 1, kMinutesLine, kLeaveLine };

constexpr Box kClockBox{16, 20, 51, 70};
constexpr TextView kLines[] = {u"    Hora: ", u" Minutos: ", u" ESC ==> Regresa "};

// The first line starts at row 17, column 52. Its label is ten characters long and ends at column
// 61, so the value at column 63 stays clear of it.
Position LinePlace(int line) { return {kClockBox.top + line, kClockBox.left + 1}; }
Position ValuePlace(int line) { return {kClockBox.top + line, 63}; }

void DrawLine(const Ui& ui, int line, Colour colour) {
  ui.screen.Print(LinePlace(line), colour, kLines[line - 1]);
}

void BlinkKeyLetter(const Ui& ui, int line) {
  if (line == kLeaveLine) return DrawLine(ui, line, kBlinkingYellow);
  const TextView text = kLines[line - 1];
  // The letter that picks the line is the first one after the blanks: H at offset 4 and M at
  // offset 1.
  const auto letter = static_cast<int>(text.find_first_not_of(u' '));
  ui.screen.Print(LinePlace(line).Right(letter), kBlinkingYellow, text[letter]);
}

void DrawValues(const Ui& ui) {
  const Text time = ui.clock.Time().HoursMinutes();
  ui.screen.Print(ValuePlace(kHourLine), kWhite, Left(time, 2));
  ui.screen.Print(ValuePlace(kMinutesLine), kWhite, Right(time, 2));
}

Key WaitForKey(const Ui& ui) {
  while (true) {
    // The end of the wait is fixed before the values are drawn. When it comes without a key, the
    // loop draws the time afresh.
    const Instant next_second = ui.clock.AfterSecondChanges(1);
    DrawValues(ui);
    if (const std::optional<Key> key = KeyWaitWithClock(ui, kWhite, next_second)) return *key;
  }
}

int ChooseLine(const Ui& ui) {
  for (const int line : {kHourLine, kMinutesLine, kLeaveLine}) DrawLine(ui, line, kWhite);
  int line = kHourLine;
  BlinkKeyLetter(ui, line);
  while (true) {
    const Key key = WaitForKey(ui);
    if (key == Key::kEnter) return line;
    if (key == Key::kEscape) return kLeaveLine;
    DrawLine(ui, line, kWhite);
    if (ToUpper(CharacterOf(key)) == u'H') return kHourLine;
    if (ToUpper(CharacterOf(key)) == u'M') return kMinutesLine;
    if (!IsExtended(key)) continue;
    line = ItemAfter(line, key, kLeaveLine);
    ui.Click(kMoveClick);
    BlinkKeyLetter(ui, line);
  }
}

// A new hour keeps the minutes and seconds; new minutes start at second 0.
void SetClock(Clock& clock, int line, TextView digits) {
  // EnterValue tests the length and the number, while this test demands that each character is a
  // digit.
  if (!std::all_of(digits.begin(), digits.end(), IsDigit)) {
    throw Fault(FaultCode::kIllegalValue, "time of day");
  }
  const Duration now = clock.Time().since_midnight();
  const int value = TextNumber(digits);
  // At 14:35:20 the hour 09 gives 9h + 35:20, which is 09:35:20. The minutes 07 give 14:35:20 -
  // 35:20 + 7 min, which is 14:07:00.
  clock.SetTime(
      TimeOfDay(line == kHourLine ? value * 1h + now % 1h : now - now % 1h + value * 1min));
}

// False when the entry was left empty or refused.
bool EnterValue(const Ui& ui, int line, int highest) {
  DrawLine(ui, line, kBlinkingYellow);
  const Text typed = FieldInput(ui, ValuePlace(line), kWhite);
  const int value = TextNumber(typed);
  // Two characters are required, so "07" is taken and "7" is refused. An empty entry passes
  // without a tone and leaves the clock as it is.
  if (!typed.empty() && (Length(typed) != 2 || value < 0 || value > highest)) {
    ui.ErrorTone();
    return false;
  }
  if (!typed.empty()) Attempt(ui, [&] { SetClock(ui.clock, line, typed); });
  ui.Click(kMoveClick);
  DrawLine(ui, line, kWhite);
  DrawValues(ui);
  return !typed.empty();
}

}  // namespace

void ClockSetting(const Ui& ui) {
  BoxDraw(ui, kStartOutline, kClockBox, kYellow);
  for (int line = ChooseLine(ui); line != kLeaveLine; line = ChooseLine(ui)) {
    if (line == kHourLine && !EnterValue(ui, kHourLine, 23)) continue;
    if (EnterValue(ui, kMinutesLine, 59)) break;
  }
  ui.screen.Blank(kClockBox);
}

}  // namespace krt
