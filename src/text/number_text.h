#pragma once

#include <cstdint>

#include "text/text.h"

namespace krt {

// "12", "-1".
Text Digits(std::int64_t value);

// The form in which every number is stored: " 12", "-1".
Text NumberText(std::int64_t value);

// The number at the start of a text, after any blanks; 0 when there is none. Absurdly long numbers
// stop at nine digits' worth instead of overflowing.
int TextNumber(TextView text);

// The same, rounded to the nearest whole number when decimals follow: "49.5" is 50.
int RoundedTextNumber(TextView text);

// A value too wide for its columns is shown whole, after a "%".
Text RightAligned(std::int64_t value, int width);

// "07".
Text TwoDigits(int value);

}  // namespace krt
