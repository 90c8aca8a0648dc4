/*
 * Runs the printing program from start to farewell. PrinterStartup loads the station, checks the
 * launch stamp and then repeats one round: choose a kind, pick a contest, show it, and on F1 go
 * through the forms to the print menu. The set-up and the page count live outside that round and
 * carry over to the next contest, and `station` refers into the set-up, so it sees later edits.
 * Each return passes through Leave, which clears the work area and hands control back.
 */
#include "sheets/sheet_printer.h"

#include <algorithm>

#include "sheets/contest_data_form.h"
#include "sheets/contest_file_picker.h"
#include "sheets/print_menu.h"
#include "sheets/sheet_screen.h"
#include "sheets/station_confirm_form.h"
#include "station/launch_stamp.h"
#include "widgets/contest_kind_chooser.h"
#include "widgets/hand_back.h"
#include "widgets/slow_print.h"
#include "widgets/title_screen.h"
#include "widgets/use_station_data.h"

namespace krt {
namespace {

constexpr int kListAreaColumns = 48;

constexpr PickerStyle kPicker{.upper_area_columns = kListAreaColumns,
                              .purpose = u"para IMPRIMIR...",
                              .hints_column = 37,
                              .arrows_hint = u"con las flechitas....",
                              .keys_hint = u"luego <ENTER> o <ESC>",
                              .clicks_on_leaving = true};

constexpr ContactWindowStyle kWindowStyle{kPrinterFrame, 0, kCyan};

Program Leave(const Ui& ui, Colour colour, const StationData& station) {
  WorkAreaClear(ui, kListAreaColumns);
  return HandBack(ui, colour, station.FirstName() + u" ==> aguante !!!!");
}

std::optional<ContestKind> ChooseKind(const Ui& ui) {
  for (const Box box : {kTitleBox, kWorkFrame}) BoxDraw(ui, kPrinterTitleOutline, box, kCyan);
  SlowPrint(ui, kTitlePlace, kYellow, kSuiteTitle);
  ReverseSlowPrint(ui, kSubtitlePlace, kYellow, u"Nublavia - Dir Edivi          Velmorante -1997-");
  WorkAreaClear(ui, 52);
  ui.screen.Print({7, 8}, kYellow, u"IMPRIME CONCURSOS ");
  return ContestKindChooser(ui, kPrinterFrame);
}

// Only a contest that was read whole.
std::optional<LoadedContest> PickContest(const Ui& ui, const ContestKind& kind,
                                         TextView first_name) {
  try {
    ContestNames names = ContestListReader(ui.files, kind);
    // The order of the names fixes their numbers in the grid, so they are sorted before the picker
    // gets them.
    std::sort(names.begin(), names.end());
    std::optional<LoadedContest> contest = ContestFilePicker(ui, kPicker, kind, names, first_name);
    // No choice and a whole contest both go back as they are; a cut one falls through to the
    // notice and ends as nothing.
    if (!contest || !contest->is_cut) return contest;
    CutLogNotice(ui, u"no se puede IMPRIMIR entero !!!");
    ui.screen.Clear();
  } catch (const Fault& fault) {
    PrinterErrorHandler(ui, kPrinterFaultBox, kWhite, fault.code());
  }
  return std::nullopt;
}

void DrawPrintHint(const Ui& ui) {
  BoxDraw(ui, kPrinterFrame, ContactWindow::kNoticeBox, kYellow);
  ui.screen.Print(ui.screen.Print({19, 5}, kYellow, u" F1 =>"), kBlinkingYellow, u" PRINT");
}

void DrawMainScreen(const Ui& ui, const LoadedContest& contest, const StationData& station) {
  SheetScreen(ui, kPrinterFrame, contest, station.area_names, Box{18, 24, 65, 77});
  DrawPrintHint(ui);
  ui.screen.Print({19, 67}, kCyan, u"IMPRIME");
  ui.screen.Print({20, 67}, kCyan, u"CONCURSO");
  ui.screen.Print({21, 67}, kBrightWhite, contest.name);
  ui.screen.Print({22, 67}, kBlinkingYellow, u"ESC o F12");
  ui.screen.Print({23, 67}, kYellow, u"==> SALIR");
  const TextView mode = contest.kind.mode_word;
  // The row goes up by one before each letter, so the word runs downwards and ends on the entry
  // row: three letters take that row and the two above it.
  for (int row = kEntryRow - Length(mode); const Character c : mode)
    ui.screen.Print({++row, 62}, kWhite, c);
  DrawOwnCallsign(ui.screen, kYellow, station.callsign);
}

// True for F1, false when the operator leaves.
bool BrowseUntilPrint(const Ui& ui, const LoadedContest& contest) {
  ContactWindow window(ui, kWindowStyle, contest);
  while (true) {
    const Key key = ui.keyboard.Wait();
    if (key == Key::kEscape) return false;
    if (contest.qso_count() == 0 || !IsExtended(key)) {
      ui.ErrorTone();
      continue;
    }
    BlankContactRows(ui.screen, kEntryRow, kEntryRow);
    if (key == Key::kF1 || key == Key::kF12) return key == Key::kF1;
    const ContactWindow::Browsed browsed = window.Browse(key);
    if (browsed == ContactWindow::Browsed::kNotABrowsingKey) ui.ErrorTone();
    const bool moved = browsed == ContactWindow::Browsed::kMoved;
    // The hint shares its box with the window's notices. Down brings it back only after a move, so
    // a notice that Down has just raised stays; Up brings it back in any case.
    if (key == Key::kUp || (key == Key::kDown && moved)) DrawPrintHint(ui);
  }
}

// True when the whole sheet has been printed, false when the operator backs out of the forms.
bool SetUpAndPrint(const Ui& ui, const LoadedContest& contest, PrintSetUp& set_up, int& page) {
  // Set for each contest, over anything typed earlier, since it depends on the kind; the other
  // data is kept.
  set_up.data.mode_text = Text(contest.kind.sheet_mode_text);
  // Each level goes back by one: from the print menu to the contest data, from there to the
  // station form, and from there out.
  while (StationConfirmForm(ui, set_up.station)) {
    while (ContestDataForm(ui, set_up)) {
      if (PrintMenu(ui, {set_up.station, set_up.data, contest}, page)) return true;
    }
  }
  return false;
}

}  // namespace

Program PrinterStartup(Machine& machine) {
  Ui ui(machine);
  const StationFile file = ReadStationFileOrEmpty(ui.files);
  // This also notes the station's category as the starting one, before a form can change it.
  PrintSetUp set_up{UseStationData(ui, file)};
  const StationData& station = set_up.station;
  if (!LaunchStampCheck(file, ui.clock.Time())) {
    ShowLaunchRefusal(ui, kCyan, kRunTheMenu);
    ui.Pause(100ms);  // It only flashes.
    ui.screen.Clear();
    return Leave(ui, kCyan, station);
  }
  ui.screen.Print(kNamePlace, kWhite, NameLine(station.operator_name));

  int page = 0;
  while (const std::optional<ContestKind> kind = ChooseKind(ui)) {
    const std::optional<LoadedContest> contest = PickContest(ui, *kind, station.FirstName());
    if (!contest) continue;
    DrawMainScreen(ui, *contest, station);
    // The forms open only after F1. Leaving the list ends the program, as does a whole printed
    // sheet; backing out of the forms starts another round with a new choice of kind.
    const bool is_done =
        !BrowseUntilPrint(ui, *contest) || SetUpAndPrint(ui, *contest, set_up, page);
    ui.screen.Clear();
    if (is_done) return Leave(ui, kCyan, station);
  }
  return Leave(ui, kWhite, station);
}

}  // namespace krt
