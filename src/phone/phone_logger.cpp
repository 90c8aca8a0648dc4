#include "phone/phone_logger.h"

#include "logging/logger_startup.h"
#include "logging/qso_commit.h"
#include "logging/qso_entry_line.h"
#include "phone/call_area_table.h"
#include "station/memo_entry.h"

namespace krt {
namespace {

constexpr TextView kOldModelNotice[] = {kOldModelLine1, kOldModelLine2,
                                        u"si lo quiere ver.. regrese al pasado...!!"};
constexpr LogCheck kLogChecks[] = {{IsOldModel, kOldModelNotice, u"continua....."}, kClubMarkCheck};

constexpr LoggerRules kPhoneRules{
    .upper_area_columns = 51,
    .info_form = InfoForm::kWithPrefix,
    .chooser = {.checks = kLogChecks},
    .panel = {.marks = MarksShown::kAsStored, .starts_with_legends = false},
    .notices = {.warning_colour = kYellow, .warning_sounds = false, .own_callsign_colour = kBlue},
    .call_field = {.serial_colour = kYellow},
    .rst_field = {.length = 2},
};

class PhoneLogger {
 public:
  PhoneLogger(Logger& logger, MemoEntries call_notes)
      : logger_(logger), call_notes_(std::move(call_notes)), call_areas_(logger.ui, logger.panel) {
    for (const QsoRecord& contact : logger.log.contacts())
      call_areas_.CallAreaUpdate(contact.qso_callsign);
  }

  void QsoEntryLine() {
    while (true) {
      const Key key = EntryLineWait(logger_);
      const bool in_call_field = logger_.line.active_field == ActiveField::kCall;
      if (in_call_field && key == Key::kAltX) {
        if (LoggerExit(logger_)) return;
      } else {
        React(in_call_field ? KeyInCallField(key) : EntryLineKey(logger_, key));
      }
    }
  }

 private:
  EntryEvent KeyInCallField(Key key) {
    if (key == Key::kF1 || key == Key::kF2) {
      logger_.ui.Click(key == Key::kF1 ? 100 : 150, 0.5);
      StartCallsignWith(logger_, key == Key::kF1 ? u"LU" : u"LW");
    } else if (key == Key::kF5) {
      call_areas_.CallAreaPanelToggle();
    } else if (key != Key::kDown || logger_.line.entry_state != EntryState::kNew) {
      return CallFieldKeyAcceptingOnRight(logger_, key);
    }
    return EntryEvent::kNothing;
  }

  void React(EntryEvent event) {
    if (event == EntryEvent::kNotHandled) logger_.ui.ErrorTone();
    if (event == EntryEvent::kCallsignAccepted && !logger_.line.IsEditing()) CallNotePopup();
    if (event == EntryEvent::kContactAdded) {
      call_areas_.CallAreaUpdate(logger_.log.contacts().back().qso_callsign);
    }
  }

  // The box stays until the log window is next drawn. Erasing the first entry turns all notes off.
  void CallNotePopup() const {
    const Text& callsign = logger_.line.contact.qso_callsign;
    if (callsign.empty() || call_notes_.front().memo_call == ErasedMemoEntry().memo_call) return;
    for (const MemoEntry& entry : call_notes_) {
      if (entry.memo_call != callsign) continue;
      BoxDraw(logger_.ui, kLoggerFrame, {18, 20, 29, 52}, kYellow);
      logger_.ui.screen.Print({19, 31}, kYellow, entry.memo_note);
      return;
    }
  }

  Logger& logger_;
  MemoEntries call_notes_;
  CallAreaTable call_areas_;
};

}  // namespace

Program PhoneLoggerStartup(Machine& machine) {
  Ui ui(machine);
  ShowLoggerTitle(ui, kPhoneRules);
  const StationFile file = ReadStationFileOrEmpty(ui.files);
  const std::optional<StationData> station = LoadStationOrRefuse(ui, file);
  if (!station) return Program::kMenu;

  const std::optional<ChosenContest> contest =
      ChooseLiveContest(ui, kPhoneRules, kPhoneContest, *station);
  if (!contest) return Program::kMenu;
  Logger logger(ui, kPhoneRules, kPhoneContest, *station, *contest);
  StartupClick(ui);
  LoggingScreen(logger, Left(station->callsign, kOwnCallsignWidth));

  PhoneLogger(logger, ReadMemoEntries(file)).QsoEntryLine();
  return ExitTail(ui, *station);
}

}  // namespace krt
