/*
 * Lets the operator scroll through a contest's contacts and search them by callsign. Run passes
 * extended keys to HandleKey, which serves F1 and F3 itself and leaves the rest to the
 * ContactWindow. Notices and the blinking of a found contact are timed: each has a flag and an end
 * time, and WaitForKey ends what is due while it waits for the keyboard.
 */
#include "sheets/qso_list_viewer.h"

#include <algorithm>

#include "sheets/sheet_screen.h"
#include "widgets/line_input.h"

namespace krt {
namespace {

constexpr ContactWindowStyle kWindowStyle{kSheetFrame, 0.2, kWhite};
constexpr Box kSearchBox{17, 20, 2, 20};
constexpr int kNoticeSeconds = 3;
constexpr int kBlinkSeconds = 4;

// A search finds a station with or without its portable part.
bool Matches(TextView callsign, TextView search_text) {
  // The slash counts only from the third character on: AB1CD/P is found as AB1CD too, while A/B1CD
  // is found only by its whole text.
  return callsign == search_text || callsign.substr(0, callsign.find(u'/', 2)) == search_text;
}

class ListViewer {
 public:
  ListViewer(const Ui& ui, const LoadedContest& contest)
      : ui_(ui), contest_(contest), window_(ui, kWindowStyle, contest) {}

  void Run() {
    BlankBottomRow();
    while (true) {
      const Key key = WaitForKey();
      const bool has_contacts = contest_.qso_count() > 0;
      // An empty contest accepts ESC alone. This also keeps HandleKey from dividing by a count of
      // zero.
      if (key == Key::kEscape || (has_contacts && AsExtended(key) == Key::kF12)) return;
      if (has_contacts && IsExtended(key)) {
        HandleKey(key);
      } else {
        ui_.ErrorTone();
      }
    }
  }

 private:
  Key WaitForKey() {
    while (true) {
      if (notice_shown_ && ui_.clock.Now() >= notice_end_) NoticeClear();
      if (blink_on_ && ui_.clock.Now() >= blink_end_) {
        blink_on_ = false;
        window_.Draw();
      }
      // The read gives up at the earlier end time, so that the loop can clear what is due; with
      // nothing timed it waits for a key alone.
      const Instant due =
          std::min(notice_shown_ ? notice_end_ : kNever, blink_on_ ? blink_end_ : kNever);
      if (const std::optional<Key> key = ui_.keyboard.Read(due)) return *key;
    }
  }

  void HandleKey(Key key) {
    if (notice_shown_) NoticeClear();
    BlankBottomRow();
    if (key == Key::kF1) {
      AskSearchText();
      return CallsignSearch(1);
    }
    // From contact 12 of 30 the search starts at 13, and from 30 at 1. It runs to the last contact
    // and does not go round.
    if (key == Key::kF3) return CallsignSearch(window_.cursor() % contest_.qso_count() + 1);

    const ContactWindow::Browsed browsed = window_.Browse(key);
    if (browsed == ContactWindow::Browsed::kNotABrowsingKey) ui_.ErrorTone();
    if (browsed == ContactWindow::Browsed::kShowedNotice) {
      notice_shown_ = true;
      StartTimers();
    }
  }

  void AskSearchText() {
    notice_shown_ = true;
    DrawSearchBox(u"  QRA a buscar");
    ui_.Beep();
    const Text typed = FieldInput(ui_, {19, 4}, kYellow, u"? ");
    PrintInSearchBox({19, 6}, typed);
    search_text_ = ToUpper(typed);
  }

  void CallsignSearch(int first) {
    if (search_text_.empty()) return ui_.Click(kMoveClick);
    StartTimers();
    for (int contact = first; contact <= contest_.qso_count(); ++contact) {
      if (!Matches(contest_.contacts[contact - 1].qso_callsign, search_text_)) continue;
      for (const double hertz : {1350, 800, 350}) ui_.Click(hertz);
      window_.MoveTo(contact, kBlinkingYellow);
      blink_on_ = true;
      return;
    }
    DrawSearchBox(search_text_);
    ui_.screen.Print({19, 6}, kBlinkingYellow, u"NO está !!");
  }

  void DrawSearchBox(TextView heading) const {
    BoxDraw(ui_, kSheetFrame, kSearchBox, kYellow);
    PrintInSearchBox({18, 4}, heading);
  }

  void PrintInSearchBox(Position at, TextView text) const {
    // From column 4 there is room for 16 characters before the border at column 20, and from
    // column 6 for 14.
    ui_.screen.Print(at, kYellow, Left(text, kSearchBox.right - at.column));
  }

  void StartTimers() {
    notice_end_ = ui_.clock.AfterSecondChanges(kNoticeSeconds);
    blink_end_ = ui_.clock.AfterSecondChanges(kBlinkSeconds);
  }

  void NoticeClear() {
    notice_shown_ = false;
    ui_.screen.Blank(kSearchBox);
    BlankBottomRow();
  }

  void BlankBottomRow() const { BlankContactRows(ui_.screen, kEntryRow, kEntryRow); }

  const Ui& ui_;
  const LoadedContest& contest_;
  ContactWindow window_;
  Text search_text_;
  bool notice_shown_ = false;
  bool blink_on_ = false;
  Instant notice_end_;
  Instant blink_end_;
};

}  // namespace

void QsoListViewer(const Ui& ui, const LoadedContest& contest) { ListViewer(ui, contest).Run(); }

}  // namespace krt
