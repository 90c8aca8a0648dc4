/*
 * Files callsigns under the digit that the callsign check locates, and prints them as nine columns
 * where the score panel was. Storing does not depend on the panel: CallAreaUpdate adds to the
 * columns even while it is closed, and opening it prints what has gathered by then.
 */
#include "phone/call_area_table.h"

namespace krt {
namespace {

constexpr std::size_t kColumnLength = 15;
constexpr int kEntryWidth = 6;
constexpr int kColumnPitch = 8;
constexpr Position kFirstEntry{2, 6};

}  // namespace

void CallAreaTable::CallAreaUpdate(TextView callsign) {
  const CallsignVerdict verdict = CallsignCheck(callsign, kLoggerCallsignRules);
  const Character digit = CharacterAt(verdict.call_text, verdict.digit_position);
  // Digit 0 has no column, so it leaves here; 1 to 9 become indexes 0 to 8.
  if (digit < u'1') return;
  std::vector<Text>& column = columns_[digit - u'1'];
  // The sixteenth callsign of a digit is dropped.
  if (column.size() < kColumnLength) column.push_back(Left(verdict.call_text, kEntryWidth));
  if (score_panel_.is_covered()) CallAreaPanelFill();
}

void CallAreaTable::CallAreaPanelToggle() {
  if (score_panel_.is_covered()) return score_panel_.Uncover();

  constexpr Box kBox = ScorePanel::kCoverBox;
  score_panel_.Cover();
  BoxDraw(ui_, kLoggerFrame, kBox, kCyan);
  ui_.screen.Print({kBox.bottom, kBox.left}, kCyan, u'╠');
  ui_.screen.Print({kBox.bottom, kBox.right}, kCyan, u'╣');
  for (const int column : {21, 60}) ui_.screen.Print({kBox.bottom, column}, kCyan, u'╦');
  CallAreaPanelFill();
}

void CallAreaTable::CallAreaPanelFill() const {
  for (Position top = kFirstEntry; const std::vector<Text>& column : columns_) {
    for (int i = 0; const Text& entry : column) ui_.screen.Print(top.Down(i++), kWhite, entry);
    top = top.Right(kColumnPitch);
  }
}

}  // namespace krt
