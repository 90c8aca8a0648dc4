#pragma once

#include "sheets/sheet_pages.h"
#include "widgets/printer_output.h"

namespace krt {

inline constexpr FaultBox kPrinterFaultBox{kPrinterFrame, 11};

// Offers the whole sheet or a part of it and prints that. Returns true when the whole sheet has
// been printed to its end. `page` counts the pages since the contacts were last begun.
bool PrintMenu(const Ui& ui, const Sheet& sheet, int& page);

}  // namespace krt
