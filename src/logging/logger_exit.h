#pragma once

#include "logging/logger.h"

namespace krt {

// Saves the log with the station's identity and clears the screen. When the save fails it says so
// and returns false, to stay; asked again with nothing changed, it lets the operator leave anyway.
bool LoggerExit(Logger& logger);

// The farewell line and a fresh launch stamp. Returns the menu.
Program ExitTail(const Ui& ui, const StationData& station);

}  // namespace krt
