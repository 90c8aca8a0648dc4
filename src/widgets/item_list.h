#pragma once

#include <vector>

#include "widgets/ui.h"

namespace krt {

// The item that an extended key leads to among `count`: Up and Down move by one and wrap round.
int ItemAfter(int item, Key key, int count);

// The items of a menu or the labels of a form, one to a row and numbered from 1. The current one is
// shown in bright white; a number that is no item, such as 0, highlights nothing.
class ItemList {
 public:
  ItemList(Screen& screen, Position first, std::vector<Text> labels, Colour colour);

  int current() const { return current_; }
  int count() const { return static_cast<int>(labels_.size()); }

  // Where an item's label starts, and where the value that follows it does.
  Position LabelPlace(int item) const { return first_.Down(item - 1); }
  Position ValuePlace(int item) const;

  // Every label, none highlighted.
  void Draw() const;

  // The highlight leaves the current item and goes to this one.
  void Highlight(int item);

  // The item stays current.
  void Unhighlight() const { DrawLabel(current_, colour_); }

  void Move(Key key) { Highlight(ItemAfter(current_, key, count())); }

  // The item that a key names: the current one for Enter, else its digit; 0 for any other key.
  int ItemNamedBy(Key key) const { return key == Key::kEnter ? current_ : DigitOf(key); }

 private:
  void DrawLabel(int item, Colour colour) const;

  Screen& screen_;
  Position first_;
  std::vector<Text> labels_;
  Colour colour_;
  int current_ = 0;
};

// Lets the extended keys move the highlight, each with a click, and returns the first other key.
Key WaitInList(const Ui& ui, ItemList& items);

}  // namespace krt
