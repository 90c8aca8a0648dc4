#pragma once

#include <optional>

#include "widgets/ui.h"

namespace krt {

// The folder of drive A: or B:; nothing for ESC.
std::optional<Path> DriveChooser(const Ui& ui);

}  // namespace krt
