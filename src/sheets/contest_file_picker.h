#pragma once

#include <optional>

#include "contest/contest_list.h"
#include "sheets/loaded_contest.h"
#include "widgets/ui.h"

namespace krt {

struct PickerStyle {
  int upper_area_columns;
  TextView purpose;
  int hints_column;
  TextView arrows_hint;
  TextView keys_hint;
  bool clicks_on_leaving = false;
};

// Lets the operator pick a contest from the grid and loads it. Nothing for ESC or an empty list; a
// log that cannot be read throws a Fault.
std::optional<LoadedContest> ContestFilePicker(const Ui& ui, const PickerStyle& style,
                                               const ContestKind& kind, const ContestNames& names,
                                               TextView first_name);

// Says that the log is longer than what was loaded, and what follows from that.
void CutLogNotice(const Ui& ui, TextView consequence);

}  // namespace krt
