#pragma once

#include <map>
#include <optional>

#include "platform/key.h"
#include "station/station_file.h"

namespace krt {

// The stored messages, numbered like the function keys that send them.
enum class Slot {
  kCall = 1,
  kExchangeMode = 2,  // "1" to "5".
  kConfirmation = 3,
  kOwnCallsign = 4,  // Not stored with the others, and not to be edited.
  kFirstFree = 7,
  kSecondFree = 8,
  kDupe = 9,
};

using KeyerMessages = std::map<Slot, Text>;

inline constexpr int kLongestMessage = StationFile::kRecordLength;
inline constexpr int kExchangeModes = 5;

// A record that is not valid gives its default.
KeyerMessages ReadKeyerMessages(const StationFile& file);
int ReadKeyerSpeed(const StationFile& file);

void WriteKeyerMessages(StationFile& file, const KeyerMessages& messages);

// What the messages take from the entry line.
struct EntryValues {
  TextView call;
  TextView sent_number;
  bool dupe_flag = false;
};

// What a key sends; nothing for a key that is not a message key.
std::optional<Text> MessageKeys(Key key, const KeyerMessages& messages, const EntryValues& entry);

}  // namespace krt
