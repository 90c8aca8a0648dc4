#include "logging/logger_exit.h"

#include "widgets/hand_back.h"

namespace krt {

bool LoggerExit(Logger& logger) {
  const StationData& station = logger.station;
  try {
    logger.log.SaveWithIdentity(
        {station.ZoneBonusPct(), station.category, station.own_area, station.callsign},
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
