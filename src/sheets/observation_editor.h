#pragma once

#include "sheets/sheet_pages.h"
#include "widgets/ui.h"

namespace krt {

// Asks for the three lines of remarks on the summary page, one after the other.
Observations AskObservations(const Ui& ui);

}  // namespace krt
