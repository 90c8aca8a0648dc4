/*
 * Runs the contest viewer from its startup to the hand-back to the start program. Once the launch
 * stamp is accepted, it alternates between asking for a contest kind and picking a contest of that
 * kind. Giving up the pick leads back to the kind, and giving up the kind ends the program. One
 * contest is shown in a run, and leaving its list ends the program too.
 */
#include "sheets/viewer.h"

#include "sheets/contest_file_picker.h"
#include "sheets/qso_list_viewer.h"
#include "sheets/sheet_screen.h"
#include "station/launch_stamp.h"
#include "station/station_data.h"
#include "widgets/contest_kind_chooser.h"
#include "widgets/hand_back.h"
#include "widgets/printer_output.h"
#include "widgets/slow_print.h"
#include "widgets/title_screen.h"
#include "widgets/use_station_data.h"

namespace krt {
namespace {

constexpr PickerStyle kPicker{.upper_area_columns = 46,
                              .purpose = u"para VER...",
                              .hints_column = 38,
                              .arrows_hint = u"con las flechas",
                              .keys_hint = u"y <ENTER> o <ESC>"};

void ReportFault(const Ui& ui, const Fault& fault) {
  PrinterErrorHandler(ui, {kSheetFrame, 11}, kWhite, fault.code());
}

std::optional<ContestKind> ChooseKind(const Ui& ui) {
  WorkAreaClear(ui, 48);
  SlowPrint(ui, kTitlePlace, kYellow, kSuiteTitle);
  ui.screen.Print({7, 8}, kCyan, u"VISUALIZA CONCURSOS ");
  const std::optional<ContestKind> kind = ContestKindChooser(ui, kSheetFrame);
  // The tables are refreshed after the question is answered, even with ESC. A fault is reported
  // but does not undo the choice.
  try {
    UpdateStationFile(ui.files, TableRefresh);
  } catch (const Fault& fault) {
    ReportFault(ui, fault);
  }
  return kind;
}

std::optional<LoadedContest> PickContest(const Ui& ui, const ContestKind& kind,
                                         TextView first_name) {
  // The list is read inside the try as well, so a fault in reading or in picking counts as no
  // pick, and ViewerStartup asks for the kind again.
  try {
    return ContestFilePicker(ui, kPicker, kind, ContestListReader(ui.files, kind), first_name);
  } catch (const Fault& fault) {
    ReportFault(ui, fault);
    return std::nullopt;
  }
}

void ShowContest(const Ui& ui, const LoadedContest& contest, TextView callsign) {
  if (contest.is_cut) CutLogNotice(ui, u"se muestran solo los primeros !!!");
  SheetScreen(ui, kSheetFrame, contest, AreaNames());
  ui.screen.Print({21, 62}, kWhite, u"F1=BUSCA");
  ui.screen.Print({22, 62}, kWhite, u"F3=Re-BUSCA");
  ui.screen.Print({23, 62}, kWhite, u"ESC=SALE");
  const Position after_mode = ui.screen.Print({24, 62}, kWhite, contest.kind.mode_word);
  // Printing goes on from where the mode word ended, with one blank column between, so the name
  // needs no fixed column.
  ui.screen.Print(after_mode.Right(1), kBrightWhite, contest.name);
  // A callsign wider than its box would run over the frame, so it is left out.
  if (Length(callsign) <= kOwnCallsignWidth) DrawOwnCallsign(ui.screen, kBlinkingYellow, callsign);
  QsoListViewer(ui, contest);
}

}  // namespace

Program ViewerStartup(Machine& machine) {
  Ui ui(machine);
  const StationFile file = ReadStationFileOrEmpty(ui.files);
  // The stamp is compared with the clock before the station data is put to use. That is why the
  // hand-back here has no name to pass on.
  if (!LaunchStampCheck(file, ui.clock.Time())) {
    ui.screen.Clear();
    return ReturnToStartProgram(ui, kCyan, u"");
  }
  const StationData station = UseStationData(ui, file);

  while (const std::optional<ContestKind> kind = ChooseKind(ui)) {
    if (const std::optional<LoadedContest> contest = PickContest(ui, *kind, station.FirstName())) {
      ShowContest(ui, *contest, FirstWord(station.callsign));
      ui.screen.Clear();
      return ReturnToStartProgram(ui, kCyan, station.FirstName());
    }
  }
  return ReturnToStartProgram(ui, kWhite, station.FirstName());
}

}  // namespace krt
