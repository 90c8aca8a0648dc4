#include "contest/scoring.h"

#include <numeric>
#include <set>

namespace krt {
namespace {

// The prefix with its call-area digit; a call without one counts as area 0.
Text MultiplierPrefix(const CallsignVerdict& call) {
  if (call.digit_position == 0) return Left(call.call_text, 2) + u'0';
  return Left(call.call_text, call.digit_position);
}

// Scores the contacts of a log one after the other.
class QsoScorer {
 public:
  const Score& score() const { return score_; }

  QsoMarks Add(const CallsignVerdict& call) {
    if (!worked_calls_.insert(call.call_text).second) return Text(kDuplicateMark);

    QsoMarks marks = CountArea(call.area);
    if (worked_prefixes_.insert(MultiplierPrefix(call)).second) {
      ++score_.totals.prefix_mults;
      marks += u'X';
    }
    ++score_.totals.points;
    return marks.empty() ? Text(kPlainMark) : marks;
  }

 private:
  QsoMarks CountArea(AreaNumber area) {
    if (area == kNoArea || score_.area_count[area]++ > 0) return {};

    Totals& totals = score_.totals;
    const bool is_province = area <= kLastProvince;
    // Argentina counts as a country once, with its first province.
    const bool is_new_country = !is_province || totals.province_mults == 0;
    if (is_province) ++totals.province_mults;
    if (is_new_country) ++totals.dxcc_mults;
    return Concat(is_province ? u"*" : u"", is_new_country ? u"#" : u"");
  }

  Score score_;
  std::set<Text> worked_calls_;
  std::set<Text> worked_prefixes_;
};

}  // namespace

Score LogRescore(std::span<QsoRecord> contacts, const ScoringRules& rules) {
  QsoScorer scorer;
  for (QsoRecord& contact : contacts) {
    if (rules.zeros_annul && contact.received_number == kAnnullingNumber) {
      contact.marks = kAnnulledMark;
    }
    if (contact.marks == kAnnulledMark) continue;
    contact.marks = scorer.Add(CallsignCheck(contact.qso_callsign, rules.callsigns));
  }
  return scorer.score();
}

std::int64_t TotalScore(const Totals& totals, int zone_bonus_pct) {
  const std::int64_t multiplied = TotalPoints(totals);
  const std::int64_t hundredths =
      (multiplied == 0 ? totals.points : multiplied) * (100 + zone_bonus_pct);
  // The score is kept to one decimal, and that is what is rounded for the screen.
  const std::int64_t tenths = (hundredths + 5) / 10;
  return (tenths + 5) / 10;
}

std::int64_t TotalPoints(const Totals& totals) {
  return std::int64_t{totals.points} * (totals.province_mults + totals.dxcc_mults) *
         totals.prefix_mults;
}

int CountFromArea(const MultiplierCounts& counts, AreaNumber first) {
  return std::accumulate(counts.begin() + first, counts.begin() + kUnlistedCountry + 1, 0);
}

}  // namespace krt
