#pragma once

#include "platform/files.h"

namespace krt {

struct ToneSettings {
  static constexpr int kLowestFrequency = 100;
  static constexpr int kHighestFrequency = 5000;
  static constexpr int kWidestSpacing = 6;
  static constexpr int kShortestUnit = 50;
  static constexpr int kLongestUnit = 150;

  int tone_frequency = 800;
  int letter_spacing = 1;
  int duration_unit = 80;  // A dit lasts a hundredth of it, in clock ticks.
};

// A value that is missing, unreadable or out of range gives its default or its nearest limit.
ToneSettings LoadToneSettings(Files& files);

// Throws a Fault.
void SaveToneSettings(Files& files, const ToneSettings& settings);

}  // namespace krt
