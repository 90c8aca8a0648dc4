#pragma once

#include <optional>
#include <span>

#include "widgets/frame.h"

namespace krt {

struct ChooserItem {
  TextView text;
  Character key = u'\0';  // Picks the item at once, in either letter case.
};

// A framed list of a few items whose last one, picked with ESC, goes back. The key part of the
// current item blinks, and so does the whole of the item picked.
struct SmallChooser {
  Box box;
  std::span<const ChooserItem> items;
  // Whether extended keys other than Up and Down sound the click of a move.
  bool clicks_on_any_extended_key = true;
  // Whether the current item stops blinking when another is picked by its key.
  bool key_clears_highlight = false;
};

// The number of the item picked, from 1; nothing for the last. The chooser stays on screen.
std::optional<int> Choose(const Ui& ui, const FrameStyle& frame, const SmallChooser& chooser);

}  // namespace krt
