#include "keyer/keyer_speed.h"

#include <cmath>

#include "keyer/keyer_screen.h"
#include "platform/timing_passes.h"
#include "text/number_text.h"

namespace krt {
namespace {

constexpr Duration kCalibrationLength = 5s;
constexpr double kPassesAtFactorOne = 18'500;

// The word PARIS with its blank lasts 19.48 base delays; this makes that a minute at one word a
// minute.
constexpr double kBaseDelayAtOneWord = 11'400;

constexpr int kFastestSpeed = 65;

}  // namespace

double SpeedCalibration(const Machine& machine) {
  TimingPasses passes(machine);
  // By the passes' own schedule, so that a busy or suspended machine does not skew the count.
  while (passes.count() * TimingPasses::kPassLength < kCalibrationLength) {
    passes.RunTo(passes.count() + 1);
  }
  return passes.count() / kPassesAtFactorOne;
}

MorseTiming KeyerSpeed::Timing() const {
  const double base_delay = kBaseDelayAtOneWord * loop_factor_ / words_per_minute_;
  const auto passes = [](double limit) { return static_cast<int>(std::ceil(limit)); };
  return {.dash = passes(base_delay * 1.07),
          .dot = passes(base_delay / 3),
          .element_gap = passes(base_delay / 3),
          .character_gap = passes(base_delay * 1.2)};
}

void KeyerSpeed::Show(Screen& screen) const {
  screen.Print(kModePlace, kBrightWhite, u"CW           ");
  screen.Print(kKeyerStatusPlace, kCyan, u"V= " + RightAligned(words_per_minute_, 2));
}

void KeyerSpeed::SpeedKeys(Screen& screen, Key key) {
  if (key == Key::kAltF10) {
    words_per_minute_ = words_per_minute_ == kFastestSpeed ? 1 : words_per_minute_ + 1;
  } else if (key == Key::kAltF9) {
    words_per_minute_ = words_per_minute_ == 1 ? kFastestSpeed : words_per_minute_ - 1;
  } else {
    return;
  }
  Show(screen);
}

}  // namespace krt
