#pragma once

#include "logging/logger.h"

namespace krt {

enum class DupeCheckResult { kAccepted, kOwnCallsign };

// Judges the callsign on the entry line and says what there is to say about it. A duplicate is
// accepted, and so is a callsign without an area, which only the commit refuses.
DupeCheckResult DupeCheck(Logger& logger);

// The callsign as it stands on the line once it has been accepted.
void EchoCallsign(const Logger& logger);

// What a logger has to say about a callsign: its warning, or the name of a country that has no line
// of its own on screen.
Text CallsignNotice(const CallsignVerdict& verdict, const NameTable& area_names);

// Sounds and shows the result of a callsign check.
void AnnounceCallsign(Logger& logger, const CallsignVerdict& verdict, bool is_editing);

}  // namespace krt
