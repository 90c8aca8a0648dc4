/*
 * Checks the station file at the level of its bytes, the reader that turns it into StationData,
 * and the stamp that tells a hand-over from a fresh start. The tests begin with the delivered file
 * or an empty MemoryDisk, so none depends on another.
 */
#include <gtest/gtest.h>

#include "station/launch_stamp.h"
#include "station/station_data.h"
#include "support/memory_disk.h"

namespace krt {
namespace {

using namespace std::string_literals;

// Records count from 1 and take 20 bytes each, so record 26 begins at byte 500.
Bytes Record(const StationFile& file, int record) {
  return file.bytes().substr((record - 1) * 20, 20);
}

TEST(StationData, TheDeliveredFileHasItsRecordsInPlace) {
  const StationFile file = DeliveredStationFile();
  // Record 62 begins with NUL bytes, so its literal needs the s suffix; without it the text would
  // end at the first.
  const std::pair<int, Bytes> records[] = {
      {1, "                    "},  {8, " 0                  "},  {9, " 1                  "},
      {19, "CHECK LOG           "}, {20, "Argentina           "}, {26, "C\xA2rdoba   H         "},
      {60, "Ant. Ukraine        "}, {61, "1                   "}, {62, "\0\0                  "s},
      {84, "...........         "}, {90, "...................."}, {121, "Otros DXCC          "},
      {130, "Otros DXCC          "}};
  for (const auto& [record, bytes] : records) EXPECT_EQ(Record(file, record), bytes) << record;
  EXPECT_EQ(file.bytes().size(), 130U * 20);
}

TEST(StationData, AbsurdNumbersAreHarmless) {
  StationFile file = DeliveredStationFile();
  for (const int record : {8, 9, 10, 61}) file.SetText(record, u"32000");
  const StationData station = StationDataReader(file);

  EXPECT_EQ(station.area_names[station.own_area], u"");
  EXPECT_EQ(station.category_names[station.category], u"");
  EXPECT_EQ(station.area_names[-1], u"");
  EXPECT_EQ(station.ZoneBonusPct(), 0);
  EXPECT_LT(station.sound_length, 10);
}

TEST(LaunchStamp, PassesForTenSecondsAndIgnoresTheHour) {
  const struct {
    int stamp;
    Duration now;
    bool passes;
  } cases[] = {
      {2090, 12h + 35min, true}, {2090, 12h + 35min + 1s, false}, {0, 9h + 10s, true},
      {0, 9h + 11s, false},      {3595, 13h + 3s, true},          {3000, 14h + 10min, true},
  };
  for (const auto& [stamp, now, passes] : cases) {
    MemoryDisk disk;
    Files files(disk);
    WriteLaunchStamp(files, stamp);
    EXPECT_EQ(LaunchStampCheck(ReadStationFile(files), TimeOfDay(now)), passes) << stamp;
  }
}

}  // namespace
}  // namespace krt
