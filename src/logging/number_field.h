#pragma once

#include "logging/logger.h"

namespace krt {

// Makes it the active field, with the reports beside it and the cursor at the end of the number.
void NumberFieldStart(Logger& logger);

// Back to the call field, with the callsign kept.
void LeaveNumberField(Logger& logger);

void ShowReports(const Logger& logger);
void NumberFieldShow(const Logger& logger);
EntryEvent NumberFieldKey(Logger& logger, Key key);

}  // namespace krt
