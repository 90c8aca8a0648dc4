#include "station/name_tables.h"

namespace krt {
namespace {

constexpr int kLastArea = 50;

// A name and then the suffix letters of the province or the prefixes of the country.
constexpr TextView kListedAreas[] = {
    u"Argentina    ",  u"Capital   ABC",  u"Bs.As     DE",   u"Sta. Fe   F",    u"Chaco     GA-O",
    u"Formosa   GP-Z", u"Córdoba   H",    u"Misiones  I",    u"En. Ríos  J",    u"Tucumán   K",
    u"Corrien.  L",    u"Mendoza   M",    u"S.del Est N",    u"Salta     O",    u"San Juan  P",
    u"San Luis  Q",    u"Catamarca R",    u"La Rioja  S",    u"Jujuy     T",    u"La Pampa  U",
    u"Dir Edivi V",    u"Chubut    W",    u"Sta.Cruz  XA-O", u"T.del Fgo XP-Z", u"Neuquen   Y",
    u"Antártida Z",    u"Brasil    PP-Y", u"Chile     CE",   u"Uruguay   CX",   u"Paraguay  ZP",
    u"Bolivia   CP",   u"Perú      OA",   u"Ecuador   HC",   u"Colombia  HK",   u"Venezuela YV",
    u"I del Sur VP",   u"Australia VK",   u"Na.Zeland ZL",   u"USA     AKNW",   u"Mexico    XA",
    u"Ant. Ukraine",
};
constexpr TextView kOtherCountries = u"Otros DXCC  ";

}  // namespace

NameTable AreaNames() {
  std::vector<Text> names(std::begin(kListedAreas), std::end(kListedAreas));
  names.resize(kLastArea + 1, Text(kOtherCountries));
  return NameTable(std::move(names));
}

NameTable CategoryNames() {
  return NameTable({u"", u"Mono Op. Baja Pot.  ", u"Mono Op. Alta Pot.  ", u"Radio Club B. Pot.  ",
                    u"Radio Club A. Pot.  ", u"Extranjero B. Pot.  ", u"Extranjero A. Pot.  ",
                    u".......             ", u".......             ", u"CHECK LOG           "});
}

NameTable ReadAreaNames(const StationFile& file) {
  std::vector<Text> names;
  for (int area = 0; area <= kLastArea; ++area) {
    names.push_back(Left(file.Stored(station_record::AreaName(area)), kAreaNameWidth));
  }
  return NameTable(std::move(names));
}

NameTable ReadCategoryNames(const StationFile& file) {
  std::vector<Text> names{u""};
  for (int category = 1; category <= kCategoryCount; ++category) {
    names.push_back(file.Stored(station_record::CategoryName(category)));
  }
  return NameTable(std::move(names));
}

void TableRefresh(StationFile& file) {
  const NameTable categories = CategoryNames();
  for (int category = 1; category <= kCategoryCount; ++category) {
    file.SetText(station_record::CategoryName(category), categories[category]);
  }
  const NameTable areas = AreaNames();
  for (int area = 0; area <= kLastArea; ++area) {
    file.SetText(station_record::AreaName(area), areas[area]);
  }
}

}  // namespace krt
