#pragma once

#include <optional>

#include "logging/contest_chooser.h"
#include "logging/contest_clock.h"
#include "logging/logbook.h"
#include "logging/message_rows.h"
#include "logging/score_panel.h"
#include "station/memo_entry.h"

namespace krt {

enum class EntryState {
  kNew,        // The contact after the last one.
  kBrowsing,   // An earlier contact, unchanged.
  kEditing,    // An earlier contact, changed or accepted.
  kInserting,  // A contact that goes before the one at this position.
};

enum class ActiveField { kCall, kNumber };

// The bottom row of the logging screen, where one contact at a time is typed. It works on a copy:
// the log changes only when that is committed.
struct EntryLine {
  int entry_position = 0;  // How many contacts come before it.
  EntryState entry_state = EntryState::kNew;
  QsoRecord contact;
  QsoRecord parked_new_contact;  // What was typed on the new line, while the line is elsewhere.

  ActiveField active_field = ActiveField::kCall;
  int cursor_position = 1;

  bool dupe_flag = false;  // The callsign was accepted and found among the earlier contacts.
  bool sent_report_was_abandoned = false;

  bool IsInCallField() const { return active_field == ActiveField::kCall; }
  bool IsEditing() const {
    return entry_state == EntryState::kEditing || entry_state == EntryState::kInserting;
  }
};

// An open contest on the logging screen: what the routines of this folder work on.
struct Logger {
  Logger(const Ui& program_ui, const LoggerRules& logger_rules, const ContestKind& contest_kind,
         const StationData& station_data, const ChosenContest& contest)
      : ui(program_ui),
        rules(logger_rules),
        kind(contest_kind),
        station(station_data),
        is_continued(contest.is_continued),
        log(ui.files, contest.path, contest.file, rules.scoring) {}
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  const Ui& ui;
  const LoggerRules& rules;
  const ContestKind& kind;
  const StationData& station;
  const bool is_continued;

  Logbook log;
  MessageRows messages{ui};
  ScorePanel panel{ui, rules, kind, station, log};
  ContestClock clock{ui, rules.clock, kind.hours, messages, panel};
  EntryLine line;

  // The operator has been told that leaving now would lose what is not saved.
  bool was_warned_of_loss = false;

  // The notes on other stations, for a logger that shows them when their callsign is checked.
  std::optional<MemoEntries> call_notes;
};

// What a key did, as far as a program's own loop may care.
enum class EntryEvent {
  kNothing,
  kNotHandled,        // An extended key that means nothing to the shared fields.
  kCallsignAccepted,  // The line has gone on to the number field.
  kLineRestarted,     // The line is at its beginning again, or back on the new contact.
  kContactAdded,      // The same, after one more contact at the end of the log.
};

}  // namespace krt
