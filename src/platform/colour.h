#pragma once

#include <cstdint>

namespace krt {

// One of the 16 text colours on one of the first 8; 16 added to the foreground makes it blink.
struct Colour {
  static constexpr int kBlink = 16;

  std::uint8_t foreground = 7;
  std::uint8_t background = 0;

  constexpr Colour Blinking() const {
    return {static_cast<std::uint8_t>(foreground | kBlink), background};
  }
  // The bright colours cannot be backgrounds: their dim twins stand in.
  constexpr Colour On(Colour paper) const {
    return {foreground, static_cast<std::uint8_t>(paper.foreground % 8)};
  }
  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0};
inline constexpr Colour kBlue{1};
inline constexpr Colour kCyan{3};
inline constexpr Colour kRed{4};
inline constexpr Colour kMagenta{5};
inline constexpr Colour kBrown{6};
inline constexpr Colour kWhite{7};  // Light grey, beside kBrightWhite.
inline constexpr Colour kDarkGrey{8};
inline constexpr Colour kLightBlue{9};
inline constexpr Colour kLightCyan{11};
inline constexpr Colour kLightMagenta{13};
inline constexpr Colour kYellow{14};
inline constexpr Colour kBrightWhite{15};

inline constexpr Colour kBlinkingCyan = kCyan.Blinking();
inline constexpr Colour kBlinkingRed = kRed.Blinking();
inline constexpr Colour kBlinkingWhite = kWhite.Blinking();
inline constexpr Colour kBlinkingYellow = kYellow.Blinking();

}  // namespace krt
