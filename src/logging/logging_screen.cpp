/*
 * Builds the logging screen, redraws the contacts above the entry line and waits for keys. While
 * it waits, one loop also runs the contest clock and takes down old messages, waking at whichever
 * deadline comes first. A panel may cover the upper contact rows, so each redraw asks it how many
 * rows are free.
 */
#include "logging/logging_screen.h"

#include <algorithm>

#include "logging/entry_line.h"
#include "logging/qso_commit.h"
#include "widgets/key_wait.h"

namespace krt {
namespace {

constexpr Box kElapsedTimeBox{23, 25, 1, 8};
constexpr Box kTimeOfDayBox{23, 25, 8, 19};

struct Junction {
  Position at;
  Character character;
};
// Printed after the boxes, whose plain edges would otherwise overwrite these joints.
constexpr Junction kJunctions[] = {{{23, 4}, u'╩'}, {{23, 16}, u'╩'}, {{23, 1}, u'╠'},
                                   {{23, 8}, u'╦'}, {{25, 8}, u'╩'},  {{25, 19}, u'╩'}};

constexpr int kContactRowsUnderCover = 5;

void DrawFrames(const Ui& ui, const FrameStyle& frame) {
  for (const Box box : {Screen::kWhole, kOwnCallsignBox, kElapsedTimeBox, kTimeOfDayBox}) {
    BoxDraw(ui, frame, box, kCyan);
  }
  for (const Junction& junction : kJunctions)
    ui.screen.Print(junction.at, kCyan, junction.character);
}

// The near-end time may close a panel that covered the upper contact rows, which then come back.
Instant TickContestClock(Logger& logger) {
  // Noted before the tick, so that a panel closing during it can be told from one that was already
  // closed.
  const bool was_covered = logger.panel.is_covered();
  const Instant due = logger.clock.Tick();
  if (was_covered && !logger.panel.is_covered()) ContactRowsRedraw(logger);
  return due;
}

}  // namespace

void LoggingScreen(Logger& logger, TextView shown_callsign) {
  DrawFrames(logger.ui, logger.rules.frame);
  logger.panel.Draw();
  const FirstLegends legends = logger.rules.panel.legends;
  if (legends == FirstLegends::kAlways ||
      (legends == FirstLegends::kInContinuedLog && logger.is_continued)) {
    logger.messages.DrawLegends();
  }
  DrawOwnCallsign(logger.ui.screen, kCyan, shown_callsign);
  // This also draws the contact rows, whose number depends on the panel, so it follows the panel's
  // drawing.
  StartNewContact(logger);

  if (!logger.is_continued) return;
  const bool has_contacts = logger.log.qso_count() > 0;
  // The near end is left unskipped in just one case: a continued log that is empty, under rules
  // that let it blink.
  if (has_contacts || !logger.rules.clock.late_empty_log_blinks) logger.clock.SkipNearEndIfPast();
  if (has_contacts) SaveLoadedLog(logger);
}

void LogWindow(const Logger& logger) {
  ContactRowsRedraw(logger);
  BlankContactRows(logger.ui.screen, kEntryRow, kEntryRow);
}

void ContactRowsRedraw(const Logger& logger) {
  const int rows = logger.panel.is_covered() ? kContactRowsUnderCover : kContactRows;
  BlankContactRows(logger.ui.screen, kLastContactRow - rows, kLastContactRow);
  // The contact on the entry line and those after it are left out: at position 3 the rows come
  // from contacts 0 to 2.
  DrawContactRows(logger.ui.screen, logger.log.contacts().first(logger.line.entry_position), rows,
                  logger.rules.panel.marks);
}

Key WaitOnLoggingScreen(Logger& logger, KeyWaitDuties duties) {
  const Ui& ui = logger.ui;
  while (true) {
    // An upper limit for the wait, which the duties below can shorten but not lengthen.
    Instant due = ui.clock.AfterSecondChanges(1);
    if (duties.clears_messages && ui.clock.Now() >= logger.messages.clear_at())
      logger.messages.Clear();
    if (duties.runs_contest_clock) due = std::min(due, TickContestClock(logger));
    // Read after the clearing, which sets it to kNever, so a message just removed cannot leave a
    // deadline in the past. It also follows the tick, since the contest clock works with the same
    // message rows.
    if (duties.clears_messages) due = std::min(due, logger.messages.clear_at());
    // Without a key the deadline has passed, and the loop goes round to do what was due.
    if (const std::optional<Key> key = KeyWaitWithClock(ui, kBrightWhite, due, kLoggerClock))
      return *key;
  }
}

}  // namespace krt
