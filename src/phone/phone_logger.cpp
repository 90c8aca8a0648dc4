/*
 * Runs a phone contest session. Startup settles the station and the contest, builds the shared
 * Logger and draws the screen, then hands over to a key loop; a refusal on the way returns to the
 * menu. The loop sends a key to the call field's handler or to the general entry line, and the
 * event that comes back decides whether to sound an error or to add a callsign to the call-area
 * table.
 */
#include "phone/phone_logger.h"

#include "logging/call_field.h"
#include "logging/logger_exit.h"
#include "logging/logger_startup.h"
#include "logging/logging_screen.h"
#include "logging/qso_entry_line.h"
#include "phone/call_area_table.h"
#include "station/memo_entry.h"
#include "widgets/callsign_tones.h"

namespace krt {
namespace {

constexpr TextView kOldModelNotice[] = {kOldModelLine1, kOldModelLine2,
                                        u"si lo quiere ver.. regrese al pasado...!!"};
constexpr LogCheck kLogChecks[] = {{IsOldModel, kOldModelNotice, u"continua....."}, kClubMarkCheck};

constexpr LoggerRules kPhoneRules{
    .upper_area_columns = 51,
    .info_form = InfoForm::kWithPrefix,
    .chooser = {.checks = kLogChecks},
    .panel = {.marks = MarksShown::kAsStored, .legends = FirstLegends::kInContinuedLog},
    .notices = {.warning_colour = kYellow, .warning_sounds = false, .own_callsign_colour = kBlue},
    .call_field = {.serial_colour = kYellow},
    .rst_field = {.length = 2},
    .clock = {.near_end_redraws_panel = true, .late_empty_log_blinks = true},
};

class PhoneLogger {
 public:
  // A continued log fills the table at once. Contacts go in by log order, so when a digit has more
  // than fifteen, the earliest in the log are kept.
  explicit PhoneLogger(Logger& logger) : logger_(logger), call_areas_(logger.ui, logger.panel) {
    for (const QsoRecord& contact : logger.log.contacts())
      call_areas_.CallAreaUpdate(contact.qso_callsign);
  }

  void WorkContest() {
    while (const std::optional<Key> key = EntryLineWaitOrExit(logger_)) {
      React(logger_.line.IsInCallField() ? KeyInCallField(*key) : EntryLineKey(logger_, *key));
    }
  }

 private:
  EntryEvent KeyInCallField(Key key) {
    const Ui& ui = logger_.ui;
    if (TakePrefixKey(logger_, key, ui.InterfaceTone(100, 0.5), ui.InterfaceTone(150, 0.5)))
      return EntryEvent::kNothing;
    // Swallowed rather than passed on: kNothing keeps React silent, where kNotHandled would sound
    // the error tone.
    if (key == Key::kDown && logger_.line.entry_state == EntryState::kNew)
      return EntryEvent::kNothing;
    // F5 works the panel only from the call field; in other fields it goes to EntryLineKey like
    // the rest.
    if (key != Key::kF5) return CallFieldKeyAcceptingOnRight(logger_, key);
    call_areas_.CallAreaPanelToggle();
    // The contacts that the panel hid come back with the score panel.
    if (!logger_.panel.is_covered()) ContactRowsRedraw(logger_);
    return EntryEvent::kNothing;
  }

  void React(EntryEvent event) {
    if (event == EntryEvent::kNotHandled) logger_.ui.ErrorTone();
    if (event == EntryEvent::kContactAdded) {
      // The new contact is read from the end of the log, so the event has to come after it was
      // appended.
      call_areas_.CallAreaUpdate(logger_.log.contacts().back().qso_callsign);
    }
  }

  Logger& logger_;
  CallAreaTable call_areas_;
};

}  // namespace

Program PhoneLoggerStartup(Machine& machine) {
  Ui ui(machine);
  ShowLoggerTitle(ui, kPhoneRules);
  const StationFile file = ReadStationFileOrEmpty(ui.files);
  const std::optional<StationData> station = LoadStationOrRefuse(ui, file);
  if (!station) return Program::kMenu;
  SoundCallsignCheck(ui, CallsignCheck(station->callsign, kLoggerCallsignRules));

  const std::optional<ChosenContest> contest =
      ChooseLiveContest(ui, kPhoneRules, kPhoneContest, *station);
  if (!contest) return Program::kMenu;
  Logger logger(ui, kPhoneRules, kPhoneContest, *station, *contest);
  StartupClick(ui);
  LoggingScreen(logger, Left(station->callsign, kOwnCallsignWidth));

  // The notes have to be in place before WorkContest, which returns only when there is no further
  // key.
  logger.call_notes = ReadMemoEntries(file);
  PhoneLogger(logger).WorkContest();
  return ExitTail(ui, *station);
}

}  // namespace krt
