#pragma once

#include "start/start_ui.h"

namespace krt {

// The last screen of the suite. It stays for five seconds, or until a key.
void FarewellScreen(const StartUi& ui);

}  // namespace krt
