#pragma once

#include "start/start_ui.h"

namespace krt {

void RenameContest(StartUi& ui);
void DeleteContest(StartUi& ui);

// Every log of one kind, also those that the grid has no room for.
void DeleteAllContests(StartUi& ui);

}  // namespace krt
