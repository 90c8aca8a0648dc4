/*
 * Takes the operator from the launch check to the typed sheet and returns the program to run next.
 * Each round reads the station data, shows the introduction, asks for the kind of contest and has
 * the header confirmed. Leaving the header form starts another round, while choosing no kind ends
 * the session. After confirmation a contest is chosen, the logger is built on it, and TypeSheet
 * keeps control until the operator leaves.
 */
#include "sheet_entry/sheet_entry.h"

#include "logging/logger_exit.h"
#include "logging/logger_startup.h"
#include "logging/logging_screen.h"
#include "sheet_entry/header_form.h"
#include "sheet_entry/sheet_line.h"
#include "station/launch_stamp.h"
#include "widgets/contest_kind_chooser.h"
#include "widgets/hand_back.h"
#include "widgets/key_wait.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kAreaColumns = 66;

bool IsIncomplete(const ContestLog& log) { return !log.IsCurrentModel() || log.IsCutShort(); }
bool IsPrintable(Character c) { return !IsControl(c); }

constexpr TextView kIncompleteFileNotice[] = {u"Hay datos incompletos en este ARCHIVO",
                                              u"igual intentamos cargarlo..........."};
// The check for incomplete data does not refuse the file: its notice says that loading is tried
// all the same.
constexpr LogCheck kLogChecks[] = {
    {.fails = IsIncomplete, .notice = kIncompleteFileNotice, .refuses = false}, kClubMarkCheck};

// Fits the shared logging core to paper. The clock is not live, because each contact's time is
// typed from the sheet, and the call field takes whatever is not a control character.
constexpr LoggerRules kSheetRules{
    .frame = kSheetFrame,
    .upper_area_columns = kAreaColumns,
    .lower_area_columns = kAreaColumns,
    .capacity = kLongestLog,
    .last_loggable_area = kLastListedCountry,
    .scoring = {.callsigns = kSheetEntryCallsignRules, .zeros_annul = true},
    .chooser = {.hours_colour = kYellow, .checks_hour = false, .checks = kLogChecks},
    .panel = {.crowded_area_colour = kWhite,
              .starts_with_totals = false,
              .legends = FirstLegends::kNone},
    .notices = {.warning_colour = kCyan, .search_blanks_rows = true},
    .call_field = {.column = contact_column::kCallsign,
                   .width = 31,
                   .takes = IsPrintable,
                   .echo_length = kShownCallsignLength,
                   .echo_cut_mark = u"»             ",
                   .echo_always_marked = true,
                   .enter_skips_filled_number = false},
    .rst_field = {.changes_length = true, .hides_number = true, .sent_leads_to_call_field = false},
    .clock = {.is_live = false},
};

struct IntroductionLine {
  int row;
  TextView text;
};

constexpr IntroductionLine kIntroduction[] = {
    {9, u"Esta opción le permite  Generar un  Archivo de  Concurso"},
    {10, u"Post Contest."},
    {12, u"Ingresada la primer hora,  el programa mantendrá los"},
    {13, u"primeros dos dígitos (para LABURAR menos, VIO ??? )"},
    {14, u"si da ENTER toma la hora anterior..."},
    {15, u"Para cambiarla ==> ESCape !!"},
};

// The sheet may be another operator's: the address and the zone bonus are not taken over.
StationData LoadStation(Ui& ui) {
  StationData station = StationDataLoader(ui, ReadStationFileOrEmpty(ui.files));
  // Only the copy in memory changes here; the station file keeps its address and zone bonus.
  station.address = station.postcode_town = station.province = u"";
  station.zone_bonus_text = u"0";
  return station;
}

void DrawHeading(const Ui& ui) { ui.screen.Print({6, 8}, kCyan, u"PROGRAMA DE CONCURSOS"); }

void ShowIntroduction(const Ui& ui) {
  StartupClick(ui);
  ShowLoggerTitle(ui, kSheetRules);
  DrawHeading(ui);
  for (const IntroductionLine& line : kIntroduction)
    ui.screen.Print({line.row, 8}, kCyan, line.text);
  // The inner Print gives the place where its text ended, so the blinking key name follows it
  // without a column of its own.
  ui.screen.Print(ui.screen.Print({20, 45}, kCyan, u"pres. "), kBlinkingYellow, u"<ENTER>");
  StartupClick(ui);
  KeyWaitWithClock(ui, kCyan);
}

// The introduction stays readable while the kind is chosen.
std::optional<ContestKind> ChooseKind(const Ui& ui) {
  UpperAreaRowsClear(ui, kAreaColumns);
  DrawHeading(ui);
  const std::optional<ContestKind> kind = ContestKindChooser(ui, kSheetFrame, 15);
  // Cleared before the result is looked at, so a refusal leaves no chooser on the lower area
  // either.
  LowerAreaClear(ui, kAreaColumns);
  if (!kind) return std::nullopt;
  StartupClick(ui);
  ui.screen.Print({6, 35}, kBlinkingYellow, kind->mode_word);
  return kind;
}

// The order matters: the logger needs the chosen contest, and the logging screen has to be drawn
// before TypeSheet starts to take keys. Without a contest the menu comes next at once; otherwise
// ExitTail names the next program.
Program EnterSheet(const Ui& ui, const ContestKind& kind, const StationData& station) {
  UpperAreaClear(ui, kSheetRules);
  const std::optional<ChosenContest> contest = ContestChooser(ui, kSheetRules, kind, station);
  if (!contest) return Program::kMenu;
  Logger logger(ui, kSheetRules, kind, station, *contest);
  LoggingScreen(logger, FitTo(station.callsign, kOwnCallsignWidth));
  TypeSheet(logger);
  return ExitTail(ui, station);
}

}  // namespace

Program SheetEntryStartup(Machine& machine) {
  Ui ui(machine);
  // Comes before the station data is loaded or anything else is drawn. When it fails, the operator
  // is told to run the menu, and the menu is also what is returned.
  if (!LaunchStampCheck(ReadStationFileOrEmpty(ui.files), ui.clock.Time())) {
    ShowLaunchRefusal(ui, kWhite, u"   correr el MENU, gracias...");
    return Program::kMenu;
  }
  while (true) {
    // Reading afresh in each round drops a callsign that was changed in a form then left with ESC.
    // A category that was saved there comes back from the file.
    StationData station = LoadStation(ui);
    ShowIntroduction(ui);
    const std::optional<ContestKind> kind = ChooseKind(ui);
    if (!kind) return ExitTail(ui, station);
    if (HeaderForm(ui, *kind, station)) return EnterSheet(ui, *kind, station);
  }
}

}  // namespace krt
