#include "text/number_text.h"

#include <algorithm>
#include <string>

namespace krt {
namespace {

constexpr std::int64_t kLargestNumber = 999'999'999;

struct LeadingNumber {
  bool negative = false;
  std::int64_t value = 0;
  TextView rest;  // What follows its digits.
};

LeadingNumber ReadLeadingNumber(TextView text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  LeadingNumber number{.negative = text.starts_with(u'-')};
  if (number.negative || text.starts_with(u'+')) text.remove_prefix(1);
  while (!text.empty() && IsDigit(text.front())) {
    number.value = std::min(number.value * 10 + (text.front() - u'0'), kLargestNumber);
    text.remove_prefix(1);
  }
  number.rest = text;
  return number;
}

int Signed(const LeadingNumber& number) {
  return static_cast<int>(number.negative ? -number.value : number.value);
}

}  // namespace

Text Digits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

Text NumberText(std::int64_t value) { return value < 0 ? Digits(value) : u' ' + Digits(value); }

int TextNumber(TextView text) { return Signed(ReadLeadingNumber(text)); }

int RoundedTextNumber(TextView text) {
  LeadingNumber number = ReadLeadingNumber(text);
  const TextView rest = number.rest;
  if (rest.size() >= 2 && rest[0] == u'.' && rest[1] >= u'5' && IsDigit(rest[1])) ++number.value;
  return Signed(number);
}

Text RightAligned(std::int64_t value, int width) {
  const Text digits = Digits(value);
  return Length(digits) > width ? u'%' + digits : PadLeft(digits, width);
}

Text TwoDigits(int value) { return Right(u'0' + Digits(value), 2); }

}  // namespace krt
