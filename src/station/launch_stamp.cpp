#include "station/launch_stamp.h"

namespace krt {
namespace {

constexpr int kStampWindowSeconds = 10;

}  // namespace

void WriteLaunchStamp(Files& files, int stamp) {
  // In place: a stamp means nothing after a power cut, and a hand-over should not wait for the
  // disk.
  constexpr int kLength = StationFile::kRecordLength;
  files.Patch(kStationFileName, (station_record::kLaunchStamp - 1) * kLength,
              Encode(FitTo(IntegerText(static_cast<std::int16_t>(stamp)), kLength)));
}

bool LaunchStampCheck(const StationFile& file, TimeOfDay now) {
  return file.Integer(station_record::kLaunchStamp) >= now.ClockSeconds() - kStampWindowSeconds;
}

}  // namespace krt
