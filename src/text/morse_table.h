#pragma once

#include "text/text.h"

namespace krt {

// Two procedural signs are written with characters of their own.
inline constexpr Character kSignKn = u'*';
inline constexpr Character kSignSk = u'\\';

// The dots and dashes of a capital, a digit or a sign; empty for any other character.
TextView MorseTable(Character c);

}  // namespace krt
