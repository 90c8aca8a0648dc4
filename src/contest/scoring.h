#pragma once

#include <cstdint>
#include <span>

#include "contest/callsign_check.h"
#include "contest/qso_record.h"

namespace krt {

// The received number by which a paper sheet annuls a contact.
inline constexpr TextView kAnnullingNumber = u"0000";

struct ScoringRules {
  CallsignRules callsigns;
  // Whether kAnnullingNumber annuls a contact. One already marked annulled stays so either way.
  bool zeros_annul = false;
};

struct Totals {
  int points = 0;
  int province_mults = 0;
  int prefix_mults = 0;
  int dxcc_mults = 0;

  bool operator==(const Totals&) const = default;
};

struct Score {
  Totals totals;
  MultiplierCounts area_count{};
};

// Scores a log from nothing and gives every contact its marks.
Score LogRescore(std::span<QsoRecord> contacts, const ScoringRules& rules);

// The total that the loggers show, with the zone bonus and rounded to a whole number.
std::int64_t TotalScore(const Totals& totals, int zone_bonus_pct);

// The total that the sheets show: points × (provinces + countries) × prefixes.
std::int64_t TotalPoints(const Totals& totals);

// The contacts of the areas from `first` to the unlisted countries, which share one line on screen.
int CountFromArea(const MultiplierCounts& counts, AreaNumber first);

}  // namespace krt
