#pragma once

#include "contest/area_number.h"
#include "text/text.h"

namespace krt {

inline constexpr int kLongestCallsign = 21;

constexpr bool IsCallsignCharacter(Character c) { return IsCapitalOrDigit(c) || c == u'/'; }

// Where the programs' checks differ. The defaults are the live loggers'.
struct CallsignRules {
  // Two digits in a row give no area, in any country, instead of a warning on Argentine calls.
  bool refuses_second_digit = false;
  // The province letter may follow a stray digit in the suffix.
  bool skips_suffix_digit = true;
  // YW, YX and YY are Venezuela, like YV.
  bool knows_all_venezuelan_prefixes = true;
};

inline constexpr CallsignRules kLoggerCallsignRules;
inline constexpr CallsignRules kSheetEntryCallsignRules{.refuses_second_digit = true,
                                                        .skips_suffix_digit = false};
inline constexpr CallsignRules kStartCallsignRules{.knows_all_venezuelan_prefixes = false};

struct CallsignVerdict {
  Text call_text;             // Trimmed, upper case.
  AreaNumber area = kNoArea;  // kNoArea: the contact cannot be logged.
  int digit_position = 0;     // 0: no digit among the first three characters.
  Text warning_text;          // A warning by itself does not stop a contact.
  bool has_strange_character = false;
};

CallsignVerdict CallsignCheck(TextView typed, const CallsignRules& rules);

}  // namespace krt
