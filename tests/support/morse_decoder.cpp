/*
 * Turns the recorded writes to the port back into text, first as marks with a start and an end,
 * then as signs looked up by their pattern of dots and dashes.
 */
#include "support/morse_decoder.h"

#include "text/morse_table.h"

namespace krt {
namespace {

char SignOf(TextView pattern) {
  for (char c = '!'; c <= '_'; ++c) {
    if (MorseTable(c) == pattern) return c;
  }
  return '#';
}

}  // namespace

std::vector<Mark> KeyedMarks(const std::vector<RecordedPort::Entry>& writes) {
  std::vector<Mark> marks;
  Instant down_since = kNever;
  for (const auto& [time, value] : writes) {
    if ((value & kKeyingLine) != 0) {
      // A repeated write with the line still on keeps the earlier start.
      down_since = std::min(down_since, time);
    } else if (down_since != kNever) {
      marks.push_back({std::exchange(down_since, kNever), time});
    }
  }
  return marks;
}

std::string DecodeMorse(const std::vector<Mark>& marks, Duration dot) {
  std::string text;
  Text pattern;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // Two dots is the border between a dot and a dash of three, and likewise between the gaps
    // inside and after a sign.
    pattern += marks[i].end - marks[i].start > 2 * dot ? u'-' : u'.';
    const bool is_last = i + 1 == marks.size();
    const Duration gap = is_last ? Duration{} : marks[i + 1].start - marks[i].end;
    if (is_last || gap > 2 * dot) text += SignOf(std::exchange(pattern, {}));
    if (gap > 7 * dot) text += ' ';
  }
  return text;
}

}  // namespace krt
