/*
 * Paints a loaded contest's sheet and a window of its contacts that follows a cursor. SheetScreen
 * draws the standing parts once; ContactWindow starts its cursor at the last contact and redraws
 * when Browse turns a key into a move. The window keeps references to the Ui, the style and the
 * contest, so these must outlive it.
 */
#include "sheets/sheet_screen.h"

namespace krt {
namespace {

constexpr AreaNumber kLastAreaWithLine = 30;

void MultiplierPanel(Screen& screen, const Score& score, const NameTable& area_names) {
  for (AreaNumber area = 1; area <= kLastAreaWithLine; ++area) {
    const int count = score.area_count[area];
    screen.Print(AreaPlace(area), count == 0 ? kBrightWhite : kWhite,
                 AreaLine(count, area_names[area]));
  }
  // Areas from 31 up share one line, in the place after area 30. When their count is 0 that line
  // is not drawn.
  if (const int others = CountFromArea(score.area_count, kLastAreaWithLine + 1); others > 0) {
    screen.Print(AreaPlace(kLastAreaWithLine + 1), kWhite,
                 AreaLine(others, area_names[kUnlistedCountry]));
  }
  DrawTotals(screen, kWhite, score.totals, TotalPoints(score.totals));
}

}  // namespace

void SheetScreen(const Ui& ui, const FrameStyle& frame, const LoadedContest& contest,
                 const NameTable& area_names, std::optional<Box> corner_box) {
  BoxDraw(ui, frame, Screen::kWhole, kCyan);
  BoxDraw(ui, frame, kOwnCallsignBox, kCyan);
  if (corner_box) BoxDraw(ui, frame, *corner_box, kCyan);
  DrawScoreBox(ui, frame);
  MultiplierPanel(ui.screen, contest.score, area_names);
}

ContactWindow::ContactWindow(const Ui& ui, const ContactWindowStyle& style,
                             const LoadedContest& contest)
    : ui_(ui), style_(style), contest_(contest), cursor_(contest.qso_count()) {
  // With no contacts the cursor is 0 and Draw would look up contact -1, so a box stands in for the
  // list.
  if (cursor_ > 0) {
    Draw();
    return;
  }
  BoxDraw(ui, style.frame, {15, 18, 23, 58}, kWhite);
  ui.screen.Print({16, 24}, kWhite, u"       NO TIENE NINGUN QSO!!!");
  ui.screen.Print({17, 24}, kWhite, u"       PRESIONE ESCAPE.......");
}

void ContactWindow::Draw(Colour cursor_colour) const {
  // The cursor counts from 1 and must lie between 1 and qso_count(), which neither Draw nor MoveTo
  // checks. At cursor 20 the rows get contacts 1 to 20, and contact 20 is then drawn again on the
  // last row in the cursor's colour.
  const QsoRecord& at_cursor = contest_.contacts[cursor_ - 1];
  DrawContactRows(ui_.screen, std::span(contest_.contacts).first(cursor_));
  DrawContactRow(ui_.screen, kLastContactRow, at_cursor, cursor_colour);
  if (Length(at_cursor.qso_callsign) > kShownCallsignLength) {
    ui_.screen.Print({kEntryRow, contact_column::kCallsign}, style_.whole_callsign_colour,
                     at_cursor.qso_callsign);
  }
}

void ContactWindow::MoveTo(int contact, Colour cursor_colour) {
  ui_.Click(550, style_.move_click_lengths);
  cursor_ = contact;
  Draw(cursor_colour);
}

ContactWindow::Browsed ContactWindow::Browse(Key key) {
  const int last = contest_.qso_count();
  const std::optional<int> target = BrowseTarget(key, cursor_, last);
  if (!target) return Browsed::kNotABrowsingKey;

  if (*target < 1) {
    MoveTo(1);
    ListEdgeNotice(u"primer QSO!");
    ui_.ErrorTone();
  } else if (*target > last) {
    // Down at the end sounds the tone and leaves the cursor alone, while another key that aims
    // past the end lands on the last contact.
    if (key == Key::kDown) ui_.ErrorTone();
    ListEdgeNotice(u"fin archivo");
    if (key != Key::kDown) MoveTo(last);
  } else {
    MoveTo(*target);
    return Browsed::kMoved;
  }
  return Browsed::kShowedNotice;
}

void ContactWindow::ListEdgeNotice(TextView text) const {
  BoxDraw(ui_, style_.frame, kNoticeBox, kYellow);
  ui_.screen.Print({19, 6}, kBlinkingYellow, text);
}

}  // namespace krt
