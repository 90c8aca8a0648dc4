#pragma once

#include "text/text.h"

namespace krt {

// The marks of a contact are one of these three, or any of "*" (new province), "#" (new country)
// and "X" (new prefix), in that order.
using QsoMarks = Text;
inline constexpr TextView kPlainMark = u"-1-";
inline constexpr TextView kDuplicateMark = u"-D-";
inline constexpr TextView kAnnulledMark = u"ANU";

// One contact.
struct QsoRecord {
  Text qso_time;         // "20:05"
  Text received_number;  // " 007"
  Text sent_number;
  Text qso_callsign;
  Text rst_sent;
  Text rst_received;
  QsoMarks marks;

  bool operator==(const QsoRecord&) const = default;
};

inline constexpr int kSerialWidth = 4;

// A serial number in the four characters that the log stores: " 007", " 045", "1234".
inline Text SerialText(TextView digits) {
  return PadLeft(Concat(Repeat(u'0', 3 - Length(digits)), digits), kSerialWidth);
}

}  // namespace krt
