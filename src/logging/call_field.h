#pragma once

#include "logging/logger.h"

namespace krt {

// Makes it the active field, with the cursor at the end of the callsign.
void CallFieldResume(Logger& logger);

// The same on a blanked line, and what was known of the callsign is forgotten.
void CallFieldStart(Logger& logger);

// In place of the callsign typed so far.
void StartCallsignWith(Logger& logger, TextView prefix);

void CallFieldShow(const Logger& logger);
EntryEvent CallFieldKey(Logger& logger, Key key);

// The same, but Right at the end of the callsign accepts it as Space does.
EntryEvent CallFieldKeyAcceptingOnRight(Logger& logger, Key key);

}  // namespace krt
