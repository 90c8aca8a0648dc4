/*
 * Breaks a text into rows that fit the screen and shows them page by page, until the last page or
 * ESC. The bottom row is kept for the prompt.
 */
#include "start/pager.h"

#include <vector>

namespace krt {
namespace {

constexpr int kPageRows = Screen::kRows - 1;
constexpr int kTabWidth = 8;

// Tabs are expanded, and a line too long for the screen goes on in the next row.
std::vector<Text> ScreenRows(const std::vector<Text>& lines) {
  std::vector<Text> rows;
  for (const Text& line : lines) {
    rows.emplace_back();
    for (const Character c : line) {
      // A new row begins when a further character arrives, so a line that fills the row exactly is
      // not followed by an empty one.
      if (Length(rows.back()) == Screen::kColumns) rows.emplace_back();
      Text& row = rows.back();
      // Fills up to the next multiple of 8: after 5 characters a tab adds 3 blanks, after 8 it
      // adds 8.
      row += c == u'\t' ? Blanks(kTabWidth - Length(row) % kTabWidth) : Text(1, c);
    }
  }
  return rows;
}

}  // namespace

void PageTextFile(const Ui& ui, const Path& path) {
  const std::vector<Text> rows = ScreenRows(TextFileLines(ui.files.Read(path).value_or("")));
  for (int first = 0; first < std::ssize(rows); first += kPageRows) {
    ui.screen.Clear();
    for (int i = 0; i < kPageRows && first + i < std::ssize(rows); ++i) {
      ui.screen.Print({1 + i, 1}, kWhite, rows[first + i]);
    }
    const bool is_last = first + kPageRows >= std::ssize(rows);
    ui.screen.Print(
        {Screen::kRows, 1}, kYellow,
        is_last ? u"-- Fin --  una tecla regresa" : u"-- Más --  una tecla sigue, ESC regresa");
    if (ui.keyboard.Wait() == Key::kEscape) return;
  }
}

}  // namespace krt
