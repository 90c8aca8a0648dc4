/*
 * Keeps the time since the last contact on the entry row and, in a live contest, warns once the
 * end is near or past. The owner calls Tick repeatedly and may wait until the instant it returns,
 * when the shown seconds next change. Restart sets the count back to zero.
 */
#include "logging/contest_clock.h"

#include <algorithm>

#include "text/number_text.h"

namespace krt {
namespace {

constexpr Duration kFullTurn = 10min;
constexpr Position kElapsedPlace{kEntryRow, 2};

}  // namespace

ContestClock::ContestClock(const Ui& ui, const ClockRules& rules, const ContestHours& hours,
                           MessageRows& messages, ScorePanel& panel)
    : ui_(ui), rules_(rules), hours_(hours), messages_(messages), panel_(panel) {
  Restart();
}

Instant ContestClock::Tick() {
  const Instant next_change = ShowElapsedTime();
  if (!rules_.is_live) return next_change;

  if (!messages_.message_shown() && ui_.clock.Now() >= next_overtime_warning_ &&
      IsPast(hours_.end_time)) {
    WarnOfOvertime();
  }
  // The flag lets this run only once, or each later tick would uncover and mark the panel again.
  if (!near_end_done_ && IsPast(hours_.near_end_time)) {
    near_end_done_ = true;
    if (rules_.near_end_redraws_panel) panel_.Uncover();
    panel_.MarkUnworkedAreas();
  }
  return next_change;
}

bool ContestClock::IsPast(TextView time) const { return ui_.clock.Time().HoursMinutes() >= time; }

Instant ContestClock::ShowElapsedTime() {
  // After ten minutes without a contact it buzzes and counts from zero again.
  if (ui_.clock.Now() - last_contact_time_ >= kFullTurn) {
    ui_.speaker.Play(Buzz(1));
    Restart();
  }
  // Rounds to the nearest second: 59.6 s shows as 1:00. The cap below keeps 599.6 s at 9:59.
  const auto nearest_second = (ui_.clock.Now() - last_contact_time_ + 500ms) / 1s;
  const auto shown = std::min(nearest_second, kFullTurn / 1s - 1);
  ui_.screen.Print(kElapsedPlace, kCyan,
                   Concat(RightAligned(shown / 60, 2), u':', RightAligned(shown % 60, 2)));
  // A rounded second changes half a second after it: at 12.3 s the display says 12 and the next
  // change is at 12.5 s. The cap makes sure that the full turn is not missed.
  return last_contact_time_ + std::min<Duration>(nearest_second * 1s + 500ms, kFullTurn);
}

void ContestClock::WarnOfOvertime() {
  messages_.Print(MessageRows::Subject::kOther, MessageRows::kFirstLine, kBlinkingYellow,
                  u" HORARIO ???? ");
  // Typing clears the message, which must not bring it back with its tone at every character.
  next_overtime_warning_ = messages_.clear_at();
  ui_.speaker.Play(rules_.overtime_tone);
}

}  // namespace krt
