/*
 * Leads from the choice of a contest to its stamped copies on a drive. ClubCopy finds the contest,
 * CopyContest gathers the log, the drive and the checked header, and StampAndCopy changes the log
 * in memory before it writes the files together. Until that last step the log on disk stays as it
 * was, so the operator can back out at the drive or the header without altering it.
 */
#include "start/club_copy.h"

#include "contest/contest_log.h"
#include "start/contest_header_form.h"
#include "start/contest_listing.h"
#include "start/drive_chooser.h"
#include "widgets/contest_grid.h"
#include "widgets/popup.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kLongestHeaderCallsign = 15;

// Filled in stages: kind and path at the start, then the log, then the drive. StampAndCopy needs
// all four.
struct CopyJob {
  ContestKind kind;
  Path log_path;
  ContestLog log;
  Path drive;
};

void ShowIntroduction(const Ui& ui) {
  constexpr Position kEnterPlace{14, 48};
  BoxDraw(ui, kStartFrame, {8, 15, 8, 65}, kWhite);
  ui.screen.Print({9, 9}, kWhite, u" Copia planilla al A: o B:");
  ui.screen.Print({10, 9}, kWhite, u" para enviar al Radio Club !!!! ");
  WaitForEnter(ui, kWhite, kEnterPlace);
  ui.screen.Blank(kEnterPlace, Length(kPressEnter));
}

// A logger that was cut off before its exit never said who operated: the station stands in.
ContestInfoRecord HeaderOf(const ContestLog& log, const StationData& station) {
  ContestInfoRecord info = log.Info().value_or(ContestInfoRecord{
      .category = station.category, .own_area = station.own_area, .callsign = station.callsign});
  // The limit holds for a callsign from the log as well as for the station's own.
  info.callsign = Left(info.callsign, kLongestHeaderCallsign);
  return info;
}

void ClubStamp(ContestLog& log, const ContestInfoRecord& info, const StationData& station) {
  log.SetInfo(info, InfoForm::kClubStamp);
  // The origin is taken from the station data as the header form left it, with changes to name and
  // address that were not saved.
  log.SetOrigin({station.operator_name, station.address, station.postcode_town, station.province});
}

void StampAndCopy(StartUi& ui, CopyJob& job, const ContestInfoRecord& info) {
  ClearAroundCallsign(ui);
  ui.screen.Print({7, 10}, kWhite, u"copiando archivos...");
  CallsignResultDisplay(ui, info.callsign);
  // The stamp has to come before the file list is built, since the three entries take their bytes
  // from the log as it then stands.
  ClubStamp(job.log, info, ui.station);
  ui.Click(kConfirmClick, 7);

  // A callsign "CX/CALL/H" gives copies named "CALL", so no slash from it gets into the path.
  const Text base = BaseCallsign(info.callsign);
  const Path copy = job.drive + '/' + Encode(base);
  // The first entry is the contest's own log, which thereby gets the stamp too. The other two put
  // the same bytes on the drive, once as backup and once as log.
  const FileContents files[] = {{job.log_path, job.log.bytes()},
                                {copy + job.kind.backup_extension, job.log.bytes()},
                                {copy + job.kind.extension, job.log.bytes()}};
  // After a failure the box that announces the copies is skipped, but CopyContest still ends
  // through Finish.
  if (!Attempt(ui, [&] { ui.files.ReplaceVerified(files); })) return;
  StartPopupBox(
      ui, {14, 25, 67}, kWhite,
      {u"Se copiaron los archivos:",
       Concat(base, job.kind.shown_extension, u"  y ", base, Decode(job.kind.backup_extension)),
       u"", u"al sobre..  y enviar ..!!!"});
}

MenuEntry Finish(const Ui& ui) {
  WaitForEnter(ui, kBlinkingYellow);
  ui.screen.Clear();
  return MenuEntry::kTitle;
}

std::optional<MenuEntry> CopyContest(StartUi& ui, const ContestKind& kind, TextView name) {
  CopyJob job{.kind = kind, .log_path = ContestLogPath(name, kind)};
  if (!Attempt(ui, [&] { job.log = ContestLog(ui.files.ReadExisting(job.log_path)); }))
    return Finish(ui);

  const std::optional<Path> drive = DriveChooser(ui);
  if (!drive) return std::nullopt;
  job.drive = *drive;

  ClearAroundCallsign(ui);
  const std::optional<ContestInfoRecord> info =
      ContestHeaderForm(ui, kind, HeaderOf(job.log, ui.station));
  // ESC in the form goes on at the menu area, unlike ESC at the drive, which returns nothing.
  if (!info) return MenuEntry::kMenuArea;
  StampAndCopy(ui, job, *info);
  return Finish(ui);
}

}  // namespace

std::optional<MenuEntry> ClubCopy(StartUi& ui) {
  ShowIntroduction(ui);
  const std::optional<ContestListing> listing = ChooseListing(ui);
  if (!listing) return std::nullopt;
  ui.Click(kAttentionClick);
  DrawPickerHeading(ui, listing->kind, u"para MANDAR al RC");
  ContestGridFill(ui, listing->names);
  // This has to be settled before the number is asked for, as an empty list has no place to pick.
  if (listing->names.empty()) {
    NoContestsPopup(ui);
    return Finish(ui);
  }
  const std::optional<int> place = ContestNumberInput(ui, listing->names);
  if (!place) return std::nullopt;
  // Places count from 1 and the names from 0.
  return CopyContest(ui, listing->kind, listing->names[*place - 1]);
}

}  // namespace krt
