#pragma once

#include "widgets/ui.h"

namespace krt {

// Shows a text file a screenful at a time, waiting for a key after each; ESC leaves. A missing file
// shows nothing, and one that cannot be read throws a Fault.
void PageTextFile(const Ui& ui, const Path& path);

}  // namespace krt
