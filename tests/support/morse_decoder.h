#pragma once

#include <string>
#include <vector>

#include "support/scripted_devices.h"

namespace krt {

// A time during which the key was down, or a tone was heard.
struct Mark {
  Instant start;
  Instant end;
};

// The marks of the keying line. One that has not ended is left out.
std::vector<Mark> KeyedMarks(const std::vector<RecordedPort::Entry>& writes);

// Reads the marks as a listener would, knowing only the length of a dot. A sign that is in no table
// reads as "#".
std::string DecodeMorse(const std::vector<Mark>& marks, Duration dot);

}  // namespace krt
