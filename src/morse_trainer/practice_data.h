#pragma once

#include <vector>

#include "platform/files.h"

namespace krt {

struct PracticeItem {
  Text text;    // What is sounded. Empty for an item that is missing.
  Text detail;  // An abbreviation's meaning, or a station's serial number.
};

// By item number. Messages count from 0; the other two tables from 1, and their item 0 is empty.
using PracticeTable = std::vector<PracticeItem>;

struct PracticeData {
  PracticeTable messages;
  PracticeTable abbreviations;
  PracticeTable stations;
  bool is_complete = false;
};

// Reads MENSAJES, as much of it as there is. Items too long for the screen are cut, and two of the
// messages are made from the first name.
PracticeData PracticeDataLoader(Files& files, TextView first_name);

// Procedural signs are written as two letters and sounded as one sign.
constexpr bool RunsTogether(int abbreviation) {
  return abbreviation == 27 || abbreviation == 35 || abbreviation == 40;
}

}  // namespace krt
