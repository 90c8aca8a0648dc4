/*
 * Edits a text and its cursor together for the call and number fields, keeping the cursor between
 * 1 and the end position.
 */
#include "logging/field_editing.h"

#include <algorithm>

namespace krt {

bool TypeAtCursor(Text& text, int& cursor_position, Character c, int longest) {
  if (cursor_position == EndPosition(text) && Length(text) >= longest) return false;
  // At the end there is no character to replace, so this appends: in "AB" the cursor is 3, the
  // index 2.
  text.replace(cursor_position - 1, 1, 1, c);
  ++cursor_position;
  return true;
}

void EraseBeforeCursor(Text& text, int& cursor_position) {
  text.erase(cursor_position - 2, 1);
  // Erasing the C of "ABC" from cursor 4 gives 3; erasing the A from cursor 2 leaves 2, now on the
  // C.
  cursor_position = std::min(cursor_position, EndPosition(text));
}

void MoveCursorRight(const Ui& ui, TextView text, int& cursor_position) {
  cursor_position = std::min(cursor_position + 1, EndPosition(text));
  if (cursor_position == EndPosition(text)) ui.ErrorTone();
}

void DrawField(Screen& screen, Position at, int width, TextView text, int cursor_position) {
  const Position end = screen.Print(at, kCyan, text);
  if (cursor_position == EndPosition(text)) {
    screen.Print(end, kBlinkingYellow, FitTo(u"_", width - Length(text)));
  } else {
    screen.Blank(end, 1);
    screen.Print(at.Right(cursor_position - 1), kBlinkingCyan, CharacterAt(text, cursor_position));
  }
}

}  // namespace krt
