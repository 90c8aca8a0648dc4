#pragma once

#include <array>

#include "widgets/ui.h"

namespace krt {

// The three rows under the left area column. They hold the legend of the marks, and any message
// takes their place for five seconds.
class MessageRows {
 public:
  static constexpr Duration kMessageLength = 5s;
  static constexpr Position kFirstLine{18, 4};
  static constexpr Position kSecondLine{19, 3};

  enum class Subject { kCallsign, kOther };

  explicit MessageRows(const Ui& ui) : ui_(ui) {}

  bool message_shown() const { return clear_at_ != kNever; }
  Instant clear_at() const { return clear_at_; }

  // Whether a warning or a duplicate notice about the callsign in hand is on screen.
  bool shows_callsign_notice() const { return shows_callsign_notice_; }
  void ForgetCallsign() { shows_callsign_notice_ = false; }

  void DrawLegends() const;
  void Blank();

  // Starts the five seconds, with or without anything to say.
  void Hold();

  // Over whatever is there.
  void Print(Subject subject, Position at, Colour colour, TextView text);

  // Something that the operator must not miss, with the error tone.
  void Alarm(const std::array<TextView, 3>& lines);
  void AlarmNotSaved(const Fault& fault, TextView last_line);

  // Brings the legends back if a message is shown.
  void Clear();

 private:
  const Ui& ui_;
  Instant clear_at_ = kNever;
  bool shows_callsign_notice_ = false;
};

}  // namespace krt
