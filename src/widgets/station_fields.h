#pragma once

#include <array>
#include <vector>

#include "station/station_data.h"
#include "widgets/item_list.h"

namespace krt {

// A line of the forms that show the station's data.
struct StationField {
  TextView label;
  Text StationData::*value;
  int record;
};

// In the order of their item numbers.
inline constexpr std::array<StationField, 7> kStationFields{{
    {u"1 ==> Señal Distintiva......: ", &StationData::callsign, station_record::kCallsign},
    {u"2 ==> Nombre y Apellido.....: ", &StationData::operator_name, station_record::kOperatorName},
    {u"3 ==> Dirección o C.C.......: ", &StationData::address, station_record::kAddress},
    {u"4 ==> (C.P.) y Localidad....: ", &StationData::postcode_town, station_record::kPostcodeTown},
    {u"5 ==> Provincia.............: ", &StationData::province, station_record::kProvince},
    {u"6 ==> País..................: ", &StationData::country, station_record::kCountry},
    {u"7 ==> Teléfono..............: ", &StationData::phone, station_record::kPhone},
}};

inline constexpr TextView kNoZoneBonusInCw = u"en CW % es CERO";

inline constexpr int kStationFieldCount = kStationFields.size();

// The labels of the first `count` fields, for a form to add its own to.
std::vector<Text> StationFieldLabels(int count = kStationFieldCount, TextView indent = {});

// The values of the first `count` fields, each after its label.
void DrawStationFields(Screen& screen, const ItemList& items, const StationData& station,
                       Colour colour, int count = kStationFieldCount);

// The name of the own area as the forms show it, with its tone.
void ShowAreaName(const Ui& ui, Position at, TextView name);

}  // namespace krt
