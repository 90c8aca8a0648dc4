#pragma once

#include "logging/logger.h"

namespace krt {

// Makes it the active field, with the cursor at the end of the callsign.
void CallFieldResume(Logger& logger);

// The same on a blanked line, and what was known of the callsign is forgotten.
void CallFieldStart(Logger& logger);

// F1 and F2, for the loggers that start the callsign over with LU and LW. False for any other key.
bool TakePrefixKey(Logger& logger, Key key, Tone f1_tone, Tone f2_tone);

void CallFieldShow(const Logger& logger);
EntryEvent CallFieldKey(Logger& logger, Key key);

// The same, but Right at the end of the callsign accepts it as Space does.
EntryEvent CallFieldKeyAcceptingOnRight(Logger& logger, Key key);

}  // namespace krt
