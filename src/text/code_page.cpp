#include "text/code_page.h"

#include <algorithm>
#include <bit>

namespace krt {
namespace {

constexpr int kFirstHighByte = 0x80;
constexpr TextView kHighCharacters =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kHighCharacters.size() == 128);

constexpr TextView kMissingCapitals = u"ÁÍÓÚ";
constexpr TextView kPlainCapitals = u"AIOU";

constexpr BytesView kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfFileMark = '\x1A';  // Old editors close a text file with it.

void AppendUtf8(std::string& utf8, Character c) {
  const auto append = [&utf8](int byte) { utf8 += static_cast<char>(byte); };
  if (c < 0x80) return append(c);
  if (c < 0x800) {
    append(0xC0 | c >> 6);
  } else {
    append(0xE0 | c >> 12);
    append(0x80 | (c >> 6 & 0x3F));
  }
  append(0x80 | (c & 0x3F));
}

}  // namespace

Character FromByte(std::uint8_t byte) {
  return byte < kFirstHighByte ? byte : kHighCharacters[byte - kFirstHighByte];
}

std::uint8_t ToByte(Character c) {
  if (c < kFirstHighByte) return static_cast<std::uint8_t>(c);
  const std::size_t index = kHighCharacters.find(c);
  return index == TextView::npos ? '?' : static_cast<std::uint8_t>(kFirstHighByte + index);
}

Text Decode(BytesView bytes) {
  Text text;
  for (const char byte : bytes) text += FromByte(static_cast<std::uint8_t>(byte));
  return text;
}

Bytes Encode(TextView text) {
  Bytes bytes;
  for (const Character c : text) bytes += static_cast<char>(ToByte(c));
  return bytes;
}

std::optional<Character> FromUnicode(char32_t code_point) {
  if (code_point > 0xFFFF) return std::nullopt;
  const auto c = static_cast<Character>(code_point);
  if (c < kFirstHighByte || Contains(kHighCharacters, c)) return c;
  if (Contains(kMissingCapitals, c)) return kPlainCapitals[kMissingCapitals.find(c)];
  return std::nullopt;
}

Utf8Character FirstUtf8Character(BytesView bytes) {
  using Status = Utf8Character::Status;
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  const int length = std::countl_one(lead);
  if (length == 0) return {Status::kValid, 1, lead};
  if (length == 1 || length > 4) return {Status::kInvalid};

  char32_t code_point = lead & 0xFF >> length;
  for (int i = 1; i < length; ++i) {
    if (i == std::ssize(bytes)) return {Status::kIncomplete};
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (std::countl_one(byte) != 1) return {Status::kInvalid};
    code_point = code_point << 6 | (byte & 0x3F);
  }
  if (code_point < 0x80) return {Status::kInvalid};  // A control code in disguise.
  return {Status::kValid, length, code_point};
}

std::optional<Text> FromUtf8(BytesView bytes) {
  Text text;
  while (!bytes.empty()) {
    const Utf8Character first = FirstUtf8Character(bytes);
    if (first.status != Utf8Character::Status::kValid) return std::nullopt;
    text += FromUnicode(first.code_point).value_or(u'?');
    bytes.remove_prefix(first.length);
  }
  return text;
}

std::string ToUtf8(TextView text) {
  std::string utf8;
  for (const Character c : text) AppendUtf8(utf8, c);
  return utf8;
}

std::vector<Text> TextFileLines(BytesView bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  bytes = bytes.substr(0, bytes.find(kEndOfFileMark));
  const Text text = FromUtf8(bytes).value_or(Decode(bytes));

  std::vector<Text> lines;
  for (TextView rest = text; !rest.empty();) {
    TextView line = rest.substr(0, rest.find(u'\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace krt
