/*
 * Edits a contact's time as bare digits and stores it with a colon once four are typed, or takes
 * over the previous contact's time on Enter. Start chooses the digits to offer, Run reads keys,
 * and SetTime makes the final check before the contact changes. Refused input brings the offered
 * digits back. On a new contact these are at most the hour, so typing the minutes is enough to
 * finish.
 */
#include "sheet_entry/time_field.h"

#include "logging/entry_line.h"
#include "logging/logging_screen.h"
#include "text/number_text.h"

namespace krt {
namespace {

constexpr Position kTimePlace{kEntryRow, contact_column::kTime};
constexpr int kHourDigits = 2;
constexpr int kTimeDigits = 4;
constexpr int kLatestTime = 2400;

int Minutes(TextView time) { return TextNumber(Right(time, 2)); }
// Taking the two ends leaves out the colon: 21:45 gives 21 * 60 + 45 = 1305.
int MinuteOfDay(TextView time) { return TextNumber(Left(time, kHourDigits)) * 60 + Minutes(time); }

Text DigitsOf(TextView time) {
  return Trim(time).empty() ? Text() : Left(time, kHourDigits) + Right(time, 2);
}

// A new contact falls within the contest and not before the one above it on the sheet.
bool FitsSheet(TextView time, TextView previous_time, const ContestHours& hours) {
  // The contest hours are compared as text, which puts times of the fixed form hh:mm in the right
  // order.
  return time >= hours.start_time && time <= hours.end_time &&
         MinuteOfDay(time) >= MinuteOfDay(previous_time);
}

void ShowRefusedTime(Logger& logger, TextView time) {
  constexpr auto kSubject = MessageRows::Subject::kOther;
  logger.messages.Print(kSubject, MessageRows::kFirstLine, kCyan, u"ERROR EN LA");
  logger.messages.Print(kSubject, MessageRows::kFirstLine.Down(1), kBlinkingYellow,
                        Concat(u"HORA: ", PadRight(time, 5)));
  for (const double hertz : {987, 329, 987, 329}) logger.ui.speaker.Play({hertz, 1});
}

}  // namespace

void TimeField::Start() {
  // An existing contact offers all four of its digits, so another digit is refused until Left or
  // ESC has removed some.
  offered_digits_ = IsOnNewContact() ? new_contact_hour_ : DigitsOf(logger_.line.contact.qso_time);
  Restart();
}

std::optional<Key> TimeField::Run() {
  while (true) {
    Screen& screen = logger_.ui.screen;
    screen.Print(kTimePlace, kCyan, u"____ ");
    screen.Print(screen.Print(kTimePlace, kCyan, digits_), kBlinkingWhite, u'_');
    const Key key = WaitOnLoggingScreen(logger_, {.runs_contest_clock = false});
    if (key == Key::kLeft) {
      StepBack();
    } else if (key == Key::kEscape) {
      Empty();
    } else if (IsExtended(key)) {
      return key;
    } else if (key == Key::kEnter ? SetTime(PreviousTime()) : Type(key)) {
      return std::nullopt;
    }
  }
}

// A new contact in an empty log has no time to take over, and SetTime refuses the empty text.
Text TimeField::PreviousTime() const {
  const EntryLine& line = logger_.line;
  if (line.entry_position > 0) return logger_.log.contacts()[line.entry_position - 1].qso_time;
  return IsOnNewContact() ? Text() : line.contact.qso_time;  // The first contact keeps its own.
}

void TimeField::Restart() {
  digits_ = offered_digits_;
  BlankContactRows(logger_.ui.screen, kEntryRow, kEntryRow);
}

void TimeField::Refuse() {
  logger_.ui.ErrorTone();
  Restart();
}

// On a new contact the remembered hour goes too, or the next Start would offer it again. The
// contact's stored time stays until SetTime replaces it.
void TimeField::Empty() {
  offered_digits_.clear();
  if (IsOnNewContact()) new_contact_hour_.clear();
  logger_.ui.Click(kMoveClick);
  Restart();
}

void TimeField::StepBack() {
  // Left goes by pairs: from three or four digits back to the hour, from two to none, and with
  // fewer it is refused.
  if (Length(digits_) < kHourDigits) return Refuse();
  if (Length(digits_) == kHourDigits) return Empty();
  digits_.resize(kHourDigits);
}

bool TimeField::Type(Key key) {
  digits_ += CharacterOf(key);
  // Three digits cannot exceed the latest time, so that limit first matters at the fourth: 2400
  // passes and 2401 does not.
  if (!IsDigit(digits_.back()) || Length(digits_) > kTimeDigits ||
      TextNumber(digits_) > kLatestTime) {
    Refuse();
    return false;
  }
  if (Length(digits_) < kTimeDigits) return false;
  logger_.ui.Click(kMoveClick);
  return SetTime(Concat(Left(digits_, kHourDigits), u':', After(digits_, kHourDigits)));
}

bool TimeField::SetTime(const Text& time) {
  // The contest hours and the order on the sheet bind only the new contact; for others the minutes
  // alone are checked.
  if (time.empty() || Minutes(time) > 59 ||
      (IsOnNewContact() && !FitsSheet(time, PreviousTime(), logger_.kind.hours))) {
    ShowRefusedTime(logger_, time);
    Restart();
    return false;
  }
  if (IsOnNewContact()) {
    new_contact_hour_ = Left(time, kHourDigits);
    // After Enter the two hours can differ: the first comes from the time taken over, the second
    // from the digits on show, and it is empty if there were none.
    next_contact_hour_ = Left(digits_, kHourDigits);
  }
  logger_.line.contact.qso_time = time;
  NoteChange(logger_.line);
  logger_.ui.screen.Print(kTimePlace, kCyan, time);
  return true;
}

}  // namespace krt
