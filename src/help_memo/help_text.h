#pragma once

#include <span>

#include "platform/screen.h"

namespace krt {

struct HelpPage {
  int top;
  int left;
  int right;
  std::span<const TextView> lines;

  Box Outline() const { return {top, top + static_cast<int>(lines.size()) + 1, left, right}; }
};

// The description of the suite.
std::span<const HelpPage> HelpPageTable();

// The first of the reminders on good operating, counted from 1.
inline constexpr int kFirstReminderPage = 22;

}  // namespace krt
