/*
 * Turns a typed call into a CallsignVerdict: the trimmed capitals, the place of the digit, the
 * area that decides the multipliers, and a warning. CallsignCheck first tests length and
 * characters, then the call is split into prefix and suffix at a slash or at the digit. An
 * Argentine prefix leads to a search for the province by suffix letter, any other prefix to a
 * lookup by country. The verdict is passed down by reference and filled in on the way; an area
 * that is not set stays kNoArea.
 */
#include "contest/callsign_check.h"

#include <algorithm>

namespace krt {
namespace {

constexpr TextView kSecondDigitWarning = u" más de 1 Nro. ?";
constexpr TextView kLowPowerSuffix = u"QRP";

struct LetterRange {
  TextView first;
  TextView last;
  AreaNumber area;

  // Texts compare character by character and both ends belong to the range: GM lies between GA and
  // GO, while a lone G sorts before GA.
  bool Holds(TextView letters) const { return letters >= first && letters <= last; }
};

// The ranges must not overlap: ProvinceBySuffix runs through the whole table, so a later match
// would win.
constexpr LetterRange kProvinces[] = {
    {u"GA", u"GO", 4}, {u"GP", u"GZ", 5}, {u"XA", u"XO", 22}, {u"XP", u"XZ", 23}, {u"A", u"C", 1},
    {u"D", u"E", 2},   {u"F", u"F", 3},   {u"H", u"H", 6},    {u"I", u"I", 7},    {u"J", u"J", 8},
    {u"K", u"K", 9},   {u"L", u"L", 10},  {u"M", u"M", 11},   {u"N", u"N", 12},   {u"O", u"O", 13},
    {u"P", u"P", 14},  {u"Q", u"Q", 15},  {u"R", u"R", 16},   {u"S", u"S", 17},   {u"T", u"T", 18},
    {u"U", u"U", 19},  {u"V", u"V", 20},  {u"W", u"W", 21},   {u"Y", u"Y", 24},   {u"Z", u"Z", 25},
};

struct Country {
  TextView prefixes;
  AreaNumber area;
};

constexpr TextView kArgentinePrefixes = u"LU LW AZ AY LT LS";
constexpr Country kCountries[] = {
    {u"PP PR PS PT PU PW PY ZV ZW", 26},
    {u"CA CB CC CD CE XR XQ", 27},
    {u"CX CV CW", 28},
    {u"ZP", 29},
    {u"CP", 30},
    {u"OA", 31},
    {u"HC", 32},
    {u"HK", 33},
    {u"YV", 34},
    {u"VK", 36},
    {u"ZL ZM", 37},
    {u"K A W N", 38},
    {u"XA XI XE", 39},
    {u"EM", 40},
};
constexpr Country kRestOfVenezuela{u"YW YX YY", 34};
constexpr Country kSouthAtlanticIslands{u"VP", 35};  // Only with the digit 8.

// The blanks around both texts let only whole words match: U is not found in "LU LW". An empty
// prefix becomes two blanks in a row, which the single-spaced lists do not contain.
bool IsAmong(TextView prefix, TextView prefixes) {
  return Concat(u' ', prefixes, u' ').find(Concat(u' ', prefix, u' ')) != Text::npos;
}

// Positions count from 1.
struct CallParts {
  int first_slash;   // One past the end when there is none.
  int second_slash;  // The last position when there is none.
  Text call_prefix;
  Text call_suffix;

