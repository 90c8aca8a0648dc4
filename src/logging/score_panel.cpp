/*
 * Draws the totals, the area lines and the count of the other countries straight from the log's
 * score, and keeps nothing of its own but flags about what is on display. While a covering panel
 * is up, ShowScored and ShowRescored return without drawing, and Uncover makes up for it by wiping
 * the cover and drawing everything afresh.
 */
#include "logging/score_panel.h"

namespace krt {
namespace {

// Areas above this one share a single count at the end of the bottom row.
constexpr AreaNumber kLastAreaWithLine = 37;
constexpr int kMostUncrowdedContacts = 6;
constexpr Colour kUnworkedColour = kDarkGrey.On(kWhite);
constexpr Colour kWantedColour = kBlack.Blinking().On(kBrightWhite);

}  // namespace

void ScorePanel::Draw() {
  DrawScoreBox(ui_, rules_.frame);
  ui_.screen.Print({17, 1}, kCyan, u"╠═══════════════════╣");

  // A full redraw ends the blinking that MarkUnworkedAreas began; until then the flag makes every
  // redrawn area without contacts blink.
  unworked_blink_ = false;
  for (AreaNumber area = 1; area <= kLastAreaWithLine; ++area) {
    // Six contacts still show in bright white, and the seventh makes the area crowded.
    const bool crowded = log_.score().area_count[area] > kMostUncrowdedContacts;
    DrawArea(area, crowded ? rules_.panel.crowded_area_colour : kBrightWhite);
  }
  DrawOtherCountries();

  if (rules_.panel.starts_with_totals) {
    DrawScore(kWhite);
  } else if (log_.qso_count() > 0) {
    DrawScore(kCyan);
  } else {
    DrawZeroTotals(ui_.screen);
  }
}

void ScorePanel::Uncover() {
  covered_ = false;
  const Box inside = kCoverBox.Inside();
  // Takes in the cover's bottom border but not its side borders. Draw then puts a new line into
  // the left part of that row.
  const Box wiped{inside.top, kCoverBox.bottom, inside.left, inside.right};
  BoxDraw(ui_, rules_.frame, wiped, kBlack);
  ui_.screen.Blank(wiped);  // Not every terminal's black on black is invisible.
  // The cover's corner lies outside the wiped box, so it is overwritten with a plain piece of the
  // side border.
  ui_.screen.Print({kCoverBox.bottom, kCoverBox.right}, kCyan, u'║');
  Draw();
}

void ScorePanel::ShowScored(AreaNumber area) {
  if (covered_) return;
  if (area > kLastAreaWithLine) {
    DrawOtherCountries();
  } else if (area != kNoArea) {
    DrawArea(area, kBrightWhite);
  }
  DrawScore(kCyan);
}

void ScorePanel::ShowRescored() {
  if (covered_) return;
  for (AreaNumber area = 1; area <= kLastAreaWithLine; ++area) DrawArea(area, kBrightWhite);
  // While the line has nothing to say, the keyer may be using its place.
  if (shows_other_countries_ || CountFromArea(log_.score().area_count, kLastAreaWithLine + 1) > 0) {
    DrawOtherCountries();
  }
  DrawScore(kCyan);
}

void ScorePanel::MarkUnworkedAreas() {
  unworked_blink_ = true;
  for (AreaNumber area = 1; area <= kLastAreaWithLine; ++area) DrawArea(area, kBrightWhite);
}

void ScorePanel::DrawArea(AreaNumber area, Colour worked_colour) const {
  const int count = log_.score().area_count[area];
  const Colour unworked_colour = unworked_blink_ ? kWantedColour : kUnworkedColour;
  ui_.screen.Print(AreaPlace(area), count > 0 ? worked_colour : unworked_colour,
                   AreaLine(count, station_.area_names[area]));
}

void ScorePanel::DrawOtherCountries() {
  const int count = CountFromArea(log_.score().area_count, kLastAreaWithLine + 1);
  const Text line = AreaLine(count, station_.area_names[kUnlistedCountry]);
  shows_other_countries_ = count > 0;
  if (shows_other_countries_) {
    ui_.screen.Print(kModePlace, kBrightWhite, line);
  } else {
    // Padded to the length of the count line, so that no end of it is left behind the shorter mode
    // word.
    ui_.screen.Print(kModePlace, kCyan, PadRight(kind_.mode_word, Length(line)));
  }
}

void ScorePanel::DrawScore(Colour colour) const {
  const Totals& totals = log_.score().totals;
  const int zone_bonus_pct = kind_.has_zone_bonus ? station_.ZoneBonusPct() : 0;
  DrawTotals(ui_.screen, colour, totals, TotalScore(totals, zone_bonus_pct));
}

}  // namespace krt
