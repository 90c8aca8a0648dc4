#pragma once

#include "sheets/sheet_pages.h"
#include "widgets/ui.h"

namespace krt {

// What the printer's forms keep from one printout to the next.
struct PrintSetUp {
  StationData station;
  ContestData data;
  int category_at_start = station.category;
};

// Lets the operator fill in the contest's data. True when all of it is there and is to be printed;
// false to go back. A category is saved as soon as it is picked.
bool ContestDataForm(const Ui& ui, PrintSetUp& set_up);

}  // namespace krt
