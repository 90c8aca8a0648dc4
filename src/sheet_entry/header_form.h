#pragma once

#include "contest/contest_kind.h"
#include "station/station_data.h"
#include "widgets/ui.h"

namespace krt {

// Lets the operator confirm or change whose contest this is. Another callsign lives only in
// `station`; the category and the zone bonus are saved as they are chosen. False for ESC.
bool HeaderForm(const Ui& ui, const ContestKind& kind, StationData& station);

}  // namespace krt
