/*
 * Draws the categories in a framed box and moves a highlight until Enter picks a real one or ESC
 * leaves. Each other key goes through CategoryAfter, which gives the next category or refuses it.
 * The loop then repaints the old name, echoes the new one on the caller's line and highlights it.
 * Category 0 means that none of the list is chosen.
 */
#include "widgets/category_picker.h"

#include "widgets/item_list.h"

namespace krt {
namespace {

constexpr int kFirstOfSecondColumn = 5;
constexpr int kSecondColumn = 37;
constexpr double kCategoryMoveClick = 250;

bool IsListed(int category) { return category >= 1 && category <= kCategoryCount; }

// Categories 1 to 4 go down from top + 1, and 5 starts the second column level with 1. With top
// 13, category 4 is on row 17 and 6 on row 15.
Position PlaceOf(int category, const CategoryPickerStyle& style) {
  if (category < kFirstOfSecondColumn) return {style.top + category, style.first_column};
  return {style.top + 1 + category - kFirstOfSecondColumn, kSecondColumn};
}

// Where a key takes the highlight; nothing when the key is refused.
std::optional<int> CategoryAfter(int category, Key key, const CategoryPickerStyle& style) {
  if (key == Key::kUp || key == Key::kDown) return ItemAfter(category, key, kCategoryCount);
  if (style.side_arrows_jump && key == Key::kLeft) return 1;
  if (style.side_arrows_jump && key == Key::kRight) return kFirstOfSecondColumn;
  // A digit outside the list falls through and is treated as a stray key.
  if (IsListed(DigitOf(key))) return DigitOf(key);
  // Enter gets here only while the category is not a real one, so it is refused in either style.
  if (!style.takes_stray_keys || key == Key::kEnter) return std::nullopt;
  // ItemAfter moves only for Up and Down, so other extended keys leave a listed category alone;
  // from 0 they lead to the last one.
  return IsExtended(key) ? ItemAfter(category, key, kCategoryCount) : 0;
}

}  // namespace

std::optional<int> CategoryPicker(const Ui& ui, const CategoryPickerStyle& style,
                                  const NameTable& names, int category) {
  const auto draw = [&](int which, Colour colour) {
    ui.screen.Print(PlaceOf(which, style), colour, names[which]);
  };
  const auto highlight = [&] {
    ui.Click(kPromptClick);
    draw(category, kBrightWhite);
  };
  BoxDraw(ui, style.frame, {style.top, style.top + 7, 8, 58}, kYellow);
  ui.screen.Print({style.top + 6, 10}, kWhite, style.hint);
  for (int which = 1; which <= kCategoryCount; ++which) draw(which, kCyan);
  if (!IsListed(category)) category = style.takes_stray_keys ? 0 : 1;
  highlight();

  while (true) {
    const Key key = ui.keyboard.Wait();
    if (key == Key::kEscape || (key == Key::kEnter && IsRealCategory(category))) {
      ui.Click(kMoveClick);
      return key == Key::kEnter ? std::optional(category) : std::nullopt;
    }
    const std::optional<int> next = CategoryAfter(category, key, style);
    if (!next) {
      ui.ErrorTone();
      continue;
    }
    // Must come before the assignment, while `category` still names the highlighted item.
    draw(category, kCyan);
    category = *next;
    if (IsExtended(key)) ui.Click(kCategoryMoveClick);
    ui.screen.Print(style.echo, kCyan, names[category]);
    highlight();
  }
}

}  // namespace krt
