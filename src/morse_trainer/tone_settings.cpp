/*
 * Keeps the tone settings as number texts in three fields of five characters, side by side in one
 * record of a file. Loading checks each number by itself and turns a Fault into the defaults,
 * while saving lets a Fault through to its caller.
 */
#include "morse_trainer/tone_settings.h"

#include <algorithm>

#include "text/number_text.h"
#include "text/record_file.h"

namespace krt {
namespace {

constexpr const char* kSettingsFile = "datmorse";
constexpr int kRecordLength = 15;
constexpr int kSettingsRecord = 1;
constexpr Field kFrequency{0, 5};
constexpr Field kSpacing{5, 5};
constexpr Field kDuration{10, 5};

RecordFile ReadSettingsFile(Files& files) {
  // When there is nothing to read the record starts out empty, which lets a first save go through
  // the same steps.
  return {kRecordLength, files.Read(kSettingsFile).value_or(Bytes())};
}

int WithinOr(int value, int lowest, int highest, int fallback) {
  return value >= lowest && value <= highest ? value : fallback;
}

}  // namespace

ToneSettings LoadToneSettings(Files& files) {
  using Settings = ToneSettings;
  const Settings defaults;
  try {
    if (!files.Find(kSettingsFile)) files.Patch(kSettingsFile, 0, "");
    const RecordFile file = ReadSettingsFile(files);
    const auto number = [&file](Field field) {
      // A value written by hand may have decimals.
      return RoundedTextNumber(file.GetText(kSettingsRecord, field));
    };
    // Only the spacing is moved to its nearest limit, so 9 becomes 6. A frequency or duration out
    // of range gives way to its default: 9000 becomes 800, not 5000.
    return {WithinOr(number(kFrequency), Settings::kLowestFrequency, Settings::kHighestFrequency,
                     defaults.tone_frequency),
            std::clamp(number(kSpacing), 1, Settings::kWidestSpacing),
            WithinOr(number(kDuration), Settings::kShortestUnit, Settings::kLongestUnit,
                     defaults.duration_unit)};
  } catch (const Fault&) {
    return defaults;
  }
}

void SaveToneSettings(Files& files, const ToneSettings& settings) {
  // Starts from what the file holds, so that only the three fields change.
  RecordFile file = ReadSettingsFile(files);
  file.SetText(kSettingsRecord, kFrequency, NumberText(settings.tone_frequency));
  file.SetText(kSettingsRecord, kSpacing, NumberText(settings.letter_spacing));
  file.SetText(kSettingsRecord, kDuration, NumberText(settings.duration_unit));
  files.Update(kSettingsFile, file.bytes());
}

}  // namespace krt
