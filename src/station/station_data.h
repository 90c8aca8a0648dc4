#pragma once

#include "station/name_tables.h"
#include "station/station_file.h"

namespace krt {

inline constexpr TextView kVersionText = u"Vers. 2 Febrero 1999";

// What the programs keep in memory of the station data file.
struct StationData {
  Text callsign;       // Trimmed.
  Text operator_name;  // Trimmed.

  // As stored, with their padding.
  Text address;
  Text postcode_town;
  Text province;
  Text country;
  Text phone;
  Text zone_bonus_text;

  int category = 0;
  int own_area = 0;
  int sound_length = 0;  // Of the interface tones, in clock ticks; 0 silences them.
  Text version_text;     // Trimmed.
  NameTable category_names;
  NameTable area_names;

  Text FirstName() const { return FirstWord(operator_name); }

  // 0 to 100; anything else in the file counts as no bonus.
  int ZoneBonusPct() const;
};

StationData StationDataReader(const StationFile& file);

// What a new station folder starts with.
StationFile DeliveredStationFile();

}  // namespace krt
