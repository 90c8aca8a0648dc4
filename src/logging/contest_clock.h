#pragma once

#include "logging/message_rows.h"
#include "logging/score_panel.h"

namespace krt {

// Shows the time since the last contact and, in a live contest, that its end is near or past.
class ContestClock {
 public:
  ContestClock(const Ui& ui, const ClockRules& rules, const ContestHours& hours,
               MessageRows& messages, ScorePanel& panel);

  void Restart() { last_contact_time_ = ui_.clock.Now(); }

  // A log that is continued in the last minutes does without the blinking areas.
  void SkipNearEndIfPast() { near_end_done_ = IsPast(hours_.near_end_time); }

  // Brings the screen up to date. Returns when it next has to, changes of the time of day apart.
  Instant Tick();

 private:
  bool IsPast(TextView time) const;
  Instant ShowElapsedTime();
  void WarnOfOvertime();

  const Ui& ui_;
  const ClockRules& rules_;
  const ContestHours& hours_;
  MessageRows& messages_;
  ScorePanel& panel_;
  Instant last_contact_time_;
  Instant next_overtime_warning_;
  bool near_end_done_ = false;
};

}  // namespace krt
