#pragma once

#include "logging/logger.h"

namespace krt {

inline constexpr Position kLoggerClock{kEntryRow, 10};

// Builds the screen, rescores a continued log and puts the entry line on the new contact.
void LoggingScreen(Logger& logger, TextView shown_callsign);

// The contacts before the entry line, which is blanked.
void LogWindow(const Logger& logger);

// The same contacts, for when a panel that hid some of them has gone; the entry line stays as it
// is.
void ContactRowsRedraw(const Logger& logger);

// What goes on while a key is waited for, besides the time of day.
struct KeyWaitDuties {
  bool runs_contest_clock = true;
  bool clears_messages = true;
};

Key WaitOnLoggingScreen(Logger& logger, KeyWaitDuties duties = {});

}  // namespace krt
