/*
 * Edits the signal reports in place on the entry row, then chooses the field that becomes active.
 * RstField runs a ReportEditor on one report, or on both in turn: a received report completed with
 * a space leads on to the sent one, and any other end leads back to the number field. The editor
 * reads its own keys until the report is completed or abandoned, so the caller has only the
 * ReportEnd to act on.
 */
#include "logging/rst_field.h"

#include "logging/call_field.h"
#include "logging/logging_screen.h"
#include "logging/number_field.h"

namespace krt {
namespace {

// Space and backing out to the left both give kCompletedWithSpace; Enter and running off the right
// end give kCompleted.
enum class ReportEnd { kAbandoned, kCompleted, kCompletedWithSpace };

// Works on a copy of the report, which goes into the contact only when it is completed.
class ReportEditor {
 public:
  ReportEditor(Logger& logger, Text& stored, int column)
      : logger_(logger),
        rules_(logger.rules.rst_field),
        stored_(stored),
        report_text_(stored),
        place_{kEntryRow, column} {}

  ReportEnd Run() {
    while (true) {
      Show(kCyan);
      // The cursor position counts from 1, and the place after the text is a valid one, where an
      // underscore stands in for the missing character.
      const Character under_cursor = CharacterAt(report_text_, cursor_position_);
      logger_.ui.screen.Print(place_.Right(cursor_position_ - 1), kBlinkingCyan,
                              under_cursor == u'\0' ? u'_' : under_cursor);
      const Key key = WaitOnLoggingScreen(logger_, {.clears_messages = false});
      if (key == Key::kEscape) return ReportEnd::kAbandoned;
      if (key == Key::kEnter) return Complete(ReportEnd::kCompleted);
      if (key == Key::kSpace) return Complete(ReportEnd::kCompletedWithSpace);

      if (!Edit(key) || Length(report_text_) > rules_.length) logger_.ui.ErrorTone();
      // Filling the last place completes the report without Enter. With a length of 3 and 599
      // stored, typing 5, 7, 9 overwrites each place in turn, moves the cursor to 4 and stores
      // 579.
      if (cursor_position_ > rules_.length) return Complete(ReportEnd::kCompleted);
      if (cursor_position_ < 1) {
        WarnIfUnlikely();  // Backing out of an unlikely report buzzes twice.
        return Complete(ReportEnd::kCompletedWithSpace);
      }
    }
  }

 private:
  // The padding wipes characters that were just erased as well as the cursor's last place.
  void Show(Colour colour) const {
    logger_.ui.screen.Print(place_, colour, PadRight(report_text_, kReportWidth + 1));
  }

  // False when the key calls for the error tone.
  bool Edit(Key key) {
    if (key == Key::kLeft || key == Key::kRight) {
      cursor_position_ += key == Key::kRight ? 1 : -1;
      return true;
    }
    // Both keys do the same, and where the length is fixed they only sound the error tone.
    if (key == Key::kBackspace || key == Key::kDelete) return rules_.changes_length && Erase();
    const Character c = ToUpper(CharacterOf(key));
    return IsCapitalOrDigit(c) && Type(c);
  }

  bool Type(Character c) {
    const bool appends = cursor_position_ > Length(report_text_);
    if (appends) {
      report_text_ += c;
    } else {
      report_text_[cursor_position_ - 1] = c;
    }
    if (appends && !rules_.changes_length && cursor_position_ < rules_.length) return false;
    ++cursor_position_;
    return true;
  }

  bool Erase() {
    const int length = Length(report_text_);
    // The last character cannot be erased. That also keeps the index below from going negative,
    // since a cursor at or past the end is then at least 2.
    if (length <= 1) return false;
    // Left of the last character the end of the text goes, otherwise the character before the
    // cursor. From 579, a cursor at 1 leaves 57 and a cursor at 3 leaves 59. The cursor itself
    // does not move.
    report_text_.erase(cursor_position_ < length ? length - 1 : cursor_position_ - 2, 1);
    return true;
  }

  void WarnIfUnlikely() const {
    const ContestKind& kind = logger_.kind;
    // Compared as text, not as numbers: between limits of 111 and 599, a report of 59 would pass
    // and a 6 would be too high.
    if (report_text_ < kind.lowest_report || report_text_ > kind.highest_report)
      logger_.ui.ErrorTone();
  }

  // An unlikely report is stored all the same.
  ReportEnd Complete(ReportEnd end) {
    WarnIfUnlikely();
    Show(kYellow);
    stored_ = report_text_;
    return end;
  }

  Logger& logger_;
  const RstFieldRules& rules_;
  Text& stored_;
  Text report_text_;
  Position place_;
  int cursor_position_ = 1;
};

// Prints the number again one column wider than a serial, so that a cursor standing after its last
// digit disappears. Where the rules hide the number, nothing of it is kept and the place goes
// blank.
void HideNumberCursor(const Logger& logger) {
  const int kept =
      logger.rules.rst_field.hides_number ? 0 : Length(logger.line.contact.received_number);
  logger.ui.screen.Print(
      {kEntryRow, contact_column::kReceivedNumber}, kCyan,
      PadRight(Left(logger.line.contact.received_number, kept), kSerialWidth + 1));
}

}  // namespace

void RstField(Logger& logger, Report report) {
  EntryLine& line = logger.line;
  HideNumberCursor(logger);
  line.sent_report_was_abandoned = false;
  if (report == Report::kReceived) {
    const ReportEnd end =
        ReportEditor(logger, line.contact.rst_received, contact_column::kRstReceived).Run();
    if (end == ReportEnd::kCompleted) logger.ui.Click(kMoveClick);
    if (end != ReportEnd::kCompletedWithSpace) return NumberFieldStart(logger);
  }

  const ReportEnd end = ReportEditor(logger, line.contact.rst_sent, contact_column::kRstSent).Run();
  line.sent_report_was_abandoned = end == ReportEnd::kAbandoned;
  // An abandoned sent report leads to the number field even under rules that would go on to the
  // call field.
  if (end == ReportEnd::kAbandoned || !logger.rules.rst_field.sent_leads_to_call_field) {
    return NumberFieldStart(logger);
  }
  CallFieldResume(logger);
  line.dupe_flag = false;
}

bool OpenReportByFunctionKey(Logger& logger, Key key) {
  if (key != Key::kF3 && key != Key::kF4) return false;
  RstField(logger, key == Key::kF3 ? Report::kSent : Report::kReceived);
  return true;
}

}  // namespace krt
