/*
 * Sends each wait and each key to the call field or the number field, whichever the entry line
 * says is active at that moment.
 */
#include "logging/qso_entry_line.h"

#include "logging/call_field.h"
#include "logging/logger_exit.h"
#include "logging/logging_screen.h"
#include "logging/number_field.h"

namespace krt {

Key EntryLineWait(Logger& logger) {
  (logger.line.IsInCallField() ? CallFieldShow : NumberFieldShow)(logger);
  return WaitOnLoggingScreen(logger);
}

std::optional<Key> EntryLineWaitOrExit(Logger& logger) {
  while (true) {
    const Key key = EntryLineWait(logger);
    // From the number field Alt+X goes to the caller like any other key. An exit that is declined
    // shows the field and waits again.
    if (key != Key::kAltX || !logger.line.IsInCallField()) return key;
    if (LoggerExit(logger)) return std::nullopt;
  }
}

EntryEvent EntryLineKey(Logger& logger, Key key) {
  return (logger.line.IsInCallField() ? CallFieldKey : NumberFieldKey)(logger, key);
}

}  // namespace krt
