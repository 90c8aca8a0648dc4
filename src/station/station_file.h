#pragma once

#include <functional>

#include "platform/files.h"
#include "text/record_file.h"

namespace krt {

inline constexpr const char* kStationFileName = "datos.krt";

// The record map of the station data file.
namespace station_record {

inline constexpr int kCallsign = 1;
inline constexpr int kOperatorName = 2;
inline constexpr int kAddress = 3;
inline constexpr int kPostcodeTown = 4;
inline constexpr int kProvince = 5;
inline constexpr int kCountry = 6;
inline constexpr int kPhone = 7;
inline constexpr int kZoneBonusPct = 8;
inline constexpr int kCategory = 9;
inline constexpr int kOwnArea = 10;
inline constexpr int kSoundLength = 61;
inline constexpr int kLaunchStamp = 62;
inline constexpr int kSpareWord = 63;
inline constexpr int kVersionText = 64;
inline constexpr int kKeyerSpeed = 120;

constexpr int CategoryName(int category) { return 10 + category; }
constexpr int AreaName(int area) { return area <= 40 ? 20 + area : 80 + area; }
constexpr int MemoCall(int entry) { return 69 + entry; }
constexpr int MemoNote(int entry) { return 89 + entry; }
constexpr int KeyerMessage(int slot) { return 110 + slot; }

}  // namespace station_record

// The contents of the station data file: one field in each record.
class StationFile {
 public:
  static constexpr int kRecordLength = 20;

  explicit StationFile(Bytes bytes = {}) : records_(kRecordLength, std::move(bytes)) {}

  const Bytes& bytes() const { return records_.bytes(); }

  Text Stored(int record) const { return records_.GetText(record, kField); }
  Text Trimmed(int record) const { return Trim(Stored(record)); }
  int Number(int record) const;
  std::int16_t Integer(int record) const { return records_.GetInteger(record, kField); }

  void SetText(int record, TextView text) { records_.SetText(record, kField, text); }
  void SetNumber(int record, int value);
  void SetInteger(int record, std::int16_t value) { SetText(record, IntegerText(value)); }

 private:
  static constexpr Field kField{0, kRecordLength};

  RecordFile records_;
};

// A missing file is an empty one; a file that cannot be read is a Fault.
StationFile ReadStationFile(Files& files);

// For the start of every program but the menu. A file that cannot be read has no launch stamp
// either, so the program hands back to the menu, which tells the operator.
StationFile ReadStationFileOrEmpty(Files& files);

// Reads the file, lets `change` set some records and saves them all or nothing, or throws a Fault.
// The disk is not written when nothing changed.
void UpdateStationFile(Files& files, const std::function<void(StationFile&)>& change);

// UpdateStationFile for one number.
void SaveStationNumber(Files& files, int record, int value);

}  // namespace krt
