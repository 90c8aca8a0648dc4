/*
 * Moves the entry line through the log and fills it with a copy of the contact it lands on.
 * Browsing and starting afresh both end in ArriveAt, which derives the state from the position,
 * loads the copy and redraws the rows above. What was typed on the new line is parked when
 * browsing leaves it and comes back on return. Nothing here changes the log itself.
 */
#include "logging/entry_line.h"

#include <algorithm>

#include "logging/field_editing.h"
#include "logging/logging_screen.h"

namespace krt {
namespace {

QsoRecord EmptyContact(const LoggerRules& rules) {
  const Text report(rules.rst_field.default_report);
  return {.rst_sent = report, .rst_received = report};
}

void ArriveAt(Logger& logger, int position) {
  EntryLine& line = logger.line;
  const bool is_new = position == logger.log.qso_count();
  line.entry_position = position;
  line.entry_state = is_new ? EntryState::kNew : EntryState::kBrowsing;
  line.contact = is_new ? line.parked_new_contact : logger.log.contacts()[position];
  // Worked out again on arrival, since the log may have grown or shrunk while the contact was
  // parked. With 12 contacts the new line is position 12 and sends serial 13.
  if (is_new) line.contact.sent_number = SentNumberAt(position);

  line.active_field = ActiveField::kCall;
  line.cursor_position = EndPosition(line.contact.qso_callsign);
  line.dupe_flag = false;
  logger.messages.ForgetCallsign();
  // Last, because the redraw reads the new entry position.
  LogWindow(logger);
}

}  // namespace

std::optional<int> BrowseTarget(const Logger& logger, Key key) {
  return BrowseTarget(key, logger.line.entry_position, logger.log.qso_count());
}

EntryEvent BrowseTo(Logger& logger, int position) {
  EntryLine& line = logger.line;
  // Must come before ArriveAt, which overwrites the contact.
  if (line.entry_state == EntryState::kNew) line.parked_new_contact = line.contact;
  // The contact count is itself a valid target: with 12 contacts, 15 becomes 12, the new line, and
  // -1 becomes 0.
  ArriveAt(logger, std::clamp(position, 0, logger.log.qso_count()));
  return line.entry_state == EntryState::kNew ? EntryEvent::kLineRestarted : EntryEvent::kNothing;
}

void StartNewContact(Logger& logger) {
  logger.line.parked_new_contact = EmptyContact(logger.rules);
  ArriveAt(logger, logger.log.qso_count());
}

void StartInsertion(Logger& logger) {
  EntryLine& line = logger.line;
  // The line must stand on a logged contact, since at the contact count there is nothing to read.
  const QsoRecord& next = logger.log.contacts()[line.entry_position];
  line.entry_state = EntryState::kInserting;
  line.contact = {.sent_number = SentNumberAt(line.entry_position),
                  .rst_sent = next.rst_sent,
                  .rst_received = next.rst_received};
  line.cursor_position = 1;
}

void AbandonCallsign(Logger& logger) {
  EntryLine& line = logger.line;
  if (line.entry_state == EntryState::kNew) {
    QsoRecord empty = EmptyContact(logger.rules);
    // The time and the serial to send belong to the line, not to the station, so they outlive the
    // reset.
    empty.qso_time = line.contact.qso_time;
    empty.sent_number = line.contact.sent_number;
    line.contact = empty;
  }
  // On a logged or inserted contact just the callsign goes; its reports and numbers stay.
  line.contact.qso_callsign.clear();
  logger.messages.ForgetCallsign();
}

void NoteChange(EntryLine& line) {
  if (line.entry_state == EntryState::kBrowsing) line.entry_state = EntryState::kEditing;
}

bool ActsAsEnter(const EntryLine& line, Key key) {
  return key == Key::kEnter || (line.IsEditing() && (key == Key::kUp || key == Key::kDown));
}

}  // namespace krt
