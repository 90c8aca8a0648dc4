#pragma once

#include <array>
#include <map>

#include "morse_trainer/practice_data.h"
#include "morse_trainer/tone_settings.h"
#include "station/station_data.h"
#include "widgets/ui.h"

namespace krt {

// The drills that ask a missed item again. The letters alone and all the signs are one reception
// drill, with one sign asked last.
enum class Drill { kReceivingSigns, kAbbreviations, kSendingSigns, kSendingAbbreviations };

// What every exercise works with.
struct Trainer : Ui {
  using Ui::Ui;

  StationData station;
  Text first_name;
  ToneSettings settings;
  PracticeData practice;

  // How often each item number has been drawn since the menu was last entered.
  std::array<int, 241> usage_count{};

  // The last item was missed. The mark outlives its drill, and is taken by the next one that draws.
  bool repeat_mark = false;
  std::map<Drill, int> last_asked;

  int help_level = 0;
};

}  // namespace krt
