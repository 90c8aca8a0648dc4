/*
 * Runs the CW contest logger by joining the shared logging core to the keyer. Startup lowers the
 * port lines, writes back the validated messages and speed, and only then checks the launch,
 * measures the PC and lets the operator choose a contest. After that, WorkContest offers each key
 * to the current field, then to the shared entry line, and last to the function keys. The speed in
 * use is saved once this loop ends.
 */
#include "keyer/cw_logger.h"

#include "keyer/function_keys.h"
#include "logging/logger_exit.h"
#include "logging/logger_startup.h"
#include "logging/logging_screen.h"
#include "logging/qso_entry_line.h"
#include "logging/rst_field.h"
#include "widgets/fault_text.h"
#include "widgets/log_notice.h"

namespace krt {
namespace {

constexpr TextView kOldModelNotice[] = {kOldModelLine1, kOldModelLine2,
                                        u"si lo quiere ver... regrese al pasado...!!"};
constexpr LogCheck kLogChecks[] = {kClubMarkCheck, {IsOldModel, kOldModelNotice, u"continua.."}};

constexpr LoggerRules kCwRules{
    .title = kSuiteTitle.substr(0, kSuiteTitle.size() - 1),  // One blank short of the others.
    .chooser = {.title = u"Inicia Concurso de ",
                .blinking_title = u"CW",
                .duplicates_time = u"22:30",
                .existing_word = u"",
                .continue_question = u" =>> continua: <N> o <ENTER> ",
                .checks = kLogChecks},
    .notices = {.warning_blanks_rows = true, .warns_while_editing = false},
    .call_field = {.serial_colour = kBlinkingYellow},
    .rst_field = {.default_report = u"599"},
    .clock = {.overtime_tone = {5000, 5}},
};

// A failure does no harm: the values in memory serve this run, and the next one validates again.
void WriteBackValidated(Files& files, const KeyerMessages& messages, int words_per_minute) {
  FaultOf([&] {
    // Messages and speed go into the file in a single update.
    UpdateStationFile(files, [&](StationFile& file) {
      WriteKeyerMessages(file, messages);
      file.SetNumber(station_record::kKeyerSpeed, words_per_minute);
    });
  });
}

void SaveSpeed(const Ui& ui, const KeyerSpeed& speed) {
  try {
    SaveStationNumber(ui.files, station_record::kKeyerSpeed, speed.words_per_minute());
  } catch (const Fault& fault) {
    // Unlike the write-back at startup, a failure here is shown to the operator, and the screen is
    // cleared after the notice.
    LogNotice(ui, kYellow,
              std::array<TextView, 3>{u"La velocidad del manipulador", u"", NotSavedText(fault)});
    ui.screen.Clear();
  }
}

// These two return false for a key that is left to the shared field.

bool TakeInCallField(Logger& logger, FunctionKeys& keyer, Key key) {
  switch (CharacterOf(key)) {
    case u'?':
      keyer.SendQuestionMark();
      return true;
    // In the call field, plus and minus stand in for Alt+F10 and Alt+F9, so these characters never
    // reach the shared field from here.
    case u'+':
      keyer.Handle(Key::kAltF10);
      return true;
    case u'-':
      keyer.Handle(Key::kAltF9);
      return true;
    case u'\t':
      // Tab counts as taken although it only buzzes, which keeps it from the shared field.
      logger.ui.speaker.Play(Buzz(1));
      return true;
    default:
      return false;
  }
}

bool TakeInNumberField(Logger& logger, Key key) {
  // Backspace only clicks here; it is not taken by this line and goes on to the checks below.
  if (key == Key::kBackspace) logger.ui.Click(kMoveClick);
  if (key != Key::kTab) return OpenReportByFunctionKey(logger, key);
  // A sent report that was abandoned comes first; otherwise Tab opens the received one.
  RstField(logger, logger.line.sent_report_was_abandoned ? Report::kSent : Report::kReceived);
  return true;
}

void WorkContest(Logger& logger, FunctionKeys& keyer) {
  while (const std::optional<Key> key = EntryLineWaitOrExit(logger)) {
    // The field is looked up for every key, because the previous key may have moved the entry to
    // the other one.
    const bool is_taken = logger.line.IsInCallField() ? TakeInCallField(logger, keyer, *key)
                                                      : TakeInNumberField(logger, *key);
    // The order matters: a key taken by the field skips the shared handling, and the keyer gets
    // only what both have left.
    if (!is_taken && EntryLineKey(logger, *key) == EntryEvent::kNotHandled) keyer.Handle(*key);
  }
}

}  // namespace

Program CwLoggerStartup(Machine& machine) {
  Ui ui(machine);
  // Done before the title and the questions, so that a line left high does not key the transmitter
  // during startup.
  ClearKeyerPort(ui.port);
  ShowLoggerTitle(ui, kCwRules);

  const StationFile file = ReadStationFileOrEmpty(ui.files);
  // Corrected even when the launch is refused, before the hand-back.
  const KeyerMessages messages = ReadKeyerMessages(file);
  const int words_per_minute = ReadKeyerSpeed(file);
  WriteBackValidated(ui.files, messages, words_per_minute);
  const std::optional<StationData> station = LoadStationOrRefuse(ui, file);
  if (!station) return Program::kMenu;

  ui.Click(kPromptClick);
  ui.screen.Print({15, 10}, kWhite, u"verificando velocidad de su PC,  calma!!! ..... ");
  // This is only the starting speed and stays constant; changes are made in the keyer, which is
  // why its own speed is saved at the end.
  const KeyerSpeed speed(words_per_minute, SpeedCalibration(ui));

  const std::optional<ChosenContest> contest =
      ChooseLiveContest(ui, kCwRules, kCwContest, *station);
  // Leaving the choice returns to the menu before a logger exists; the validated values have been
  // dealt with by then.
  if (!contest) return Program::kMenu;
  Logger logger(ui, kCwRules, kCwContest, *station, *contest);
  if (logger.log.qso_count() == 0) StartupClick(ui);
  LoggingScreen(logger, station->callsign);
  if (!logger.is_continued) speed.Show(ui.screen);

  FunctionKeys keyer(logger, messages, speed);
  WorkContest(logger, keyer);
  SaveSpeed(ui, keyer.speed());
  return ExitTail(ui, *station);
}

}  // namespace krt
