#include "logging/logger_exit.h"

#include <cstdint>
#include <utility>

#include "text/number_text.h"
#include "widgets/hand_back.h"

namespace krt {
namespace {

// The binary form holds the nearest whole number to what the station was given, whatever it is, as
// long as two bytes can hold it. The phone logger's holds the percentage that its score counts.
int SavedZoneBonus(const StationData& station, InfoForm form) {
  if (form != InfoForm::kBinaryBonus) return station.ZoneBonusPct();
  const int bonus = RoundedTextNumber(station.zone_bonus_text);
  return std::in_range<std::int16_t>(bonus) ? bonus : 0;
}

}  // namespace

bool LoggerExit(Logger& logger) {
  const StationData& station = logger.station;
  try {
    logger.log.SaveWithIdentity(
        {SavedZoneBonus(station, logger.rules.info_form), station.category, station.own_area,
         station.callsign},
        logger.rules.info_form,
        {station.operator_name, station.address, station.postcode_town, station.province});
  } catch (const Fault& fault) {
    if (!logger.was_warned_of_loss) {
      logger.was_warned_of_loss = true;
      logger.messages.AlarmNotSaved(fault, u"ALT X sale igual");
      return false;
    }
  }
  logger.ui.screen.Clear();
  return true;
}

Program ExitTail(const Ui& ui, const StationData& station) {
  return HandBack(ui, kCyan, station.FirstName() + u", ya VAAAA !!!!");
}

}  // namespace krt
