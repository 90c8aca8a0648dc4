#pragma once

#include <optional>

#include "start/start_ui.h"

namespace krt {

// Stamps a finished log with the station's identity and copies it, with a backup, to a drive for
// the radio club. Returns where the main menu goes on; nothing when the operator backed out to the
// file manager.
std::optional<MenuEntry> ClubCopy(StartUi& ui);

}  // namespace krt
