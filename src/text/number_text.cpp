#include "text/number_text.h"

#include <algorithm>
#include <string>

namespace krt {
namespace {

constexpr std::int64_t kLargestNumber = 999'999'999;

}  // namespace

Text Digits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

Text NumberText(std::int64_t value) { return value < 0 ? Digits(value) : u' ' + Digits(value); }

int TextNumber(TextView text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);

  std::int64_t value = 0;
  for (const Character c : text) {
    if (!IsDigit(c)) break;
    value = std::min(value * 10 + (c - u'0'), kLargestNumber);
  }
  return static_cast<int>(negative ? -value : value);
}

Text RightAligned(std::int64_t value, int width) {
  const Text digits = Digits(value);
  return Length(digits) > width ? u'%' + digits : PadLeft(digits, width);
}

Text TwoDigits(int value) { return Right(u'0' + Digits(value), 2); }

}  // namespace krt
