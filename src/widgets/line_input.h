#pragma once

#include "widgets/ui.h"

namespace krt {

// Shows the prompt, then reads a line right after it and returns it trimmed. Backspace takes back a
// character and ESC the whole line, uncovering what was on screen; Enter ends it. The line may run
// up to the last column but one.
Text LineInput(const Ui& ui, Position at, Colour colour, TextView prompt = {});

// The same, but the typed text goes again after Enter, so that a refused answer leaves no trace.
// The caller shows the value that it keeps.
Text FieldInput(const Ui& ui, Position at, Colour colour, TextView prompt = {});

// FieldInput over the twenty dots that mark a form's field.
Text DottedLineInput(const Ui& ui, Position at, Colour colour);

// The only answer that means yes.
inline constexpr TextView kYes = u"SI";

}  // namespace krt
