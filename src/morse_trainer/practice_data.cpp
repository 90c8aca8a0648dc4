/*
 * Turns the practice file into three tables. ReadItems splits the file into one flat run of items,
 * and PracticeDataLoader deals them out strictly by position: messages, then abbreviations with
 * their meanings, then stations with their serials. One item too many or too few therefore shifts
 * all that follow.
 */
#include "morse_trainer/practice_data.h"

#include <algorithm>
#include <deque>

namespace krt {
namespace {

constexpr const char* kPracticeFile = "MENSAJES";

constexpr int kMessages = 26;
constexpr int kAbbreviations = 63;
constexpr int kStations = 237;

constexpr int kLongestMessage = 58;
constexpr int kLongestAbbreviation = 20;
constexpr int kLongestWithMeaning = 43;
constexpr int kLongestCallsign = 21;
constexpr int kLongestSerial = 10;

// Items are parted by commas and line ends; between double quotes an item may hold commas.
void SplitLine(TextView line, std::deque<Text>& items) {
  // For "A, B",C the item runs to the closing quote and the search for a comma starts there, so
  // the one inside is not seen. A blank line or a trailing comma gives an empty item, which
  // counts.
  while (true) {
    line.remove_prefix(std::min(line.find_first_not_of(u' '), line.size()));
    const bool quoted = line.starts_with(u'"');
    if (quoted) line.remove_prefix(1);
    const TextView item = line.substr(0, line.find(quoted ? u'"' : u','));
    items.push_back(TrimRight(item));

    const std::size_t comma = line.find(u',', item.size());
    if (comma == TextView::npos) return;
    line.remove_prefix(comma + 1);
  }
}

std::deque<Text> ReadItems(Files& files) {
  std::deque<Text> items;
  try {
    for (const Text& line : TextFileLines(files.Read(kPracticeFile).value_or(Bytes())))
      SplitLine(line, items);
  } catch (const Fault&) {
    // As good as missing, which is reported.
  }
  return items;
}

// The cut comes before the trim, so leading blanks use up part of the length.
Text Sounded(TextView text, int longest) { return ToUpper(Trim(Left(text, longest))); }

}  // namespace

PracticeData PracticeDataLoader(Files& files, TextView first_name) {
  std::deque<Text> items = ReadItems(files);
  // 26 + 2 * 63 + 2 * 237 = 626 items.
  constexpr int kItemCount = kMessages + 2 * kAbbreviations + 2 * kStations;
  PracticeData data{
      .abbreviations = {{}}, .stations = {{}}, .is_complete = std::ssize(items) >= kItemCount};
  // Pads a short file with empty items and drops extra ones, so next cannot run past the end.
  // Completeness has to be taken before this.
  items.resize(kItemCount);

  auto next = items.begin();
  for (int i = 0; i < kMessages; ++i) data.messages.push_back({Sounded(*next++, kLongestMessage)});
  for (int i = 0; i < kAbbreviations; ++i) {
    const Text abbreviation = Sounded(*next++, kLongestAbbreviation);
    // Both share 43 columns: an abbreviation of 3 leaves 40 for its meaning.
    data.abbreviations.push_back(
        {abbreviation, Left(*next++, kLongestWithMeaning - Length(abbreviation))});
  }
  for (int i = 0; i < kStations; ++i) {
    const Text callsign = Sounded(*next++, kLongestCallsign);
    data.stations.push_back({callsign, Sounded(*next++, kLongestSerial)});
  }

  // Replaces what the file had at this place. The fixed text takes 43 of 58 characters, so a name
  // of up to 15 fits uncut.
  data.messages[11].text = Sounded(
      Concat(u"Y YA LO VE, Y YA LO VE, ES ", first_name, u" Y SU VALET....."), kLongestMessage);
  data.messages[21].text =
      Sounded(Concat(u"... ", first_name, u" =  RISAS, HIHIHIHI ESE SOS VOS"), kLongestMessage);
  return data;
}

}  // namespace krt
