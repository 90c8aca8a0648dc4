/*
 * Renames one contest log, deletes one, or deletes all of a kind. In each case ChooseListing
 * supplies the kind and its names, and no listing means that the operator backed out. File work
 * runs inside Attempt, so a fault ends in the error box and not in the caller. Afterwards the
 * contest lists are rebuilt from the files whether or not the work succeeded, because other
 * screens read those lists.
 */
#include "start/rename_and_delete.h"

#include "start/contest_listing.h"
#include "widgets/contest_grid.h"
#include "widgets/line_input.h"
#include "widgets/popup.h"

namespace krt {
namespace {

constexpr PopupPlace kCelebration{12, 17, 49};

// Holds copies of both names, so it does not depend on the list that the old name came from.
struct Renaming {
  Text old_name;
  Text new_name;
};

// The row under the grid is blanked as far as each step's question and answer reach.
constexpr int kRenamePromptWidth = 60;
constexpr int kRenamedPromptWidth = 55;
constexpr int kDeletePromptWidth = 50;

void BlankPrompt(const Ui& ui, int width) { ui.screen.Blank(kPromptPlace, width); }
void ShowArrowsHint(const Ui& ui) { ui.screen.Print({6, 38}, kCyan, u"con las flechitas..."); }
void SoundDone(const Ui& ui) { ui.Click(kConfirmClick, 7); }

// Asks again while the name has a character that is not allowed; its length is the caller's to
// judge.
Text AskNewName(const Ui& ui, TextView old_name) {
  BlankPrompt(ui, kRenamePromptWidth);  // What a longer name left.
  while (true) {
    const Position after_name = ui.screen.Print(kPromptPlace, kBlinkingYellow, old_name);
    ui.Click(kConfirmClick);
    Text name = ToUpper(FieldInput(ui, after_name, kWhite, u" ==> nuevo nombre: ? "));
    // The length is tested first, so a name that is too long goes back without the complaint about
    // characters.
    if (Length(name) > kLongestContestName || NameCharCheck(name)) return name;
    RefuseContestName(ui);
  }
}

// Repeats the choice of a contest and the question for its name until a usable name is given or
// the number input yields nothing. Place numbers count from 1, hence the index less one.
std::optional<Renaming> AskRenaming(StartUi& ui, const ContestNames& names) {
  ContestGridFill(ui, names);
  if (names.empty()) NoContestsPopup(ui);
  std::optional<int> place = 1;
  // The last number is passed in again: after a name that was too long the choice resumes at the
  // same contest. An empty name redraws the grid and goes back to 1.
  while ((place = ContestNumberInput(ui, names, *place))) {
    const Text& old_name = names[*place - 1];
    const Text new_name = AskNewName(ui, old_name);
    if (new_name.empty()) {
      ui.speaker.Play(Buzz(1));
      BlankPrompt(ui, kRenamePromptWidth);
      ContestGridFill(ui, names);
      place = 1;
    } else if (Length(new_name) > kLongestContestName) {
      ui.ErrorTone();
    } else {
      return Renaming{old_name, new_name};
    }
  }
  return std::nullopt;
}

// Anything but the exact yes counts as a no, an empty answer included.
bool ConfirmDeletion(const Ui& ui, TextView name) {
  Position at = ui.screen.Print(kPromptPlace, kWhite, u"seguro que borrás ");
  at = ui.screen.Print(at, kBlinkingYellow, name);
  return LineInput(ui, at, kWhite, u"   no o <SI> ") == kYes;
}

// Whether the deletion went through. The lists are true afterwards either way.
bool Delete(const Ui& ui, const std::function<void()>& remove_files) {
  // Removal may stop partway through several files, which is why the lists are rebuilt after a
  // failure too.
  const bool deleted = Attempt(ui, remove_files);
  if (deleted) SoundDone(ui);
  ContestListRebuild(ui.files);
  return deleted;
}

// A list that names logs which are no longer there has nothing to delete.
std::vector<Path> ExistingLogs(Files& files, const ContestKind& kind) {
  std::vector<Path> paths = ContestLogFiles(files, kind);
  // Has to be thrown inside the work given to Delete, where Attempt turns it into the error box.
  if (paths.empty()) throw Fault(FaultCode::kFileNotFound, Path("*") + kind.extension);
  return paths;
}

bool ConfirmDeletingAll(StartUi& ui) {
  StartPopupBox(ui, {14, 11, 38}, kBlinkingRed,
                {ui.station.FirstName() + u", OJITO !!!!!!!!", u"que vas a hacer CRAZY !!!",
                 u"seguro que vas a BORRAR", u"todo ...... ????????   "});
  ui.speaker.Play({2000, 15});
  return LineInput(ui, ui.screen.Print({18, 42}, kYellow, u"no o <SI> "), kCyan) == kYes;
}

}  // namespace

void RenameContest(StartUi& ui) {
  const std::optional<ContestListing> listing = ChooseListing(ui);
  if (!listing) return;
  const ContestKind& kind = listing->kind;
  DrawPickerHeading(ui, kind, u"para renombrar...");
  ShowArrowsHint(ui);
  const std::optional<Renaming> renaming = AskRenaming(ui, listing->names);
  if (!renaming) return;

  BlankPrompt(ui, kRenamedPromptWidth);
  SoundDone(ui);
  Attempt(ui, [&] {
    ui.files.Rename(ContestLogPath(renaming->old_name, kind),
                    ContestLogPath(renaming->new_name, kind));
  });
  // One kind is enough here, as a renamed log keeps its kind.
  ContestListRebuild(ui.files, kind);
  // Read anew, because the listing in hand still has the old name.
  ContestList(ui, ReadListing(ui, kind));
  WaitForEnter(ui, kCyan);
}

// Backing out of the number or refusing the question returns at once. An empty list, a deletion
// and a failed one all reach the wait for ENTER at the end.
void DeleteContest(StartUi& ui) {
  const std::optional<ContestListing> listing = ChooseListing(ui);
  if (!listing) return;
  ui.Click(kAttentionClick);
  DrawPickerHeading(ui, listing->kind, u"para BORRAR....");
  ShowArrowsHint(ui);
  ui.screen.Print({7, 38}, kCyan, u"luego <ENTER> o <ESC>");
  ContestGridFill(ui, listing->names);

  if (listing->names.empty()) {
    NoContestsPopup(ui);
  } else {
    const std::optional<int> place = ContestNumberInput(ui, listing->names);
    if (!place) return;
    // Refers into the local listing, which stays unchanged while Delete rebuilds the lists on
    // file.
    const Text& name = listing->names[*place - 1];
    if (!ConfirmDeletion(ui, name)) return ui.ErrorTone();
    if (Delete(ui, [&] { ui.files.Remove({ContestLogPath(name, listing->kind)}); })) {
      StartPopupBox(
          ui, kCelebration, kWhite,
          {u"un borrado de lujo", u"NO quedó ni rastro", u"", u"AHORA NO HAY VUELTA ATRAS !!"});
    }
  }
  BlankPrompt(ui, kDeletePromptWidth);
  WaitForEnter(ui, kBlinkingYellow);
}

// Asks for the confirmation before the kind is chosen, so after the yes the choice of a kind is
// the last chance to turn back.
void DeleteAllContests(StartUi& ui) {
  if (!ConfirmDeletingAll(ui)) return;
  const std::optional<ContestListing> listing = ChooseListing(ui);
  if (!listing) return;

  // The names decide just whether there is anything to do. The files to remove are looked up by
  // kind at the moment of deletion, so logs missing from the grid go too.
  if (listing->names.empty()) {
    NoContestsPopup(ui);
  } else if (Delete(ui, [&] { ui.files.Remove(ExistingLogs(ui.files, listing->kind)); })) {
    BoxDraw(ui, kStartFrame, {8, 19, 11, 62}, kWhite);
    StartPopupBox(ui, kCelebration, kWhite,
                  {u"unas gotas de lavandina y....", u"NO quedó ni un misero archivo",
                   u"de concursos !!!!!!!!!!!!!!!!", u"(como cólera en el agua.....)"});
  }
  WaitForEnter(ui, kBlinkingYellow, {18, 48});
}

}  // namespace krt
