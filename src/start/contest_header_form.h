#pragma once

#include <optional>

#include "contest/contest_kind.h"
#include "contest/contest_log.h"
#include "start/start_ui.h"

namespace krt {

// A callsign without a country in front ("CX/") or a portable part behind ("/H"): what the copies
// for the radio club are named after.
Text BaseCallsign(TextView callsign);

// Lets the operator correct a log's header before it goes to the club; nothing for ESC. Name and
// address are edited in ui.station and not saved, but a category is saved as soon as it is picked.
// The callsign that comes back has a BaseCallsign fit for a file name.
std::optional<ContestInfoRecord> ContestHeaderForm(StartUi& ui, const ContestKind& kind,
                                                   const ContestInfoRecord& info);

}  // namespace krt
