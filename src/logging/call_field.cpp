/*
 * Handles the keys of the callsign field: typing, erasing, moving the cursor, accepting, starting
 * over and browsing to other contacts. The handlers work on the logger's shared entry line and
 * answer with an event that tells the caller what became of the key. A changed callsign loses its
 * dupe flag, and accepting one runs DupeCheck before the number field starts. Cursor positions
 * count from 1, with the end position just behind the last character.
 */
#include "logging/call_field.h"

#include "logging/dupe_check.h"
#include "logging/entry_line.h"
#include "logging/field_editing.h"
#include "logging/number_field.h"
#include "logging/qso_commit.h"
#include "text/number_text.h"

namespace krt {
namespace {

EntryEvent Refuse(const Logger& logger) {
  logger.ui.ErrorTone();
  return EntryEvent::kNothing;
}

EntryEvent Accept(Logger& logger, bool with_enter) {
  // Only a new entry needs room in the log, so an earlier contact can still be accepted when the
  // log is full.
  if (logger.line.entry_state == EntryState::kNew &&
      logger.log.qso_count() >= logger.rules.capacity) {
    logger.messages.Alarm(
        {u"LOG COMPLETO !!!", Digits(logger.rules.capacity) + u" contactos", u"no entran más"});
    return EntryEvent::kNothing;
  }
  // The check comes before the number field starts, so the station's own callsign restarts the
  // line and never gets that far.
  if (DupeCheck(logger) == DupeCheckResult::kOwnCallsign) {
    AbandonCallsign(logger);
    CallFieldStart(logger);
    return EntryEvent::kLineRestarted;
  }
  NumberFieldStart(logger);
  const bool has_number = TextNumber(logger.line.contact.received_number) != 0;
  // Enter can log the contact straight from this field if the rules allow it and a received number
  // is there; 0 counts as none. Space always stops at the number field.
  if (with_enter && has_number && logger.rules.call_field.enter_skips_filled_number)
    return QsoCommit(logger);
  return EntryEvent::kCallsignAccepted;
}

EntryEvent Escape(Logger& logger) {
  if (logger.line.entry_state != EntryState::kNew) return Refuse(logger);
  AbandonCallsign(logger);
  CallFieldStart(logger);
  return EntryEvent::kLineRestarted;
}

EntryEvent Backspace(Logger& logger) {
  EntryLine& line = logger.line;
  // There is nothing before the cursor to erase. The callsign itself stays, and CallFieldStart
  // moves the cursor to its end.
  if (line.cursor_position == 1) {
    CallFieldStart(logger);
    return Refuse(logger);
  }
  EraseBeforeCursor(line.contact.qso_callsign, line.cursor_position);
  NoteChange(line);
  line.dupe_flag = false;
  if (line.contact.qso_callsign.empty()) AbandonCallsign(logger);
  return EntryEvent::kNothing;
}

EntryEvent Type(Logger& logger, Character c) {
  EntryLine& line = logger.line;
  Text& callsign = line.contact.qso_callsign;
  // Has to be read before TypeAtCursor changes the text and the cursor. Only typing at the end
  // clears the messages; a correction inside the callsign leaves them.
  const bool appends = line.cursor_position == EndPosition(callsign);
  if (!logger.rules.call_field.takes(c) ||
      !TypeAtCursor(callsign, line.cursor_position, c, kLongestCallsign)) {
    return Refuse(logger);
  }
  NoteChange(line);
  line.dupe_flag = false;
  if (appends) logger.messages.Clear();
  return EntryEvent::kNothing;
}

EntryEvent MoveCursor(Logger& logger, Key key) {
  EntryLine& line = logger.line;
  const TextView callsign = line.contact.qso_callsign;
  // Left to the caller before anything is noted as changed: CallFieldKeyAcceptingOnRight turns
  // just this case into an accept.
  if (key == Key::kRight && line.cursor_position == EndPosition(callsign))
    return EntryEvent::kNotHandled;
  NoteChange(line);
  if (key == Key::kRight) {
    MoveCursorRight(logger.ui, callsign, line.cursor_position);
  } else if (line.cursor_position > 1) {
    --line.cursor_position;
  } else {
    logger.ui.ErrorTone();
  }
  return EntryEvent::kNothing;
}

}  // namespace

void CallFieldResume(Logger& logger) {
  logger.line.active_field = ActiveField::kCall;
  logger.line.cursor_position = EndPosition(logger.line.contact.qso_callsign);
}

void CallFieldStart(Logger& logger) {
  logger.ui.screen.Blank(
      Box{kEntryRow, kEntryRow, logger.rules.call_field.column, kLastContactColumn});
  // The callsign text is kept. TakePrefixKey relies on this: it sets the prefix first, and the
  // cursor lands behind it.
  CallFieldResume(logger);
  NoteChange(logger.line);
  logger.line.dupe_flag = false;
}

bool TakePrefixKey(Logger& logger, Key key, Tone f1_tone, Tone f2_tone) {
  if (key != Key::kF1 && key != Key::kF2) return false;
  logger.ui.speaker.Play(key == Key::kF1 ? f1_tone : f2_tone);
  AbandonCallsign(logger);
  logger.line.contact.qso_callsign = key == Key::kF1 ? u"LU" : u"LW";
  CallFieldStart(logger);
  return true;
}

void CallFieldShow(const Logger& logger) {
  const CallFieldRules& rules = logger.rules.call_field;
  const EntryLine& line = logger.line;
  if (rules.serial_colour) {
    logger.ui.screen.Print({kEntryRow, contact_column::kSentNumber}, *rules.serial_colour,
                           line.contact.sent_number);
  }
  DrawField(logger.ui.screen, {kEntryRow, rules.column}, rules.width, line.contact.qso_callsign,
            line.cursor_position);
}

EntryEvent CallFieldKey(Logger& logger, Key key) {
  // Space, Escape and Backspace have to be tested before the general case below, which would take
  // them for characters to type.
  if (key == Key::kSpace || ActsAsEnter(logger.line, key))
    return Accept(logger, key != Key::kSpace);
  if (key == Key::kEscape) return Escape(logger);
  if (key == Key::kBackspace) return Backspace(logger);
  if (!IsExtended(key)) return Type(logger, ToUpper(CharacterOf(key)));
  if (key == Key::kLeft || key == Key::kRight) return MoveCursor(logger, key);
  if (key == Key::kDown && logger.line.entry_state == EntryState::kNew) return Refuse(logger);
  if (const std::optional<int> target = BrowseTarget(logger, key)) return BrowseTo(logger, *target);
  return EntryEvent::kNotHandled;
}

EntryEvent CallFieldKeyAcceptingOnRight(Logger& logger, Key key) {
  const EntryEvent event = CallFieldKey(logger, key);
  // Passing false makes Right act like Space, so it does not log the contact directly even when a
  // number is filled in.
  return event == EntryEvent::kNotHandled && key == Key::kRight ? Accept(logger, false) : event;
}

}  // namespace krt
