/*
 * Shows the station data as a numbered list and changes one item at a time until the operator goes
 * on or leaves. Each round NextItem redraws the list, WaitForItem turns keys into an item number,
 * and EditCallsign or EditText writes the answer straight into the caller's StationData. Changes
 * made before ESC therefore stay there even when the form returns false.
 */
#include "sheets/station_confirm_form.h"

#include "sheets/sheet_pages.h"
#include "text/number_text.h"
#include "widgets/contest_screen.h"
#include "widgets/line_input.h"
#include "widgets/slow_print.h"
#include "widgets/station_fields.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The numbers must agree with the order of Labels(). Items 2 to 7 need no case of their own, as
// EditText finds their fields by number.
enum Item {
  kCallsignItem = 1,
  kNameItem = 2,
  kZoneBonusItem = 8,
  kContinueItem = 9,
  kLeaveItem = 10
};

std::vector<Text> Labels() {
  std::vector<Text> labels = StationFieldLabels();
  labels.insert(labels.end(), {u"8 ==> % Aumento de Puntos...: ", u"9 ==> CONTINUA para imprimir ",
                               u"ESC=> Menu anterior"});
  return labels;
}

// The station data comes in by value, so the callsign from Call9 is for display and does not reach
// the caller's data. The closing Move makes the following item the current one for the next wait.
void NextItem(const Ui& ui, ItemList& items, StationData shown) {
  ui.Click(kPromptClick);
  items.Draw();
  shown.callsign = Call9(shown);
  DrawStationFields(ui.screen, items, shown, kWhite);
  ui.screen.Print(items.ValuePlace(kZoneBonusItem), kWhite, shown.zone_bonus_text);
  items.Move(Key::kDown);
}

int WaitForItem(const Ui& ui, ItemList& items) {
  while (true) {
    const Key key = WaitInList(ui, items);
    if (key == Key::kEscape) return kLeaveItem;
    if (key == Key::kEnter) ui.Click(kMoveClick);
    // The letter C, in either case, stands for item 9. A current item of 0 means that nothing was
    // chosen, and the wait goes on.
    items.Highlight(ToUpper(CharacterOf(key)) == u'C' ? kContinueItem : items.ItemNamedBy(key));
    if (items.current() != 0) return items.current();
  }
}

void EditCallsign(const Ui& ui, Position at, StationData& station) {
  Text typed = DottedLineInput(ui, at, kWhite);
  for (; Length(typed) > kPrintedCallsignLength; typed = DottedLineInput(ui, at, kWhite))
    ui.ErrorTone();
  if (typed.empty()) return;
  station.callsign = ToUpper(typed);
  // The box is wiped first, because a shorter callsign would leave the end of the old one
  // standing.
  ui.screen.Blank(kOwnCallsignBox.Inside());
  DrawOwnCallsign(ui.screen, kWhite, station.callsign);
}

void EditText(const Ui& ui, Position at, int item, StationData& station) {
  const Text typed = DottedLineInput(ui, at, kWhite);
  if (typed.empty()) return;
  // The bonus is kept as text, but its number must lie in 0 to 100: "100" is taken and "101" is
  // refused. A refusal sounds the tone and keeps the old value, and the form moves on without
  // asking again.
  const bool is_percentage = TextNumber(typed) >= 0 && TextNumber(typed) <= 100;
  if (Length(typed) > StationFile::kRecordLength || (item == kZoneBonusItem && !is_percentage)) {
    return ui.ErrorTone();
  }
  (item == kZoneBonusItem ? station.zone_bonus_text : station.*kStationFields[item - 1].value) =
      typed;
  if (item == kNameItem) ReverseSlowPrint(ui, kNamePlace, kWhite, NameLine(typed));
}

}  // namespace

bool StationConfirmForm(const Ui& ui, StationData& station) {
  ui.screen.Blank(Box{22, 23, 67, 75});  // The sheet screen's hint at ESC no longer holds.
  BoxDraw(ui, kPrinterFrame, {5, 17, 10, 63}, kWhite);
  ui.screen.Print({6, 12}, kWhite, u"CONFIRME ESTOS DATOS");
  ItemList items(ui.screen, {7, 12}, Labels(), kWhite);
  while (true) {
    NextItem(ui, items, station);
    const int item = WaitForItem(ui, items);
    if (item == kContinueItem) return true;
    if (item == kLeaveItem) break;
    if (item == kCallsignItem) {
      EditCallsign(ui, items.ValuePlace(item), station);
    } else {
      EditText(ui, items.ValuePlace(item), item, station);
    }
  }
  ui.Click(kMoveClick);
  return false;
}

}  // namespace krt
