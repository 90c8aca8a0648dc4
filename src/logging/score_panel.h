#pragma once

#include "contest/contest_kind.h"
#include "logging/logbook.h"
#include "logging/logger_rules.h"
#include "station/station_data.h"

namespace krt {

// The end of the bottom row: the mode, or the count of the countries without a line of their own.
inline constexpr Position kModePlace{kEntryRow, 62};

// The upper part of the logging screen: the totals, and the area columns with their counts. A
// program may cover it with a panel of its own, and nothing of it is drawn until it is uncovered.
class ScorePanel {
 public:
  // What a covering panel takes up.
  static constexpr Box kCoverBox{1, 17, 1, 80};

  ScorePanel(const Ui& ui, const LoggerRules& rules, const ContestKind& kind,
             const StationData& station, const Logbook& log)
      : ui_(ui), rules_(rules), kind_(kind), station_(station), log_(log) {}

  // Lines, labels, areas and totals.
  void Draw();

  bool is_covered() const { return covered_; }
  void Cover() { covered_ = true; }
  void Uncover();

  // After one more contact; kNoArea when it counted for none.
  void ShowScored(AreaNumber area);

  // After a change that may have touched any area.
  void ShowRescored();

  // Makes the areas that are still to be worked blink. The panel must not be covered.
  void MarkUnworkedAreas();

 private:
  void DrawArea(AreaNumber area, Colour worked_colour) const;
  void DrawOtherCountries();
  void DrawScore(Colour colour) const;

  const Ui& ui_;
  const LoggerRules& rules_;
  const ContestKind& kind_;
  const StationData& station_;
  const Logbook& log_;
  bool covered_ = false;
  bool unworked_blink_ = false;
  bool shows_other_countries_ = false;
};

}  // namespace krt
