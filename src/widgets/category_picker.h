#pragma once

#include <optional>

#include "station/name_tables.h"
#include "widgets/frame.h"

namespace krt {

struct CategoryPickerStyle {
  FrameStyle frame;
  int top = 13;
  int first_column = 12;  // Of categories 1 to 4.
  TextView hint = u"<ENTER> confirma categoria";

  // The calling form's category line, which follows the highlight.
  Position echo;

  // Left goes to category 1 and Right to category 5.
  bool side_arrows_jump = false;

  // A key without a meaning is not refused: an extended one clicks, any other hides the highlight.
  bool takes_stray_keys = false;
};

// Returns a real category, or nothing for ESC. The box stays on screen.
std::optional<int> CategoryPicker(const Ui& ui, const CategoryPickerStyle& style,
                                  const NameTable& names, int category);

}  // namespace krt
