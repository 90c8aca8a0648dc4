#pragma once

#include <optional>

#include "contest/contest_kind.h"
#include "widgets/frame.h"

namespace krt {

// Phone or CW; nothing for ESC. The popup stays on screen for the caller to draw over.
std::optional<ContestKind> ContestKindChooser(const Ui& ui, const FrameStyle& frame, int top = 16);

}  // namespace krt
