/*
 * Shows callsign, category and zone bonus as a numbered form and redraws it after each edit until
 * the operator confirms or leaves. Edits go straight into the caller's StationData, so leaving
 * does not undo them. Giving up the category choice leaves the whole form, while an empty callsign
 * input only returns to it.
 */
#include "sheet_entry/header_form.h"

#include "logging/dupe_check.h"
#include "text/number_text.h"
#include "widgets/callsign_tones.h"
#include "widgets/category_picker.h"
#include "widgets/fault_text.h"
#include "widgets/line_input.h"
#include "widgets/station_fields.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The values are the places of the entries in Labels(), counted from 1, so the two must change
// together.
enum Item { kCallsignItem = 1, kCategoryItem, kZoneBonusItem, kConfirmItem };

constexpr CategoryPickerStyle kCategoryPicker{.frame = kSheetFrame, .echo = {9, 38}};

std::vector<Text> Labels() {
  return {u"1 => Señal Distintiva.....: ", u"2 => Categoria............: ",
          u"3 => % Aumento de Puntos..: ", u"<ENTER> confirma datos"};
}

class Form {
 public:
  Form(const Ui& ui, const ContestKind& kind, StationData& station)
      : ui_(ui), kind_(kind), station_(station), items_(ui.screen, {8, 10}, Labels(), kCyan) {}

  bool Run() {
    while (true) {
      Draw();
      const std::optional<int> item = WaitForItem();
      // No item means ESC and gives false, the confirm item gives true, and the others fall
      // through to their edit and another round.
      if (!item || item == kConfirmItem) return item.has_value();
      if (item == kCallsignItem) EditCallsign();
      if (item == kZoneBonusItem) ResetZoneBonus();
      if (item == kCategoryItem && !PickCategory()) return false;
    }
  }

 private:
  void Draw() {
    Screen& screen = ui_.screen;
    LowerAreaClear(ui_);
    screen.Print({14, 8}, kBlinkingYellow, u"<<< IMPORTANTE >>>");
    screen.Print({15, 8}, kBrightWhite, u"QRA, Categoría y % zona CORRECTAS !!!!");
    BoxDraw(ui_, kSheetFrame, {7, 12, 8, 58}, kCyan);
    ui_.Click(kPromptClick);
    items_.Draw();
    screen.Print(items_.ValuePlace(kCallsignItem), kCyan,
                 Left(station_.callsign, StationFile::kRecordLength));
    screen.Print(items_.ValuePlace(kCategoryItem), kCyan,
                 station_.category_names[station_.category]);
    screen.Print(items_.ValuePlace(kZoneBonusItem), kCyan, station_.zone_bonus_text);
    ShowAreaName(ui_, {11, 38}, station_.area_names[station_.own_area]);
    // Each redraw puts the highlight back on the confirm entry, whichever item was edited last.
    items_.Highlight(kConfirmItem);
  }

  std::optional<int> WaitForItem() {
    while (true) {
      const Key key = ui_.keyboard.Wait();
      // Up and Down are the only extended keys taken; the others are dropped without a click.
      if (IsExtended(key) && key != Key::kUp && key != Key::kDown) continue;
      ui_.Click(kMoveClick);
      if (key == Key::kEscape) return std::nullopt;
      if (IsExtended(key)) items_.Move(key);
      if (key == Key::kEnter) ui_.Click(kMoveClick);
      // A number outside 1 to the item count means that the key chose nothing, and the wait goes
      // on.
      const int item = items_.ItemNamedBy(key);
      if (item >= 1 && item <= items_.count()) return item;
    }
  }

  void EditCallsign() {
    const Screen before = ui_.screen;  // A warning is written across the edge of the frame.
    while (true) {
      const Text typed = DottedLineInput(ui_, items_.ValuePlace(kCallsignItem), kCyan);
      // A warning stays up while the operator types again. Restoring the screen here removes it,
      // and the typed text, before the next verdict is shown.
      ui_.screen = before;
      if (typed.empty()) return;
      const CallsignVerdict verdict = CallsignCheck(typed, kSheetEntryCallsignRules);
      SoundCallsignCheck(ui_, verdict);
      const Text notice = CallsignNotice(verdict, station_.area_names);
      // An empty notice means acceptance. Callsign and area are set together, so that the form
      // names the area of the new callsign.
      if (notice.empty()) {
        station_.callsign = verdict.call_text;
        station_.own_area = verdict.area;
        return;
      }
      ui_.speaker.Play(kCallsignWarningTone);
      ui_.screen.Print({18, 4}, kWhite, notice);
      ui_.ErrorTone();
    }
  }

  bool PickCategory() {
    const std::optional<int> category =
        CategoryPicker(ui_, kCategoryPicker, station_.category_names, station_.category);
    if (!category) return false;
    // Set before saving, so the choice holds for this session even when the file cannot be
    // written.
    station_.category = *category;
    Save(station_record::kCategory, *category);
    return true;
  }

  // The bonus can only be put back to 0 here. A kind without one gets the error tone and a notice,
  // and nothing is saved.
  void ResetZoneBonus() {
    if (kind_.has_zone_bonus) {
      station_.zone_bonus_text = NumberText(0);
      Save(station_record::kZoneBonusPct, 0);
    } else {
      ui_.ErrorTone();
      ui_.screen.Print({items_.LabelPlace(items_.current()).row, 42}, kYellow, kNoZoneBonusInCw);
    }
  }

  // A fault does not end the form: it is shown until a key is pressed, and the value already
  // stands in `station_`, so only the file stays behind.
  void Save(int record, int value) {
    try {
      SaveStationNumber(ui_.files, record, value);
    } catch (const Fault& fault) {
      LowerAreaClear(ui_);
      ui_.screen.Print({14, 8}, kYellow, Concat(NotSavedText(fault), u"  ", kPressEnter));
      ui_.ErrorTone();
      ui_.keyboard.Wait();
    }
  }

  const Ui& ui_;
  const ContestKind& kind_;
  StationData& station_;
  ItemList items_;
};

}  // namespace

bool HeaderForm(const Ui& ui, const ContestKind& kind, StationData& station) {
  return Form(ui, kind, station).Run();
}

}  // namespace krt
