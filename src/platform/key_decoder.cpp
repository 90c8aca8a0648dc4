/*
 * Splits a terminal's byte stream into keys. Feed adds the new bytes to those left over and calls
 * FirstKey until it returns nothing, removing the bytes of each key as it goes. What then remains
 * is the start of an unfinished key, and the deadline settles it if no more bytes come. The caller
 * therefore has to call Feed again, if only with no bytes, once the deadline has passed.
 */
#include "platform/key_decoder.h"

#include <optional>

#include "text/number_text.h"

namespace krt {
namespace {

constexpr char kEsc = '\033';
constexpr Duration kLoneEscapeWait = 15ms;
constexpr Duration kBrokenSequenceWait = 250ms;  // A slow link may split a sequence.

// The modifier numbers of an escape sequence.
constexpr int kPlain = 1;
constexpr int kShift = 2;
constexpr int kAlt = 3;
// The lock keys add to the modifier number: Shift with Num Lock arrives as 2 + 128 = 130, and
// clearing both bits gives 2 again.
constexpr int kNumLockAndCapsLock = 128 | 64;

struct KeyName {
  BytesView name;  // A sequence's final letter, or its number before a "~".
  Key key;
};

constexpr KeyName kKeyNames[] = {
    {"A", Key::kUp},
    {"B", Key::kDown},
    {"C", Key::kRight},
    {"D", Key::kLeft},
    {"H", Key::kHome},
    {"F", Key::kEnd},
    {"P", Key::kF1},
    {"Q", Key::kF2},
    {"R", Key::kF3},
    {"S", Key::kF4},
    {"1", Key::kHome},
    {"2", Key::kInsert},
    {"3", Key::kDelete},
    {"4", Key::kEnd},
    {"5", Key::kPageUp},
    {"6", Key::kPageDown},
    {"7", Key::kHome},
    {"8", Key::kEnd},
    {"11", Key::kF1},
    {"12", Key::kF2},
    {"13", Key::kF3},
    {"14", Key::kF4},
    {"15", Key::kF5},
    {"17", Key::kF6},
    {"18", Key::kF7},
    {"19", Key::kF8},
    {"20", Key::kF9},
    {"21", Key::kF10},
    {"23", Key::kF11},
    {"24", Key::kF12},
    // The Linux console has numbers of its own for the shifted keys.
    {"25", Key::kShiftF1},
    {"26", Key::kShiftF2},
    {"28", Key::kShiftF3},
    {"29", Key::kShiftF4},
    {"31", Key::kShiftF5},
    {"32", Key::kShiftF6},
    {"33", Key::kShiftF7},
    {"34", Key::kShiftF8},
};

// With Alt, the scan codes run along the rows of the keyboard.
struct KeyRow {
  BytesView keys;
  int first_scan_code;
};
constexpr KeyRow kAltRows[] = {
    {"1234567890", 120}, {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};

struct DecodedKey {
  Key key;
  std::size_t length;
};

Key Offset(Key first, int count) { return static_cast<Key>(static_cast<int>(first) + count); }

Key WithModifier(Key key, int modifier) {
  modifier &= ~kNumLockAndCapsLock;
  if (modifier <= kPlain) return key;
  // Only F1 to F10 have modified forms here, found by their distance from F1: F3 is 2 on, so Shift
  // makes it kShiftF1 + 2, which is kShiftF3.
  if (key < Key::kF1 || key > Key::kF10) return Key::kUnknown;
  const int index = static_cast<int>(key) - static_cast<int>(Key::kF1);
  if (modifier == kShift) return Offset(Key::kShiftF1, index);
  return modifier == kAlt ? Offset(Key::kAltF1, index) : Key::kUnknown;
}

Key NamedKey(BytesView name, BytesView modifier) {
  for (const KeyName& known : kKeyNames) {
    if (known.name == name) return WithModifier(known.key, TextNumber(Decode(modifier)));
  }
  return Key::kUnknown;
}

// What follows "ESC [" or "ESC O". Before a letter the modifier may stand alone ("2P") or after
// a 1.
Key SequenceKey(BytesView parameters, BytesView final_byte) {
  if (parameters.find_first_not_of("0123456789;") != BytesView::npos) return Key::kUnknown;
  const std::size_t semicolon = parameters.find(';');
  const bool has_two = semicolon != BytesView::npos;
  const BytesView first = parameters.substr(0, semicolon);
  const BytesView second = has_two ? parameters.substr(semicolon + 1) : "";
  // Before a "~" the first number names the key and the second is the modifier: "15;2" is
  // Shift+F5. Otherwise the letter names the key: "1;3" before "P" is Alt+F1, and "2" before "P"
  // is Shift+F1.
  if (final_byte == "~") return NamedKey(first, second);
  if (has_two && first != "1") return Key::kUnknown;
  return NamedKey(final_byte, has_two ? second : first);
}

std::optional<DecodedKey> FirstSequence(BytesView bytes) {
  if (bytes.starts_with("\033OM")) return DecodedKey{Key::kEnter, 3};  // On the keypad.
  // Handled apart because the loop below would take the second "[" as a final byte and leave the
  // letter to be read as a typed key.
  if (bytes.starts_with("\033[[")) {  // F1 to F5 of the Linux console.
    if (bytes.size() < 4) return std::nullopt;
    const bool known = bytes[3] >= 'A' && bytes[3] <= 'E';
    return DecodedKey{known ? Offset(Key::kF1, bytes[3] - 'A') : Key::kUnknown, 4};
  }
  // Bytes from space to "?" are skipped as parameters, and the first one beyond them, up to "~",
  // ends the sequence. In ESC [ 1 5 ~ the loop stops at index 4, so the parameters are the two
  // bytes from index 2 and the length is 5.
  for (std::size_t end = 2; end < bytes.size(); ++end) {
    const char byte = bytes[end];
    if (byte >= ' ' && byte <= '?') continue;
    // The length leaves out the byte that broke in, so that it is decoded next as the start of
    // another key.
    if (byte < ' ' || byte > '~')
      return DecodedKey{Key::kUnknown, end};  // Broken off by another key.
    return DecodedKey{SequenceKey(bytes.substr(2, end - 2), bytes.substr(end, 1)), end + 1};
  }
  return std::nullopt;
}

std::optional<DecodedKey> FirstCharacter(BytesView bytes) {
  if (bytes.front() == '\x7F') return DecodedKey{Key::kBackspace, 1};
  if (bytes.front() == '\n') return DecodedKey{Key::kEnter, 1};

  const Utf8Character first = FirstUtf8Character(bytes);
  if (first.status == Utf8Character::Status::kIncomplete) return std::nullopt;
  if (first.status == Utf8Character::Status::kInvalid) return DecodedKey{Key::kUnknown, 1};
  const std::optional<Character> c = FromUnicode(first.code_point);
  return DecodedKey{c ? KeyOf(*c) : Key::kUnknown, static_cast<std::size_t>(first.length)};
}

Key AltKey(Character c) {
  for (const KeyRow& row : kAltRows) {
    // For "b" the index in the bottom row is 4, and 44 + 4 = 48 is the scan code of kAltB.
    const std::size_t index = row.keys.find(static_cast<char>(ToByte(ToUpper(c))));
    if (index != BytesView::npos) return ExtendedKey(row.first_scan_code + static_cast<int>(index));
  }
  return Key::kUnknown;
}

// Nothing while more bytes may belong to it.
std::optional<DecodedKey> FirstKey(BytesView bytes) {
  if (bytes.front() != kEsc) return FirstCharacter(bytes);
  if (bytes.size() == 1) return std::nullopt;
  if (bytes[1] == '[' || bytes[1] == 'O') return FirstSequence(bytes);
  // A control character does not combine with Alt, so ESC stands as a key and the character stays
  // for the next round.
  if (FromByte(bytes[1]) < u' ') return DecodedKey{Key::kEscape, 1};

  const std::optional<DecodedKey> with_alt = FirstCharacter(bytes.substr(1));
  if (!with_alt) return std::nullopt;
  return DecodedKey{AltKey(CharacterOf(with_alt->key)), with_alt->length + 1};
}

}  // namespace

void KeyDecoder::Feed(BytesView bytes, Instant now, std::deque<Key>& keys) {
  pending_ += bytes;
  while (!pending_.empty()) {
    const std::optional<DecodedKey> first = FirstKey(pending_);
    if (!first) break;
    keys.push_back(first->key);
    pending_.erase(0, first->length);
  }

  const bool lone_escape = pending_.size() == 1 && pending_.front() == kEsc;
  // Only new bytes renew the wait. An empty feed has to leave the deadline alone, or it would
  // never pass.
  if (!bytes.empty()) deadline_ = now + (lone_escape ? kLoneEscapeWait : kBrokenSequenceWait);
  if (now >= deadline_) {
    keys.push_back(lone_escape ? Key::kEscape : Key::kUnknown);
    pending_.clear();
  }
  // With nothing pending, a deadline left standing would make a later empty feed add a stray
  // kUnknown.
  if (pending_.empty()) deadline_ = kNever;
}

}  // namespace krt
