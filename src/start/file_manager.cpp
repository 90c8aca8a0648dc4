/*
 * Runs the list of file jobs and tells the main menu where to go next. FileManager repeats
 * RunManager until it yields a destination; each round reloads the station data and draws the list
 * afresh. The two items that lead to programs of the suite are handled inside RunManager, so that
 * a program that cannot start leaves the operator in the same round. The others go through
 * RunItem, where an empty result asks for a new round.
 */
#include "start/file_manager.h"

#include "start/club_copy.h"
#include "start/contest_listing.h"
#include "start/drive_chooser.h"
#include "start/rename_and_delete.h"
#include "widgets/item_list.h"
#include "widgets/popup.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The values count from 1 in the order of Labels(), because the item numbers that the list gives
// back are compared with them. A new label needs its enumerator at the same place.
enum Item {
  kListItem = 1,
  kRenameItem,
  kClubCopyItem,
  kSheetEntryItem,
  kDeleteItem,
  kDeleteAllItem,
  kMemoryAidItem,
  kResultsItem,
  kLeaveItem,
};

std::vector<Text> Labels() {
  return {
      u"1 ==> Visualiza Nombre de Concursos",
      u"2 ==> Modifica Nombre de Concurso",
      u"3 ==> Copia Archivo para el R.C.",
      u"4 ==> Genera Planilla de un Concurso",
      u"5 ==> Borra un Concurso",
      u"6 ==> Borra Todos los Concursos",
      u"7 ==> Graba Ayuda Memoria",
      u"8 ==> Visualiza Resultados FINALES de un Concurso",
      u"9 ==> Menu anterior",
  };
}

ItemList DrawManager(StartUi& ui) {
  ClearAroundCallsign(ui);
  CallsignBox(ui, ui.station.callsign);
  ShowOperatorName(ui);
  BoxDraw(ui, kStartFrame, {7, 17, 9, 63}, kWhite);
  ItemList items(ui.screen, {8, 11}, Labels(), kWhite);
  items.Draw();
  items.Highlight(1);
  return items;
}

void NotAvailableNotice(const Ui& ui) {
  ui.screen.Print({18, 18}, kWhite, u"NO Disponible por el momento....");
  ui.screen.Print({19, 37}, kBlinkingWhite, kPressEnter);
  ui.ErrorTone();
  ui.keyboard.Wait();
  ui.screen.Blank({18, 18}, 35);
  ui.screen.Blank({19, 30}, 35);
}

// Returns an item from 1 to 9, with ESC standing for the last one. A key that names no item gives
// 0 and the wait goes on; up and down do so without the notice.
int WaitForItem(const Ui& ui, ItemList& items) {
  while (true) {
    const Key key = WaitInList(ui, items);
    const int item = key == Key::kEscape ? kLeaveItem : items.ItemNamedBy(key);
    items.Highlight(item);
    if (item != 0) return item;
    if (AsExtended(key) != Key::kUp && AsExtended(key) != Key::kDown) NotAvailableNotice(ui);
  }
}

void Handover(StartUi& ui) {
  LaunchHandover(ui);
  CallsignBox(ui, ui.station.callsign);
}

void ListContests(StartUi& ui) {
  const std::optional<ContestListing> listing = ChooseListing(ui);
  if (!listing) return;
  ContestList(ui, *listing);
  if (listing->names.empty()) NoContestsPopup(ui);
  WaitForEnter(ui, listing->names.empty() ? kWhite : kCyan);
}

// Whether the club's program ran.
bool ShowClubResults(StartUi& ui) {
  ui.Click(kPromptClick);
  StartPopupBox(ui, {8, 11, 49}, kWhite,
                {u"Coloque el disco con los resultados", u"entregado por el  Radio club, en la",
                 u"diquetera, seleccione A: o B:", u"           y luego presione <ENTER>"});
  const std::optional<Path> drive = DriveChooser(ui);
  if (!drive) return false;
  Handover(ui);
  // True makes RunItem ask for the whole title screen, since the outside program may have drawn
  // over everything. After ESC or a missing program the manager just starts again.
  if (RunOutsideProgram(ui, *drive + "/krtresul")) return true;
  ErrorHandler(ui, u" NO encuentro el KRTRESUL.EXE", u" programa entregado por el RC");
  return false;
}

// Nothing when the manager starts again.
std::optional<MenuNext> RunItem(StartUi& ui, int item) {
  // Items whose work ends here fall through the remaining tests to the empty result. The club copy
  // decides for itself where it leads.
  if (item == kListItem) ListContests(ui);
  if (item == kRenameItem) RenameContest(ui);
  if (item == kDeleteItem) DeleteContest(ui);
  if (item == kDeleteAllItem) DeleteAllContests(ui);
  if (item == kClubCopyItem) return ClubCopy(ui);
  if (item == kResultsItem && ShowClubResults(ui)) return MenuEntry::kTitle;
  if (item != kLeaveItem) return std::nullopt;
  ui.Click(kMoveClick);
  return MenuEntry::kMenuArea;
}

std::optional<MenuNext> RunManager(StartUi& ui) {
  ReloadStation(ui);
  ItemList items = DrawManager(ui);
  while (true) {
    const int item = WaitForItem(ui, items);
    if (item != kSheetEntryItem && item != kMemoryAidItem) return RunItem(ui, item);

    const Program program = item == kSheetEntryItem ? Program::kSheetEntry : Program::kMemoryAid;
    if (item == kSheetEntryItem) ui.Click(kPromptClick);
    Handover(ui);
    // The program is not run here: returning it passes it up through FileManager to the main
    // menu's loop, which ends with it.
    if (CanStart(ui, program)) return program;
    NotAvailableNotice(ui);
  }
}

}  // namespace

MenuNext FileManager(StartUi& ui) {
  while (true) {
    if (const std::optional<MenuNext> next = RunManager(ui)) return *next;
  }
}

}  // namespace krt
