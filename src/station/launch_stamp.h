#pragma once

#include "platform/clock.h"
#include "station/station_file.h"

namespace krt {

// A program that hands over leaves its ClockSeconds in the station data, by which the next one
// knows that it was not started by hand.

// What the menu leaves when the suite ends.
inline constexpr int kNoLaunchStamp = 0;

// Throws a Fault.
void WriteLaunchStamp(Files& files, int stamp);

// Whether the stamp is at most ten seconds old. The hour is not counted, so a stamp from later in
// the hour always passes.
bool LaunchStampCheck(const StationFile& file, TimeOfDay now);

}  // namespace krt
