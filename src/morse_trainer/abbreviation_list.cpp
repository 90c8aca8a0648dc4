/*
 * Shows the practice abbreviations with their meanings, eleven to a page, and begins again at the
 * first page when the idle screen has come between two pages.
 */
#include "morse_trainer/exercises.h"
#include "morse_trainer/item_draw.h"
#include "morse_trainer/trainer_screen.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr Box kListBox = kWorkFrame.Inside();
constexpr int kPageLines = 11;

std::optional<Key> Prompt(Trainer& trainer) {
  Show(trainer, {19, 50}, kWhite, kPressEnter);
  return KeyOrIdle(trainer, kWhite);
}

void WipePage(Trainer& trainer) {
  const Box page = kListBox.Inside();
  for (int row = page.bottom; row >= page.top; --row)
    Say(trainer, {row, page.left}, kWhite, Blanks(63));
}

// False when the idle screen came between two pages, and the list starts again.
bool ShowPages(Trainer& trainer) {
  BoxDraw(trainer, kStartFrame, kListBox, kWhite);
  int lines = 0;
  for (const PracticeItem& item : trainer.practice.abbreviations) {
    // Skipped before the row is counted, so empty entries leave no gap on the page.
    if (item.text.empty()) continue;
    const int row = kListBox.top + ++lines;
    Show(trainer, {row, 12}, kWhite, item.text);
    Say(trainer, {row, 18}, kWhite, u"==> " + item.detail);
    if (lines < kPageLines) continue;

    lines = 0;
    trainer.Beep();
    const std::optional<Key> key = Prompt(trainer);
    // No key means that the idle screen came, which gives false and a restart. Escape gives true
    // and ends the list.
    if (!key || key == Key::kEscape) return key.has_value();
    WipePage(trainer);
  }
  // The result is ignored, because the list is over whether a key or the idle screen ends this
  // prompt.
  Prompt(trainer);
  return true;
}

}  // namespace

void AbbreviationList(Trainer& trainer) {
  if (!HasItems(trainer, trainer.practice.abbreviations)) return;
  while (!ShowPages(trainer)) continue;
}

}  // namespace krt
