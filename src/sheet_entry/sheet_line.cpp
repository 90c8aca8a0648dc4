/*
 * Drives the entry line as a small state machine: a time field, the shared fields behind it, and
 * the exit. Each handler takes one key or one run of the time field and returns the state to go
 * to. Changes to the log are left to the shared logging functions, whose events After turns into a
 * state: an added contact or a restarted line leads back to the time field.
 */
#include "sheet_entry/sheet_line.h"

#include "logging/call_field.h"
#include "logging/entry_line.h"
#include "logging/logger_exit.h"
#include "logging/number_field.h"
#include "logging/qso_entry_line.h"
#include "logging/rst_field.h"
#include "sheet_entry/contact_shifts.h"
#include "sheet_entry/time_field.h"

namespace krt {
namespace {

// The shared fields are one state; whether a key belongs to the callsign or the number is asked of
// the line for each key.
enum class Next { kTimeField, kSharedFields, kExit };

class SheetLine {
 public:
  explicit SheetLine(Logger& logger) : logger_(logger), line_(logger.line), time_field_(logger) {}

  void Run() {
    for (Next next = Next::kTimeField; next != Next::kExit;) {
      if (next == Next::kTimeField) {
        next = RunTimeField();
      } else {
        const Key key = EntryLineWait(logger_);
        next = line_.IsInCallField() ? KeyInCallField(key) : KeyInNumberField(key);
      }
    }
  }

 private:
  Next RunTimeField() {
    time_field_.Start();
    // A key comes back only when the time field has no use for it. An empty result means that the
    // time is set, and the call field follows.
    while (const std::optional<Key> key = time_field_.Run()) {
      if (key == Key::kAltX || key == Key::kF9)
        return LoggerExit(logger_) ? Next::kExit : Next::kTimeField;
      if (const std::optional<int> target = BrowseTarget(logger_, *key)) {
        return Browse(*target, *target > logger_.log.qso_count());
      }
      // When Shift finds nothing to ask, the time field goes on with the digits it had.
      if (key != Key::kAltB && key != Key::kAltI) {
        time_field_.Refuse();
      } else if (Shift(*key)) {
        return Next::kTimeField;
      }
    }
    CallFieldStart(logger_);
    return Next::kSharedFields;
  }

  Next KeyInCallField(Key key) {
    const std::optional<int> target = BrowseTarget(logger_, key);
    // A browsing key that counts as Enter at this point is left to the call field.
    if (target && !ActsAsEnter(line_, key)) {
      const bool steps_down = key == Key::kDown || key == Key::kPageDown;
      // Stepping down onto the new contact sounds the tone here: with 10 contacts, target 10 does
      // so, while from the time field it takes 11.
      return Browse(*target, steps_down && *target >= logger_.log.qso_count());
    }
    if (key == Key::kAltB || key == Key::kAltI)
      return Shift(key) ? Next::kTimeField : Next::kSharedFields;
    // Cursor positions count from 1. Left at the start of the callsign, or ESC when it is empty,
    // steps back to the time.
    if (key == Key::kLeft && line_.cursor_position == 1) return Next::kTimeField;
    if (key == Key::kEscape && line_.contact.qso_callsign.empty()) return Next::kTimeField;

    const Tone click = logger_.ui.InterfaceTone(kMoveClick);
    if (key == Key::kEscape) {
      CallFieldStart(logger_);
    } else if (key == Key::kBackspace) {
      Backspace();
    } else if (!TakePrefixKey(logger_, key, click, click)) {
      return After(CallFieldKeyAcceptingOnRight(logger_, key));
    }
    return Next::kSharedFields;
  }

  Next KeyInNumberField(Key key) {
    // While a callsign notice is shown, ESC passes on to the shared handlers and the number stays
    // as it is here.
    if (key == Key::kEscape && !logger_.messages.shows_callsign_notice()) {
      line_.contact.received_number.clear();
      BlankContactRows(logger_.ui.screen, kEntryRow, kEntryRow);
      LeaveNumberField(logger_);
    } else if (key == Key::kBackspace && !line_.contact.received_number.empty()) {
      Backspace();
    } else if (key == Key::kSpace) {
      logger_.ui.ErrorTone();
    } else if (!OpenReportByFunctionKey(logger_, key)) {
      return After(NumberFieldKey(logger_, key));
    }
    return Next::kSharedFields;
  }

  // In either field, the cursor goes to the end afterwards.
  void Backspace() {
    if (line_.cursor_position == 1) return logger_.ui.ErrorTone();
    EntryLineKey(logger_, Key::kBackspace);
    (line_.IsInCallField() ? CallFieldStart : NumberFieldStart)(logger_);
  }

  Next Browse(int target, bool hits_the_end) {
    if (target < 0 || hits_the_end) logger_.ui.ErrorTone();
    return After(BrowseTo(logger_, target));
  }

  bool Shift(Key key) { return key == Key::kAltB ? AskAndDelete(logger_) : AskAndInsert(logger_); }

  Next After(EntryEvent event) {
    if (event == EntryEvent::kNotHandled) logger_.ui.ErrorTone();
    // Has to come before the time field starts again, because Start picks the digits it offers.
    if (event == EntryEvent::kContactAdded) time_field_.KeepHourForNextContact();
    const bool starts_line =
        event == EntryEvent::kContactAdded || event == EntryEvent::kLineRestarted;
    return starts_line ? Next::kTimeField : Next::kSharedFields;
  }

  Logger& logger_;
  EntryLine& line_;
  TimeField time_field_;
};

}  // namespace

void TypeSheet(Logger& logger) { SheetLine(logger).Run(); }

}  // namespace krt
