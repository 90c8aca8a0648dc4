#pragma once

#include "contest/callsign_check.h"
#include "widgets/ui.h"

namespace krt {

// Goes with a callsign's warning text where it is shown.
inline constexpr Tone kCallsignWarningTone = Buzz(5);

// What a check sounds wherever it runs: for a strange character, and for a country not in the list.
inline void SoundCallsignCheck(const Ui& ui, const CallsignVerdict& verdict) {
  if (verdict.has_strange_character) ui.ErrorTone();
  if (verdict.area == kUnlistedCountry) {
    for (const double hertz : {50, 700, 50}) ui.speaker.Play({hertz, 2});
  }
}

}  // namespace krt
