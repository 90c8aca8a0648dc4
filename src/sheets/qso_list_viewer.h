#pragma once

#include "sheets/loaded_contest.h"
#include "widgets/ui.h"

namespace krt {

// Browses and searches the contacts on the sheet screen, until the operator leaves.
void QsoListViewer(const Ui& ui, const LoadedContest& contest);

}  // namespace krt
