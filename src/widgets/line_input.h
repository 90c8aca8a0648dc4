#pragma once

#include "widgets/ui.h"

namespace krt {

// Shows the prompt, then reads a line right after it and returns it trimmed. Backspace takes back a
// character and ESC the whole line, uncovering what was on screen; Enter ends it. The line may run
// up to the last column but one.
Text LineInput(const Ui& ui, Position at, Colour colour, TextView prompt = {});

// A line typed over the twenty dots that mark a form's field.
Text DottedLineInput(const Ui& ui, Position at, Colour colour);

// The only answer that means yes.
inline constexpr TextView kYes = u"SI";

}  // namespace krt
