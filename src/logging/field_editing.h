#pragma once

#include "widgets/ui.h"

namespace krt {

// What the call field and the number field have in common. They overwrite at the cursor and never
// insert. The cursor counts from 1, and one past the last character is the end.

inline int EndPosition(TextView text) { return Length(text) + 1; }

// False when the cursor is at the end of a text that is already `longest`.
bool TypeAtCursor(Text& text, int& cursor_position, Character c, int longest);

// The cursor must not be at 1. Inside the text it keeps its number.
void EraseBeforeCursor(Text& text, int& cursor_position);

// Reaching the end sounds the error tone.
void MoveCursorRight(const Ui& ui, TextView text, int& cursor_position);

// The character under the cursor blinks; at the end an underscore does, and blanks fill the width.
void DrawField(Screen& screen, Position at, int width, TextView text, int cursor_position);

}  // namespace krt
