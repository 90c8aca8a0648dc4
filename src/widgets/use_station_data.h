#pragma once

#include "station/station_data.h"
#include "widgets/ui.h"

namespace krt {

// Reads the station's data; from then on the interface tones last its sound length.
StationData UseStationData(Ui& ui, const StationFile& file);

}  // namespace krt
