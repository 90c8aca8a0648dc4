#include "text/text.h"

#include <algorithm>

namespace krt {
namespace {

std::size_t Within(TextView text, int count) { return std::clamp(count, 0, Length(text)); }

}  // namespace

Text ToUpper(TextView text) {
  Text upper(text);
  for (Character& c : upper) c = ToUpper(c);
  return upper;
}

Text Repeat(Character c, int count) { return Text(std::max(count, 0), c); }
Text Blanks(int count) { return Repeat(u' ', count); }
Text Dots(int count) { return Repeat(u'.', count); }

Text Left(TextView text, int count) { return Text(text.substr(0, Within(text, count))); }
Text Right(TextView text, int count) { return After(text, Length(text) - count); }
Text After(TextView text, int count) { return Text(text.substr(Within(text, count))); }

Text PadLeft(TextView text, int width) { return Concat(Blanks(width - Length(text)), text); }
Text PadRight(TextView text, int width) { return Concat(text, Blanks(width - Length(text))); }
Text FitTo(TextView text, int width) { return PadRight(Left(text, width), width); }

Text Trim(TextView text) {
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  return TrimRight(text);
}

Text TrimRight(TextView text) {
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return Text(text);
}

Text FirstWord(TextView text) { return Text(text.substr(0, text.find(u' '))); }

}  // namespace krt
