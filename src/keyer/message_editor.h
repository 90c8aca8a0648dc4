#pragma once

#include "keyer/keyer_messages.h"
#include "widgets/ui.h"

namespace krt {

// The slot that a shifted function key edits.
std::optional<Slot> SlotEditedBy(Key key);

// Returns the slot's text as it is to be from now on. The box stays on screen.
Text MessageEditor(const Ui& ui, Slot slot, const Text& text);

}  // namespace krt
