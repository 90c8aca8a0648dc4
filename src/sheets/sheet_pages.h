#pragma once

#include <array>

#include "sheets/loaded_contest.h"
#include "station/station_data.h"

namespace krt {

// What the sheet says that the log does not. Dots stand for a value that is still to be given.
struct ContestData {
  Text club = Dots(39);
  Text mode_text = Dots(10);
  Text band = u"80 metros";
  Text contest_date = Dots(35);
  Text antenna = Dots(35);
  Text transceiver = Dots(35);
  Text amplifier = Dots(35);
};

// Everything that goes on the paper.
struct Sheet {
  const StationData& station;
  const ContestData& data;
  const LoadedContest& contest;
};

inline constexpr int kPrintedCallsignLength = 9;
inline Text Call9(const StationData& station) {
  return Left(station.callsign, kPrintedCallsignLength);
}

using Observations = std::array<Text, 3>;

// The pages as the printer's bytes. Only a whole sheet has its pages numbered; in a part of one,
// the operator writes the numbers in.

// A full page is always followed by another, if only for its heading.
int ContactPageCount(const LoadedContest& contest);
Bytes ContactPage(const Sheet& sheet, int page, bool numbered);

// The summary page comes in two halves, since the observations are typed while it is in the
// printer.
Bytes SummaryPageTop(const Sheet& sheet);
Bytes SummaryPageBottom(const Sheet& sheet, const Observations& observations, int page,
                        bool numbered);

}  // namespace krt
