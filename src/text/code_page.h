#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace krt {

// What files and devices hold.
using Bytes = std::string;
using BytesView = std::string_view;

// Code page 437. Every byte is a character, so decoding and encoding again changes nothing; a
// character that the code page lacks is stored as "?".
Character FromByte(std::uint8_t byte);
std::uint8_t ToByte(Character c);
Text Decode(BytesView bytes);
Bytes Encode(TextView text);

// The code page's form of a Unicode character. It has no Á, Í, Ó or Ú: they lose their accent.
std::optional<Character> FromUnicode(char32_t code_point);

// The first character of a UTF-8 text.
struct Utf8Character {
  enum class Status { kValid, kIncomplete, kInvalid };
  Status status;
  int length = 1;
  char32_t code_point = 0;
};
Utf8Character FirstUtf8Character(BytesView bytes);

// Nothing when the bytes are not valid UTF-8.
std::optional<Text> FromUtf8(BytesView bytes);
std::string ToUtf8(TextView text);

// The lines of a text file, old or new: UTF-8 when it is valid, else code page 437; either line
// end.
std::vector<Text> TextFileLines(BytesView bytes);

}  // namespace krt
