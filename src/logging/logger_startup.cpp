/*
 * Takes a logger from its launch to an open contest. LoadStationOrRefuse comes first, and its
 * station data is then handed to ChooseLiveContest; an empty result from the former means the
 * launch was refused. The remaining functions are the screen and sound steps these two share with
 * other loggers.
 */
#include "logging/logger_startup.h"

#include "logging/logger_exit.h"
#include "station/launch_stamp.h"
#include "widgets/hand_back.h"
#include "widgets/slow_print.h"
#include "widgets/title_screen.h"
#include "widgets/use_station_data.h"

namespace krt {

void UpperAreaClear(const Ui& ui, const LoggerRules& rules) {
  WorkAreaClear(ui, rules.upper_area_columns, rules.lower_area_columns);
}

void ShowLoggerTitle(const Ui& ui, const LoggerRules& rules) {
  UpperAreaClear(ui, rules);
  SlowPrint(ui, kTitlePlace, kYellow, rules.title);
}

void StartupClick(const Ui& ui) { ui.Click(kConfirmClick, 3); }

StationData StationDataLoader(Ui& ui, const StationFile& file) {
  StationData station = UseStationData(ui, file);
  ui.screen.Print(kNamePlace, kWhite, NameLine(station.operator_name));
  return station;
}

std::optional<StationData> LoadStationOrRefuse(Ui& ui, const StationFile& file) {
  StationData station = StationDataLoader(ui, file);
  // The data is loaded before the stamp is tested because the farewell below needs the operator's
  // name.
  if (LaunchStampCheck(file, ui.clock.Time())) return station;
  ShowLaunchRefusal(ui, kYellow, kRunTheMenu);
  // The program that ExitTail returns is dropped here, so the caller has to end on the empty
  // result.
  ExitTail(ui, station);
  return std::nullopt;
}

std::optional<ChosenContest> ChooseLiveContest(const Ui& ui, const LoggerRules& rules,
                                               const ContestKind& kind,
                                               const StationData& station) {
  StartupClick(ui);
  LowerAreaClear(ui, rules.lower_area_columns);
  StartupClick(ui);
  UpperAreaClear(ui, rules);
  return ContestChooser(ui, rules, kind, station);
}

}  // namespace krt
