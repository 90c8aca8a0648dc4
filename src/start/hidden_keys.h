#pragma once

#include <optional>

#include "start/start_ui.h"

namespace krt {

// The letters of the main menu: two text files, the show programs and a handful of jokes.
class HiddenKeys {
 public:
  explicit HiddenKeys(StartUi& ui) : ui_(ui) {}

  // Nothing when the key is not one of them.
  std::optional<MenuEntry> Handle(Key key);

  // When the popup on screen is due to go; kNever without one.
  Instant popup_end() const { return popup_end_; }
  void ClearPopup();

  // A menu text as it is to be shown: backwards, after an odd number of R's.
  Text MenuMirror(TextView text) const;

  void CallsignWasDrawn() { callsign_ = Callsign::kInItsBox; }

 private:
  enum class Callsign { kNone, kInItsBox, kFallen, kAskedAbout };

  void FallingCallsign();

  StartUi& ui_;
  Instant popup_end_ = kNever;
  bool mirrored_ = false;
  Callsign callsign_ = Callsign::kNone;
};

}  // namespace krt
