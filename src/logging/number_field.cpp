/*
 * Handles the received number, the last field before a contact is committed. NumberFieldKey sorts
 * each key: Enter commits, Escape backs out a step, and the rest edit the text or move to a
 * neighbouring field. Text and cursor live in the entry line, so NumberFieldShow can draw them at
 * any time. NumberFieldStart must run on entry to set the cursor for the number already there.
 */
#include "logging/number_field.h"

#include "logging/call_field.h"
#include "logging/entry_line.h"
#include "logging/field_editing.h"
#include "logging/qso_commit.h"
#include "logging/rst_field.h"
#include "text/number_text.h"

namespace krt {
namespace {

constexpr Position kNumberPlace{kEntryRow, contact_column::kReceivedNumber};
// One column more than the longest number, for the underscore that marks the end.
constexpr int kNumberFieldWidth = kSerialWidth + 1;

EntryEvent Escape(Logger& logger) {
  // While a notice about the callsign is up, Escape rejects the station itself, whatever has been
  // typed as its number.
  if (logger.messages.shows_callsign_notice()) {
    AbandonCallsign(logger);
    LeaveNumberField(logger);
    return EntryEvent::kLineRestarted;
  }
  Text& number = logger.line.contact.received_number;
  // Otherwise it takes two presses to get out: the first empties the number, the second goes back
  // to the call field.
  if (number.empty()) {
    LeaveNumberField(logger);
  } else {
    number.clear();
    logger.ui.Click(kMoveClick);
    NumberFieldStart(logger);
  }
  return EntryEvent::kNothing;
}

void NumberBackspace(Logger& logger) {
  EntryLine& line = logger.line;
  if (line.contact.received_number.empty()) return LeaveNumberField(logger);
  // EraseBeforeCursor must not be called at 1, where no character precedes the cursor.
  if (line.cursor_position == 1) return logger.ui.speaker.Play(Buzz(1));
  EraseBeforeCursor(line.contact.received_number, line.cursor_position);
}

void Edit(Logger& logger, Key key) {
  EntryLine& line = logger.line;
  Text& number = line.contact.received_number;
  if (key == Key::kBackspace) {
    NumberBackspace(logger);
  } else if (key == Key::kSpace) {
    logger.ui.Click(kMoveClick);
    RstField(logger, Report::kReceived);
  } else if (key == Key::kRight) {
    MoveCursorRight(logger.ui, number, line.cursor_position);
  } else if (key == Key::kLeft) {
    // Left from the first character goes back to the call field, with the number kept.
    if (--line.cursor_position < 1) LeaveNumberField(logger);
  } else if (!IsDigit(CharacterOf(key)) ||
             !TypeAtCursor(number, line.cursor_position, CharacterOf(key), kSerialWidth)) {
    logger.ui.ErrorTone();
  }
}

}  // namespace

void NumberFieldStart(Logger& logger) {
  EntryLine& line = logger.line;
  Text& number = line.contact.received_number;
  // Only a number worth something is shown as its value, without the padding that it is stored
  // with. One worth nothing stays as it is, blank and all: four zeros annul a contact on a sheet.
  if (TextNumber(number) != 0) number = Digits(TextNumber(number));
  line.active_field = ActiveField::kNumber;
  // Set after the number is rewritten, which can shorten it: "0012" becomes "12" with the cursor
  // at 3, while "0000" stays and puts it at 5.
  line.cursor_position = EndPosition(number);
  ShowReports(logger);
}

void LeaveNumberField(Logger& logger) {
  logger.ui.Click(kMoveClick);
  CallFieldStart(logger);
}

void ShowReports(const Logger& logger) {
  const QsoRecord& contact = logger.line.contact;
  Screen& screen = logger.ui.screen;
  screen.Print({kEntryRow, contact_column::kRstSent}, kWhite,
               PadRight(contact.rst_sent, kReportWidth));
  screen.Print({kEntryRow, contact_column::kRstReceived}, kWhite,
               PadRight(contact.rst_received, kReportWidth));
}

void NumberFieldShow(const Logger& logger) {
  // Needed because DrawField blanks a single place after the text when the cursor is inside it,
  // and a longer number may have stood here.
  logger.ui.screen.Blank(kNumberPlace, kNumberFieldWidth);
  DrawField(logger.ui.screen, kNumberPlace, kNumberFieldWidth, logger.line.contact.received_number,
            logger.line.cursor_position);
}

EntryEvent NumberFieldKey(Logger& logger, Key key) {
  // Tested first, since Up and Down would otherwise fall to the extended keys below and go back
  // unhandled during an edit.
  if (ActsAsEnter(logger.line, key)) return QsoCommit(logger);
  if (key == Key::kEscape) return Escape(logger);
  // Left and Right are the extended keys that this field uses itself; others go back to the
  // program's own loop.
  if (IsExtended(key) && key != Key::kLeft && key != Key::kRight) return EntryEvent::kNotHandled;
  Edit(logger, key);
  return EntryEvent::kNothing;
}

}  // namespace krt
