#pragma once

#include <span>

#include "widgets/ui.h"

namespace krt {

// Bad news about a file, alone on the screen: the lines from row 4 on, an empty row, and a
// prompt that waits for Enter.
void LogNotice(const Ui& ui, Colour colour, std::span<const TextView> lines,
               TextView prompt = u"pres. ENTER ");

}  // namespace krt
