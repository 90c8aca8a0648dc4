#pragma once

#include "logging/call_field.h"
#include "logging/logging_screen.h"
#include "logging/number_field.h"

namespace krt {

// A logger's main loop is made of these two. Between them it takes the keys that are its own, and
// afterwards it deals with those that the shared fields did not handle.

// Shows the active field and waits for a key.
inline Key EntryLineWait(Logger& logger) {
  (logger.line.active_field == ActiveField::kCall ? CallFieldShow : NumberFieldShow)(logger);
  return WaitOnLoggingScreen(logger);
}

inline EntryEvent EntryLineKey(Logger& logger, Key key) {
  return (logger.line.active_field == ActiveField::kCall ? CallFieldKey : NumberFieldKey)(logger,
                                                                                          key);
}

}  // namespace krt
