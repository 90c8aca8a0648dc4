#include "station/station_data.h"

#include <algorithm>

#include "station/memo_entry.h"
#include "text/number_text.h"

namespace krt {
namespace {

// Some tones last ten times the sound length, so a damaged record must not be taken at its word.
constexpr int kLongestSoundLength = 4;

}  // namespace

int StationData::ZoneBonusPct() const {
  const int percentage = TextNumber(zone_bonus_text);
  return percentage >= 0 && percentage <= 100 ? percentage : 0;
}

StationData StationDataReader(const StationFile& file) {
  using namespace station_record;
  return {
      .callsign = file.Trimmed(kCallsign),
      .operator_name = file.Trimmed(kOperatorName),
      .address = file.Stored(kAddress),
      .postcode_town = file.Stored(kPostcodeTown),
      .province = file.Stored(kProvince),
      .country = file.Stored(kCountry),
      .phone = file.Stored(kPhone),
      .zone_bonus_text = file.Stored(kZoneBonusPct),
      .category = file.Number(kCategory),
      .own_area = file.Number(kOwnArea),
      .sound_length = std::clamp(file.Number(kSoundLength), 0, kLongestSoundLength),
      .version_text = file.Trimmed(station_record::kVersionText),
      .category_names = ReadCategoryNames(file),
      .area_names = ReadAreaNames(file),
  };
}

StationFile DeliveredStationFile() {
  using namespace station_record;
  StationFile file;
  for (int record = kCallsign; record <= kPhone; ++record) file.SetText(record, u"");
  file.SetNumber(kZoneBonusPct, 0);
  file.SetNumber(kCategory, 1);
  file.SetNumber(kOwnArea, 0);
  file.SetText(kSoundLength, u"1");
  file.SetInteger(kLaunchStamp, 0);
  file.SetInteger(kSpareWord, 0);
  file.SetText(station_record::kVersionText, krt::kVersionText);
  TableRefresh(file);

  MemoEntries memo;
  memo.fill(ErasedMemoEntry());
  WriteMemoEntries(file, memo);
  return file;
}

}  // namespace krt
