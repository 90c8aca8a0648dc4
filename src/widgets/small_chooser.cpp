/*
 * Draws the list, then handles keys until one picks an item. Each key is first tried as a pick and
 * only then as a move, which shifts the blinking key part. Items are numbered from 1, so the last
 * item's number equals the count, and that is how going back is recognised.
 */
#include "widgets/small_chooser.h"

#include "widgets/item_list.h"

namespace krt {
namespace {

constexpr int kKeyPartWidth = 2;        // " F"
constexpr int kEscapeKeyPartWidth = 5;  // " ESC "

int ItemCount(const SmallChooser& chooser) { return static_cast<int>(chooser.items.size()); }

void DrawItem(const Ui& ui, const SmallChooser& chooser, int item, Colour colour,
              int width = Screen::kColumns) {
  // Item 1 lands on the row just below the frame's top edge.
  ui.screen.Print({chooser.box.top + item, chooser.box.left + 1}, colour,
                  Left(chooser.items[item - 1].text, width));
}

void BlinkKeyPart(const Ui& ui, const SmallChooser& chooser, int item) {
  DrawItem(ui, chooser, item, kBlinkingYellow,
           item == ItemCount(chooser) ? kEscapeKeyPartWidth : kKeyPartWidth);
}

std::optional<int> ItemPickedBy(Key key, const SmallChooser& chooser, int current) {
  if (key == Key::kEnter) return current;
  if (key == Key::kEscape) return ItemCount(chooser);
  for (int item = 1; item <= ItemCount(chooser); ++item) {
    const Character item_key = chooser.items[item - 1].key;
    // Only the typed key is raised to upper case, so an item's key must be given in upper case. An
    // item with a zero key is reached only by moving, or by ESC if it is last.
    if (item_key != u'\0' && item_key == ToUpper(CharacterOf(key))) return item;
  }
  return std::nullopt;
}

bool Moves(Key key, const SmallChooser& chooser) {
  return key == Key::kUp || key == Key::kDown ||
         (IsExtended(key) && chooser.clicks_on_any_extended_key);
}

}  // namespace

std::optional<int> Choose(const Ui& ui, const FrameStyle& frame, const SmallChooser& chooser) {
  const int count = ItemCount(chooser);
  BoxDraw(ui, frame, chooser.box, kYellow);
  for (int item = 1; item <= count; ++item) DrawItem(ui, chooser, item, kWhite);
  int current = 1;
  BlinkKeyPart(ui, chooser, current);
  ui.Click(kPromptClick);

  while (true) {
    const Key key = ui.keyboard.Wait();
    if (const std::optional<int> picked = ItemPickedBy(key, chooser, current)) {
      if (chooser.key_clears_highlight) DrawItem(ui, chooser, current, kWhite);
      DrawItem(ui, chooser, *picked, kBlinkingYellow);
      // With four items, ESC picks 4, which equals the count and returns nothing; Enter on item 2
      // returns 2.
      return picked == count ? std::nullopt : picked;
    }
    if (!Moves(key, chooser)) continue;
    DrawItem(ui, chooser, current, kWhite);
    current = ItemAfter(current, key, count);
    ui.Click(kMoveClick);
    BlinkKeyPart(ui, chooser, current);
  }
}

}  // namespace krt
