#pragma once

#include <string>
#include <string_view>

namespace krt {

// One Character is one screen cell and one stored byte. It is held as the Unicode form of its code
// page 437 character, so literals stay readable (u"Señal", u'╔') and a UTF-8 std::string, whose
// length is not its width, cannot be passed by mistake.
using Character = char16_t;
using Text = std::u16string;
using TextView = std::u16string_view;

constexpr int Length(TextView text) { return static_cast<int>(text.size()); }
constexpr bool IsDigit(Character c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsCapital(Character c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsLowerCase(Character c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsCapitalOrDigit(Character c) { return IsCapital(c) || IsDigit(c); }
constexpr bool IsControl(Character c) { return c < u' ' || c == 0x7F; }
constexpr bool Contains(TextView text, Character c) { return text.find(c) != TextView::npos; }

// Only a to z change; accented letters stay.
constexpr Character ToUpper(Character c) { return IsLowerCase(c) ? c - u'a' + u'A' : c; }
Text ToUpper(TextView text);

// The character at a position counted from 1, or 0 outside the text.
constexpr Character CharacterAt(TextView text, int position) {
  return position >= 1 && position <= Length(text) ? text[position - 1] : u'\0';
}

// Joins any mix of texts and characters.
template <typename... Pieces>
Text Concat(const Pieces&... pieces) {
  Text text;
  ((text += pieces), ...);
  return text;
}

// In all of these a negative count is 0, and a count past the end of the text stops there.
Text Repeat(Character c, int count);
Text Blanks(int count);
Text Dots(int count);
Text Left(TextView text, int count);
Text Right(TextView text, int count);
Text After(TextView text, int count);

// Padding never cuts; FitTo pads or cuts to exactly `width`.
Text PadLeft(TextView text, int width);
Text PadRight(TextView text, int width);
Text FitTo(TextView text, int width);

Text Trim(TextView text);
Text TrimRight(TextView text);

// The characters before the first blank.
Text FirstWord(TextView text);

}  // namespace krt
