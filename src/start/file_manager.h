#pragma once

#include "start/start_ui.h"

namespace krt {

// Lists, renames, deletes and copies contest logs, and starts the programs that the main menu does
// not.
MenuNext FileManager(StartUi& ui);

}  // namespace krt
