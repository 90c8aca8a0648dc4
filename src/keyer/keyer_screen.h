#pragma once

#include "logging/score_panel.h"

namespace krt {

// The keyer's places on the logging screen. Its boxes lie over the log window, which comes back at
// its next redraw.

// The speed, or the word for keyboard sending.
inline constexpr Position kKeyerStatusPlace = kModePlace.Right(5);
inline constexpr int kKeyerStatusWidth = 7;

inline constexpr Box kSendingBox{14, 17, 23, 58};
inline constexpr Box kEditorBox{14, 20, 23, 58};

// Inside either box.
inline constexpr Position kKeyerCaptionPlace{15, 25};
inline constexpr Position kKeyerTextPlace{16, 25};

inline void BlankKeyerStatus(Screen& screen) { screen.Blank(kKeyerStatusPlace, kKeyerStatusWidth); }
inline void BlankKeyerBox(Screen& screen, Box box) {
  BlankContactRows(screen, box.top, box.bottom);
}

}  // namespace krt
