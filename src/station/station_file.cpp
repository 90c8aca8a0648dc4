#include "station/station_file.h"

#include "text/number_text.h"

namespace krt {

int StationFile::Number(int record) const { return TextNumber(Stored(record)); }

void StationFile::SetNumber(int record, int value) { SetText(record, NumberText(value)); }

StationFile ReadStationFile(Files& files) {
  return StationFile(files.Read(kStationFileName).value_or(Bytes()));
}

StationFile ReadStationFileOrEmpty(Files& files) {
  try {
    return ReadStationFile(files);
  } catch (const Fault&) {
    return StationFile();
  }
}

void UpdateStationFile(Files& files, const std::function<void(StationFile&)>& change) {
  const StationFile before = ReadStationFile(files);
  StationFile after = before;
  change(after);
  if (after.bytes() != before.bytes()) files.Replace(kStationFileName, after.bytes());
}

void SaveStationNumber(Files& files, int record, int value) {
  UpdateStationFile(files, [&](StationFile& file) { file.SetNumber(record, value); });
}

}  // namespace krt
