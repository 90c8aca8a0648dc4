#pragma once

#include <optional>

#include "logging/contest_chooser.h"

namespace krt {

// The steps before a contest is open.

// Blanks rows 6 to 8 and runs on into the lower area.
void UpperAreaClear(const Ui& ui, const LoggerRules& rules);

// Clears the work area and prints the title.
void ShowLoggerTitle(const Ui& ui, const LoggerRules& rules);

// The tone between the steps of a start-up.
void StartupClick(const Ui& ui);

// Takes the station data and shows the operator's name.
StationData StationDataLoader(Ui& ui, const StationFile& file);

// The same for a live logger, with its launch test. Nothing when that has refused and said
// farewell.
std::optional<StationData> LoadStationOrRefuse(Ui& ui, const StationFile& file);

// A live logger's way from its loaded station data to an open contest.
std::optional<ChosenContest> ChooseLiveContest(const Ui& ui, const LoggerRules& rules,
                                               const ContestKind& kind, const StationData& station);

}  // namespace krt
