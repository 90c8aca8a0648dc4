#pragma once

#include "widgets/ui.h"

namespace krt {

// Asks for the printer to be made ready and prints all the help pages.
void HelpPrintout(const Ui& ui);

}  // namespace krt
