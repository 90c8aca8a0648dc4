#pragma once

#include "station/station_data.h"
#include "widgets/ui.h"

namespace krt {

// Lets the operator change the station data for this printout; nothing is saved. True to go on
// towards printing, false for ESC.
bool StationConfirmForm(const Ui& ui, StationData& station);

}  // namespace krt
