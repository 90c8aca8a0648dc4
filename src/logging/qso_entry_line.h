#pragma once

#include <optional>

#include "logging/logger.h"

namespace krt {

// A logger's main loop is a wait and EntryLineKey. Between the two it takes the keys that are its
// own, and afterwards it deals with those that the shared fields did not handle.

// Shows the active field and waits for a key.
Key EntryLineWait(Logger& logger);

// The same for a logger that is left with Alt+X from the call field. Nothing when it has been.
std::optional<Key> EntryLineWaitOrExit(Logger& logger);

EntryEvent EntryLineKey(Logger& logger, Key key);

}  // namespace krt