  // As in LU/CX1AA/V: a visitor, with the province after a second slash.
  bool HasPrefixInFront() const { return first_slash == 2 || first_slash == 3; }
};

// The first digit decides: 3 for LU4AA, 2 for K1ABC, 1 for 4X1AB.
int DigitPosition(TextView call) {
  for (int position = 1; position <= 3; ++position) {
    if (IsDigit(CharacterAt(call, position))) return position;
  }
  return 0;
}

int SlashAfter(TextView call, int position, int otherwise) {
  // A position counted from 1 is also the index of the character after it, so the search begins
  // just past the slash already found.
  const std::size_t index = call.find(u'/', position);
  return index == TextView::npos ? otherwise : static_cast<int>(index) + 1;
}

CallParts Split(TextView call, int digit_position) {
  CallParts parts;
  parts.first_slash = SlashAfter(call, 0, Length(call) + 1);
  parts.second_slash = SlashAfter(call, parts.first_slash, Length(call));
  // A slash in place 2 or 3 outranks the digit: LU/CX1AA/V gives LU and CX1AA/V, while LU4AA gives
  // LU and AA. With neither, the third character is the divider and belongs to no part.
  const int divider = parts.HasPrefixInFront() ? parts.first_slash
                      : digit_position > 0     ? digit_position
                                               : 3;
  parts.call_prefix = Left(call, divider - 1);
  parts.call_suffix = After(call, divider);
  return parts;
}

// With digit_position 0 this looks at the first character, which then cannot be a digit.
bool HasSecondDigit(const CallsignVerdict& verdict) {
  return IsDigit(CharacterAt(verdict.call_text, verdict.digit_position + 1));
}

AreaNumber CountryByPrefix(TextView prefix, Character digit, const CallsignRules& rules) {
  for (const Country& country : kCountries) {
    if (IsAmong(prefix, country.prefixes)) return country.area;
  }
  if (rules.knows_all_venezuelan_prefixes && IsAmong(prefix, kRestOfVenezuela.prefixes)) {
    return kRestOfVenezuela.area;
  }
  if (prefix == kSouthAtlanticIslands.prefixes && digit == u'8') return kSouthAtlanticIslands.area;
  return kUnlistedCountry;
}

void ProvinceBySuffix(TextView suffix, const CallsignRules& rules, CallsignVerdict& verdict) {
  const bool skip = rules.skips_suffix_digit && IsDigit(CharacterAt(suffix, 1));
  const Text letters = After(suffix, skip ? 1 : 0);

  // G and X are each shared by two provinces, told apart by the next letter.
  const bool shared_letter = letters.starts_with(u'G') || letters.starts_with(u'X');
  if (shared_letter && Length(suffix) == 1) verdict.warning_text = Concat(suffix, u" que mas ?");

  // GP gives area 5. A lone G or X fits no range, and the area stays kNoArea.
  const Text suffix_letter = Left(letters, shared_letter ? 2 : 1);
  for (const LetterRange& province : kProvinces) {
    if (province.Holds(suffix_letter)) verdict.area = province.area;
  }
}

// A later warning replaces an earlier one.
void CheckArgentineCall(const CallParts& parts, const CallsignRules& rules,
                        CallsignVerdict& verdict) {
  const TextView call = verdict.call_text;
  const Text after_slash = After(call, parts.first_slash);
  Text suffix = parts.call_suffix;

  if (HasSecondDigit(verdict)) verdict.warning_text = kSecondDigitWarning;
  // LU4AA/V counts for V, area 20, instead of A. QRP names no province, so LU4AA/QRP keeps its own
  // A, area 1.
  if (parts.first_slash >= 4 && !after_slash.empty() && after_slash != kLowPowerSuffix) {
    suffix = after_slash;
  }
  if (parts.first_slash == 4 && Length(call) <= 5) verdict.warning_text = u" QRA ??? ";
  if (parts.HasPrefixInFront()) {
    // There is no second slash, or nothing follows it. Returning here leaves the area at kNoArea.
    if (parts.second_slash == Length(call)) {
      verdict.warning_text = u" prov. ?";
      return;
    }
    suffix = After(call, parts.second_slash);
  }
  if (Length(suffix) > 3)
    verdict.warning_text = after_slash == kLowPowerSuffix ? u"" : u" suf. largo";
  if (suffix.empty()) verdict.warning_text = u" sufijo ?";
  ProvinceBySuffix(suffix, rules, verdict);
}

void CheckWellFormedCall(const CallsignRules& rules, CallsignVerdict& verdict) {
  const TextView call = verdict.call_text;
  verdict.digit_position = DigitPosition(call);
  // Leaving before an area is set turns the warning into a refusal.
  if (rules.refuses_second_digit && HasSecondDigit(verdict)) {
    verdict.warning_text = kSecondDigitWarning;
    return;
  }

  const CallParts parts = Split(call, verdict.digit_position);
  if (call.ends_with(u'/')) verdict.warning_text = u" / qué ?";
  if (IsAmong(parts.call_prefix, kArgentinePrefixes))
    return CheckArgentineCall(parts, rules, verdict);

  verdict.area =
      CountryByPrefix(parts.call_prefix, CharacterAt(call, verdict.digit_position), rules);
  if (verdict.area == kUnlistedCountry) verdict.warning_text = u" DXCC ??? ";
}

}  // namespace

CallsignVerdict CallsignCheck(TextView typed, const CallsignRules& rules) {
  CallsignVerdict verdict{.call_text = ToUpper(Trim(typed))};
  const Text& call = verdict.call_text;
  if (Length(typed) > kLongestCallsign) {
    verdict.warning_text = u" max.=21 Díg.";
  } else if (Length(typed) <= 3) {
    verdict.warning_text = u" QRA corto";
  } else if (!std::all_of(call.begin(), call.end(), IsCallsignCharacter)) {
    verdict.warning_text = u" signos ?";
    verdict.has_strange_character = true;
  } else {
    CheckWellFormedCall(rules, verdict);
  }
  return verdict;
}

}  // namespace krt
