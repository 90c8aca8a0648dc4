/*
 * Reads the contest lists for the items of the file manager and draws them, as a heading for a
 * grid to pick from or as a plain numbered list. What was read travels in a ContestListing that
 * the caller keeps, and an empty one is left for the caller to notice.
 */
#include "start/contest_listing.h"

#include "text/number_text.h"
#include "widgets/contest_grid.h"
#include "widgets/contest_kind_chooser.h"
#include "widgets/popup.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The row varies because DrawPickerHeading needs row 7 for the purpose and so puts the title on
// row 6.
void DrawListTitle(StartUi& ui, const ContestKind& kind, int row) {
  ClearAroundCallsign(ui);
  CallsignBox(ui, ui.station.callsign);
  ui.screen.Print({row, 8}, kCyan, Concat(kContestListTitle, kind.shown_extension));
}

}  // namespace

ContestListing ReadListing(const Ui& ui, const ContestKind& kind) {
  ContestListing listing{kind};
  // The names are assigned once the reader has returned, so a fault leaves them empty.
  Attempt(ui, [&] { listing.names = ContestListReader(ui.files, kind); });
  return listing;
}

std::optional<ContestListing> ChooseListing(const Ui& ui) {
  const std::optional<ContestKind> kind = ContestKindChooser(ui, kStartOutline);
  if (!kind) return std::nullopt;
  return ReadListing(ui, *kind);
}

void DrawPickerHeading(StartUi& ui, const ContestKind& kind, TextView purpose) {
  DrawListTitle(ui, kind, 6);
  ui.screen.Print({7, 8}, kCyan, purpose);
}

void ContestList(StartUi& ui, const ContestListing& listing) {
  DrawListTitle(ui, listing.kind, 7);
  // The loop covers the whole grid, so places beyond the last name are numbered too.
  for (int place = 1; place <= kListedContests; ++place) {
    const Position end = ui.screen.Print(ContestGridCell(place), kWhite, RightAligned(place, 2));
    ui.screen.Print(end.Right(1), kCyan, ContestGridName(listing.names, place));
  }
}

void NoContestsPopup(StartUi& ui) {
  ui.Click(kAttentionClick);
  StartPopupBox(ui, {13, 20, 47}, kYellow,
                {NoContestsGreeting(ui.station.FirstName()), kNoContestsLine2, kNoContestsLine3,
                 u"SORRY......."});
}

void WaitForEnter(const Ui& ui, Colour colour, Position at) {
  ui.screen.Print(at, colour, kPressEnter);
  ui.keyboard.Wait();
}

}  // namespace krt
