/*
 * Checks a callsign when the operator accepts it: is it well formed, is there a note about it, was
 * it worked before, and is it the station's own. DupeCheck runs these steps in a fixed order,
 * writes its findings to the message rows and leaves the dupe flag on the entry line, where the
 * keyer also reads it. A duplicate is only reported and is still accepted; the station's own
 * callsign is the one refusal. The callsign is echoed on the entry row in either case.
 */
#include "logging/dupe_check.h"

#include "logging/entry_line.h"
#include "widgets/callsign_tones.h"
#include "widgets/frame.h"

namespace krt {
namespace {

using Subject = MessageRows::Subject;

constexpr AreaNumber kFirstAnnouncedArea = 38;

void ShowDuplicate(MessageRows& messages, const QsoRecord& earlier, Colour colour) {
  const bool is_cut = Length(earlier.qso_callsign) > kShownCallsignLength;
  messages.Blank();
  messages.Print(Subject::kCallsign, MessageRows::kFirstLine, colour,
                 Concat(Left(earlier.qso_callsign, kShownCallsignLength), is_cut ? u"»" : u"=>",
                        earlier.received_number));
  messages.Print(Subject::kCallsign, MessageRows::kSecondLine, kBlinkingWhite,
                 u" QSO  Nro." + earlier.sent_number);
}

void SearchForDuplicates(Logger& logger, TextView call_text) {
  EntryLine& line = logger.line;
  if (logger.rules.notices.search_blanks_rows) logger.messages.Blank();
  // Only contacts before the entry's own position are searched, so a contact being edited is not
  // found as a duplicate of itself.
  for (const QsoRecord& earlier : logger.log.contacts().first(line.entry_position)) {
    if (earlier.marks == kAnnulledMark || ToUpper(earlier.qso_callsign) != call_text) continue;
    // The colour is picked before the flag is set, so the first match shows in yellow and further
    // ones in blinking white. Each match replaces the one before, and the latest contact stays on
    // screen.
    ShowDuplicate(logger.messages, earlier, line.dupe_flag ? kBlinkingWhite : kYellow);
    line.dupe_flag = true;
  }
}

// The box stays until the log window is next drawn. Erasing the first entry turns all notes off.
void ShowCallNote(const Logger& logger, const MemoEntries& call_notes) {
  constexpr Box kNoteBox{18, 20, 29, 52};
  const Text& callsign = logger.line.contact.qso_callsign;
  // The list needs at least one entry, since its front is read here before the search.
  if (logger.line.IsEditing() || callsign.empty() ||
      call_notes.front().memo_call == ErasedMemoEntry().memo_call)
    return;
  for (const MemoEntry& entry : call_notes) {
    // Compares with the callsign as typed, not with the verdict's text, and the first matching
    // note wins.
    if (entry.memo_call != callsign) continue;
    BoxDraw(logger.ui, kLoggerFrame, kNoteBox, kYellow);
    logger.ui.screen.Print({kNoteBox.top + 1, kNoteBox.left + 2}, kYellow, entry.memo_note);
    return;
  }
}

void RefuseOwnCallsign(Logger& logger) {
  logger.messages.Print(Subject::kOther, MessageRows::kFirstLine, kBlue, u"GIL !!!!");
  logger.messages.Print(Subject::kOther, MessageRows::kSecondLine,
                        logger.rules.notices.own_callsign_colour, u" es tu QRA!!");
  for (const double hertz : {987, 329, 987, 329}) logger.ui.speaker.Play({hertz, 2});
}

}  // namespace

DupeCheckResult DupeCheck(Logger& logger) {
  EntryLine& line = logger.line;
  NoteChange(line);
  // The search only ever sets the flag, so the result of an earlier check has to be cleared first.
  line.dupe_flag = false;
  const CallsignVerdict verdict =
      CallsignCheck(line.contact.qso_callsign, logger.rules.scoring.callsigns);
  logger.messages.ForgetCallsign();
  AnnounceCallsign(logger, verdict, line.IsEditing());
  // Before the station's own callsign is refused, which may have a note too.
  if (logger.call_notes) ShowCallNote(logger, *logger.call_notes);
  EchoCallsign(logger);
  // Without a recognised area there is no search for duplicates and no test for the own callsign,
  // so the dupe flag stays off.
  if (verdict.area == kNoArea) return DupeCheckResult::kAccepted;

  SearchForDuplicates(logger, verdict.call_text);
  if (verdict.call_text == logger.station.callsign) {
    RefuseOwnCallsign(logger);
    return DupeCheckResult::kOwnCallsign;
  }
  logger.ui.Click(kConfirmClick);
  return DupeCheckResult::kAccepted;
}

void EchoCallsign(const Logger& logger) {
  const CallFieldRules& rules = logger.rules.call_field;
  const QsoRecord& contact = logger.line.contact;
  const bool is_marked =
      rules.echo_always_marked || Length(contact.qso_callsign) > rules.echo_length;
  // A short callsign is padded to the longest length, so that it covers whatever a longer one left
  // on the row.
  const Text echo = is_marked
                        ? Concat(Left(contact.qso_callsign, rules.echo_length), rules.echo_cut_mark)
                        : PadRight(contact.qso_callsign, kLongestCallsign);
  logger.ui.screen.Print({kEntryRow, rules.column}, kYellow, echo);
  logger.ui.screen.Print({kEntryRow, contact_column::kSentNumber},
                         rules.serial_colour.value_or(kYellow), contact.sent_number);
}

Text CallsignNotice(const CallsignVerdict& verdict, const NameTable& area_names) {
  // Areas from 38 up to, but not including, the unlisted country are announced by name; area 37
  // gives the verdict's warning text, which may be empty.
  const bool is_announced = verdict.area >= kFirstAnnouncedArea && verdict.area < kUnlistedCountry;
  return is_announced ? Text(area_names[verdict.area]) : verdict.warning_text;
}

void AnnounceCallsign(Logger& logger, const CallsignVerdict& verdict, bool is_editing) {
  const CallsignNoticeRules& rules = logger.rules.notices;
  // The sound and the hold come before the test for an empty notice, so they happen for every
  // callsign.
  SoundCallsignCheck(logger.ui, verdict);
  logger.messages.Hold();

  const Text notice = CallsignNotice(verdict, logger.station.area_names);
  if (notice.empty()) return;
  // Comes before the editing test, so the rows are blanked even when the notice itself is then
  // held back.
  if (rules.warning_blanks_rows) logger.messages.Blank();
  if (is_editing && !rules.warns_while_editing) return;
  if (rules.warning_sounds) logger.ui.speaker.Play(kCallsignWarningTone);
  logger.messages.Print(Subject::kCallsign, MessageRows::kFirstLine, rules.warning_colour, notice);
}

}  // namespace krt
