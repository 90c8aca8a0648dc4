/*
 * Keeps a numbered list on screen with one item highlighted, and turns keys into moves. WaitInList
 * feeds extended keys to the list and hands the first other key to its caller.
 */
#include "widgets/item_list.h"

#include <utility>

namespace krt {

int ItemAfter(int item, Key key, int count) {
  if (key == Key::kUp) --item;
  if (key == Key::kDown) ++item;
  // Any number below 1 becomes the last item, so from 0 Up leads to the last and Down to the
  // first.
  if (item < 1) return count;
  return item > count ? 1 : item;
}

ItemList::ItemList(Screen& screen, Position first, std::vector<Text> labels, Colour colour)
    : screen_(screen), first_(first), labels_(std::move(labels)), colour_(colour) {}

Position ItemList::ValuePlace(int item) const {
  // at() throws for a number that is no item, whereas DrawLabel ignores it.
  return LabelPlace(item).Right(Length(labels_.at(item - 1)));
}

void ItemList::Draw() const {
  for (int item = 1; item <= count(); ++item) DrawLabel(item, colour_);
}

void ItemList::Highlight(int item) {
  // Needs the old current_, so it comes before the assignment.
  Unhighlight();
  current_ = item;
  DrawLabel(current_, kBrightWhite);
}

void ItemList::DrawLabel(int item, Colour colour) const {
  if (item >= 1 && item <= count()) screen_.Print(LabelPlace(item), colour, labels_[item - 1]);
}

Key WaitInList(const Ui& ui, ItemList& items) {
  while (true) {
    const Key key = ui.keyboard.Wait();
    if (!IsExtended(key)) return key;
    ui.Click(kMoveClick);
    items.Move(key);
  }
}

}  // namespace krt
