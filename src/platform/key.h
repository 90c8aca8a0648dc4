#pragma once

#include <cstdint>

#include "text/code_page.h"

namespace krt {

// A key is a character, by its code page 437 code, or an extended key, by its scan code.
inline constexpr int kExtendedKey = 0x100;

enum class Key : std::uint16_t {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,

  kUnknown = kExtendedKey,
  kAltI = kExtendedKey + 23,
  kAltK = kExtendedKey + 37,
  kAltX = kExtendedKey + 45,
  kAltB = kExtendedKey + 48,
  kF1 = kExtendedKey + 59,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kHome = kExtendedKey + 71,
  kUp = kExtendedKey + 72,
  kPageUp = kExtendedKey + 73,
  kLeft = kExtendedKey + 75,
  kRight = kExtendedKey + 77,
  kEnd = kExtendedKey + 79,
  kDown = kExtendedKey + 80,
  kPageDown = kExtendedKey + 81,
  kInsert = kExtendedKey + 82,
  kDelete = kExtendedKey + 83,
  kShiftF1 = kExtendedKey + 84,
  kShiftF2,
  kShiftF3,
  kShiftF4,
  kShiftF5,
  kShiftF6,
  kShiftF7,
  kShiftF8,
  kShiftF9,
  kAltF1 = kExtendedKey + 104,
  kAltF9 = kExtendedKey + 112,
  kAltF10 = kExtendedKey + 113,
  kAlt0 = kExtendedKey + 129,
  kF11 = kExtendedKey + 133,
  kF12 = kExtendedKey + 134,
};

constexpr bool IsExtended(Key key) { return static_cast<int>(key) >= kExtendedKey; }
constexpr Key ExtendedKey(int scan_code) { return static_cast<Key>(kExtendedKey + scan_code); }
inline Key KeyOf(Character c) { return static_cast<Key>(ToByte(c)); }

// The character typed; 0 for an extended key.
inline Character CharacterOf(Key key) {
  return IsExtended(key) ? u'\0' : FromByte(static_cast<std::uint8_t>(key));
}

// The value of a digit key; 0 for any other key.
inline int DigitOf(Key key) { return IsDigit(CharacterOf(key)) ? CharacterOf(key) - u'0' : 0; }

// Some screens go by a key's code alone, so that Up and "H" (both 72) are one key to them.
constexpr Key AsExtended(Key key) { return ExtendedKey(static_cast<std::uint8_t>(key)); }
constexpr Key AsCharacter(Key key) { return static_cast<Key>(static_cast<std::uint8_t>(key)); }

}  // namespace krt
