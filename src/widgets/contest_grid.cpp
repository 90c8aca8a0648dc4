/*
 * Shows the numbered contest names in a grid that fills down each column, and lets keys move a
 * highlight over it. A place counts from 1, so its name is names[place - 1]. Places without a name
 * can be visited but not picked, so with no names at all only ESC ends the input.
 */
#include "widgets/contest_grid.h"

#include "text/number_text.h"
#include "widgets/item_list.h"

namespace krt {
namespace {

constexpr int kGridRows = 10;
constexpr int kColumnPitch = 13;
constexpr int kNumberWidth = 3;

void DrawCell(const Ui& ui, const ContestNames& names, int place) {
  const Position name =
      ui.screen.Print(ContestGridCell(place), kWhite, RightAligned(place, kNumberWidth));
  // The padding wipes the highlight's colours from the whole name when a cell is drawn again.
  ui.screen.Print(name, kCyan, u' ' + PadRight(ContestGridName(names, place), kLongestContestName));
}

// Left from place 3 gives -7, which ItemAfter turns into the last place; Right from the last
// column overshoots and leads to place 1.
int PlaceAfter(int place, Key key) {
  const Key arrow = AsExtended(key);
  if (arrow == Key::kLeft) place -= kGridRows;
  if (arrow == Key::kRight) place += kGridRows;
  return ItemAfter(place, arrow, kListedContests);
}

}  // namespace

Position ContestGridCell(int place) {
  // Place 23 is on row 9 + 2 = 11, in column 7 + 2 * 13 = 33.
  return {9 + (place - 1) % kGridRows, 7 + (place - 1) / kGridRows * kColumnPitch};
}

TextView ContestGridName(const ContestNames& names, int place) {
  return place <= std::ssize(names) ? names[place - 1] : TextView(u"........");
}

void ContestGridFill(const Ui& ui, const ContestNames& names) {
  for (int place = 1; place <= kListedContests; ++place) DrawCell(ui, names, place);
}

std::optional<int> ContestNumberInput(const Ui& ui, const ContestNames& names, int place) {
  while (true) {
    ui.Click(kPromptClick);
    // Skips the number and the blank after it, to land exactly on the name that DrawCell printed.
    ui.screen.Print(ContestGridCell(place).Right(kNumberWidth + 1), kBlinkingYellow.On(kCyan),
                    ContestGridName(names, place));
    const Key key = ui.keyboard.Wait();
    if (key == Key::kEscape) {
      ui.Click(kMoveClick);
      return std::nullopt;
    }
    if (key != Key::kEnter) {
      DrawCell(ui, names, place);
      place = PlaceAfter(place, key);
    } else if (place <= std::ssize(names)) {
      return place;
    } else {
      ui.ErrorTone();
    }
  }
}

Text NoContestsGreeting(TextView first_name) { return Concat(u"My Dear ", first_name); }

void RefuseContestName(const Ui& ui) {
  ui.screen.Print({20, 55}, kBlinkingYellow, u"verifique !!!");
  ui.speaker.Play(Buzz(5));
}

}  // namespace krt
