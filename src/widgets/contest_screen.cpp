/*
 * Paints the shared parts of the contest screen at fixed places, keeping no state between calls.
 * DrawScoreBox gives the frame and labels, and DrawTotals or DrawZeroTotals fills in the figures
 * beside them. Contact rows lie between the two bars under that box, with the latest at the
 * bottom. BrowseTarget draws nothing and only works out a position for the caller.
 */
#include "widgets/contest_screen.h"

#include "station/name_tables.h"
#include "text/number_text.h"

namespace krt {
namespace {

constexpr Box kScoreBox{2, 7, 21, 60};
constexpr TextView kScoreLabels[] = {
    u"Puntos por QSO......... ",
    u"Mult. DPA(*)+DXCC(#)... ",
    u"Mult. Prefijos (X)..... ",
    u"Total de Puntos........ ",
};
constexpr Position kFirstLabel{3, 25};
constexpr Position kFirstTotal{3, 48};
constexpr int kTotalWidth = 9;
constexpr AreaNumber kLastLeftArea = 15;

}  // namespace

void DrawScoreBox(const Ui& ui, const FrameStyle& frame) {
  BoxDraw(ui, frame, kScoreBox, kCyan);
  // Replaces the bottom corners with joints, so that the sides run on as bars from row 8 to the
  // entry row.
  ui.screen.Print({kScoreBox.bottom, kScoreBox.left}, kCyan, u'╠');
  ui.screen.Print({kScoreBox.bottom, kScoreBox.right}, kCyan, u'╣');
  for (const int column : {kScoreBox.left, kScoreBox.right}) {
    for (int row = kScoreBox.bottom + 1; row <= kEntryRow; ++row) {
      ui.screen.Print({row, column}, kCyan, u'║');
    }
    ui.screen.Print({Screen::kRows, column}, kCyan, u'╩');
  }
  for (int i = 0; const TextView label : kScoreLabels) {
    ui.screen.Print(kFirstLabel.Down(i++), kCyan, label);
  }
}

void DrawTotals(Screen& screen, Colour colour, const Totals& totals, std::int64_t total) {
  // Provinces and DXCC share one line: 12 and 34 show as 12+34. PadLeft never cuts, so a longer
  // text runs on to the right.
  const Text mults = Concat(NumberText(totals.province_mults), u'+', Digits(totals.dxcc_mults));
  screen.Print(kFirstTotal, colour, RightAligned(totals.points, kTotalWidth));
  screen.Print(kFirstTotal.Down(1), colour, PadLeft(mults, kTotalWidth));
  screen.Print(kFirstTotal.Down(2), colour, RightAligned(totals.prefix_mults, kTotalWidth));
  screen.Print(kFirstTotal.Down(3), colour, RightAligned(total, kTotalWidth));
}

void DrawZeroTotals(Screen& screen) {
  for (int i = 0; i < std::ssize(kScoreLabels); ++i) {
    screen.Print(kFirstTotal.Down(i), kCyan, RightAligned(0, kTotalWidth));
  }
}

Position AreaPlace(AreaNumber area) {
  // Areas 1 to 15 take rows 2 to 16 on the left, and area 16 starts again at row 2 on the right.
  return area <= kLastLeftArea ? Position{area + 1, 3} : Position{area + 1 - kLastLeftArea, 62};
}

Text AreaLine(int count, TextView name) {
  // A third digit takes the place of the blank before the name.
  const Text shown_count = count == 0 ? Text() : PadLeft(Digits(count), 2);
  // The count takes three cells even when it is 0, which keeps the names aligned. The fixed total
  // width makes a new line cover the old one completely.
  return FitTo(PadRight(shown_count, 3) + Text(name), 3 + kAreaNameWidth);
}

void DrawOwnCallsign(Screen& screen, Colour colour, TextView callsign) {
  screen.Print({22, 6}, colour,
               Concat(Blanks((kOwnCallsignWidth - Length(callsign)) / 2), callsign));
}

void BlankContactRows(Screen& screen, int top, int bottom) {
  // Columns 22 to 59 stop just short of the bars at 21 and 60.
  screen.Blank(Box{top, bottom, contact_column::kTime, kLastContactColumn});
}

void DrawContactRow(Screen& screen, int row, const QsoRecord& contact, Colour colour,
                    MarksShown marks) {
  using namespace contact_column;
  // The fields vary in length, so without this a shorter value would leave the end of the old one
  // behind.
  BlankContactRows(screen, row, row);
  screen.Print({row, kTime}, colour, contact.qso_time);
  const Position end =
      screen.Print({row, kCallsign}, colour, Left(contact.qso_callsign, kShownCallsignLength));
  // `end` is column 37 here, after nine characters from column 28, so the mark stays clear of the
  // report at 39.
  if (Length(contact.qso_callsign) > kShownCallsignLength) screen.Print(end, kBrightWhite, u'»');
  screen.Print({row, kRstSent}, colour, contact.rst_sent);
  screen.Print({row, kSentNumber}, colour, contact.sent_number);
  screen.Print({row, kRstReceived}, colour, contact.rst_received);
  screen.Print({row, kReceivedNumber}, colour, contact.received_number);
  const bool abridged = marks == MarksShown::kAbridged && contact.marks.starts_with(u'M');
  screen.Print({row, kMarks}, colour, abridged ? TextView(u"-M-") : contact.marks);
}

void DrawContactRows(Screen& screen, std::span<const QsoRecord> contacts, int rows,
                     MarksShown marks) {
  // Clears all the rows first, so that the upper ones are empty when there are fewer contacts than
  // rows.
  BlankContactRows(screen, kLastContactRow - rows + 1, kLastContactRow);
  for (int i = 0; i < rows && i < std::ssize(contacts); ++i) {
    // With three contacts, contacts[2] goes on row 23 and contacts[0] on row 21.
    DrawContactRow(screen, kLastContactRow - i, contacts[contacts.size() - 1 - i], kWhite, marks);
  }
}

// The result is not clamped: Page Up from position 3 gives -12, and the caller must bring it into
// range.
std::optional<int> BrowseTarget(Key key, int position, int last) {
  switch (key) {
    case Key::kUp:
      return position - 1;
    case Key::kDown:
      return position + 1;
    case Key::kPageUp:
      return position - kContactRows;
    case Key::kPageDown:
      return position + kContactRows;
    case Key::kHome:
      return 0;
    case Key::kEnd:
      return last;
    default:
      return std::nullopt;
  }
}

}  // namespace krt
