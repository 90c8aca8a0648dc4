/*
 * Brings the log, the disk, the screen and the speaker into line whenever a contact is added,
 * edited or deleted, or a continued log has been loaded. The log is changed first and saved next,
 * then comes the display or the announcements, and a fault from the save is held back until those
 * are done. A new contact redraws little more than its own area and the totals, while an edit or a
 * deletion redraws the whole score and reads out every callsign.
 */
#include "logging/qso_commit.h"

#include <optional>

#include "logging/call_field.h"
#include "logging/dupe_check.h"
#include "logging/entry_line.h"
#include "text/number_text.h"

namespace krt {
namespace {

// A fault is handed back rather than said, since it must be the last thing in the message rows.
std::optional<Fault> TrySave(Logger& logger) {
  // Cleared ahead of the attempt, so the flag is down even when the save fails.
  logger.was_warned_of_loss = false;
  return FaultOf([&] { logger.log.Save(); });
}

void ReportSave(Logger& logger, const std::optional<Fault>& fault) {
  if (fault) logger.messages.AlarmNotSaved(*fault, u"sigue en memoria");
}

// A rescore checks every callsign again, and that is heard.
void AnnounceEveryCallsign(Logger& logger) {
  for (const QsoRecord& contact : logger.log.contacts()) {
    AnnounceCallsign(logger, CallsignCheck(contact.qso_callsign, logger.rules.scoring.callsigns),
                     true);
  }
  logger.messages.ForgetCallsign();
}

void ShowRescoredLog(Logger& logger) {
  logger.panel.ShowRescored();
  StartNewContact(logger);
  CallFieldShow(logger);
  AnnounceEveryCallsign(logger);
}

void ShowAddedContact(Logger& logger, AreaNumber area) {
  // The new contact is read back as the last one in the log, which holds only while new contacts
  // are inserted at the end. A duplicate or annulled one counts for no area, so just the totals
  // are redrawn.
  const Text& marks = logger.log.contacts().back().marks;
  logger.panel.ShowScored(marks == kDuplicateMark || marks == kAnnulledMark ? kNoArea : area);
  StartNewContact(logger);
}

void TakeIntoLog(Logger& logger) {
  const EntryLine& line = logger.line;
  // Works on a copy, so the entry line itself stays as typed.
  QsoRecord contact = line.contact;
  contact.received_number = SerialText(contact.received_number);
  // An annulled contact stays so until it is given a real number.
  if (TextNumber(contact.received_number) != 0) contact.marks.clear();
  // Only a contact in the kNew state is stamped, and only with a live clock; in any other state it
  // keeps the time it has on the line.
  if (line.entry_state == EntryState::kNew && logger.rules.clock.is_live) {
    contact.qso_time = logger.ui.clock.Time().HoursMinutes();
  }

  if (line.entry_state == EntryState::kEditing) {
    logger.log.Replace(line.entry_position, contact);
  } else {
    logger.log.Insert(line.entry_position, contact);
  }
}

}  // namespace

EntryEvent QsoCommit(Logger& logger) {
  const QsoRecord& contact = logger.line.contact;
  // Refused before anything has changed, and the operator stays in the number field. A zero passes
  // this test, and TakeIntoLog then leaves the marks alone.
  if (contact.received_number.empty() || TextNumber(contact.received_number) < 0) {
    logger.ui.ErrorTone();
    return EntryEvent::kNothing;
  }
  logger.clock.Restart();
  const AreaNumber area = CallsignCheck(contact.qso_callsign, logger.rules.scoring.callsigns).area;
  // The limit itself is still loggable: if it were 37, area 37 would pass and 38 would send the
  // operator back to the call field.
  if (area == kNoArea || area > logger.rules.last_loggable_area) {
    logger.ui.Click(kConfirmClick);
    logger.ui.ErrorTone();
    CallFieldStart(logger);
    return EntryEvent::kNothing;
  }

  // Read before the line is started anew, since the return value needs it afterwards.
  const bool is_new = logger.line.entry_state == EntryState::kNew;
  TakeIntoLog(logger);
  const std::optional<Fault> fault = TrySave(logger);
  logger.ui.Click(kConfirmClick);
  if (is_new) {
    ShowAddedContact(logger, area);
  } else {
    ShowRescoredLog(logger);
  }
  ReportSave(logger, fault);
  return is_new ? EntryEvent::kContactAdded : EntryEvent::kLineRestarted;
}

void DeleteContact(Logger& logger) {
  // The position must be used before ShowRescoredLog starts a new contact on the line.
  logger.log.Erase(logger.line.entry_position);
  const std::optional<Fault> fault = TrySave(logger);
  ShowRescoredLog(logger);
  ReportSave(logger, fault);
}

void SaveLoadedLog(Logger& logger) {
  const std::optional<Fault> fault = TrySave(logger);
  AnnounceEveryCallsign(logger);
  ReportSave(logger, fault);
}

}  // namespace krt
