/*
 * Passes the saved sound length to the Ui while loading the data.
 */
#include "widgets/use_station_data.h"

namespace krt {

StationData UseStationData(Ui& ui, const StationFile& file) {
  StationData station = StationDataReader(file);
  ui.sound_length = station.sound_length;
  return station;
}

}  // namespace krt
