/*
 * Lets the operator check a log's header before it is copied, and works out the callsign that
 * names the copies. Form holds its own copy of the header, with the zone bonus as text; Run draws,
 * waits for an item and edits it until the confirming item is chosen, and then converts the bonus
 * and returns the header. The name and address items go directly into ui.station, so those edits
 * remain even after ESC.
 */
#include "start/contest_header_form.h"

#include "contest/contest_list.h"
#include "text/number_text.h"
#include "widgets/category_picker.h"
#include "widgets/line_input.h"
#include "widgets/station_fields.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The unnumbered items count on from 5: category 6, zone bonus 7, confirm 8. They must agree with
// the order of Labels(), and items 2 to 5 are the plain text fields.
enum Item { kCallsignItem = 1, kLastTextItem = 5, kCategoryItem, kZoneBonusItem, kConfirmItem };

constexpr CategoryPickerStyle kCategoryBox{
    .frame = kStartFrame, .echo = {12, 41}, .takes_stray_keys = true};

std::vector<Text> Labels() {
  std::vector<Text> labels = StationFieldLabels(kLastTextItem, u" ");
  labels.insert(labels.end(), {u" 6 ==> Categoria.............: ",
                               u" 7 ==> % Aumento de Puntos...: ", u" <ENTER> confirma datos"});
  return labels;
}

bool CanNameAFile(TextView name) { return !name.empty() && NameCharCheck(ToUpper(name)); }

class Form {
 public:
  Form(StartUi& ui, const ContestKind& kind, const ContestInfoRecord& info)
      : ui_(ui), kind_(kind), info_(info), items_(ui.screen, {7, 10}, Labels(), kCyan) {
    // Draw uses the category as an index into the names, so a number out of range becomes 1 before
    // anything is drawn.
    if (info_.category < 1 || info_.category > kCategoryCount + 1) info_.category = 1;
    // A bonus outside 0 to 100 is shown as "0". As Run converts this text on confirming, a log
    // that holds 150 comes back with 0.
    const bool is_percentage = info.zone_bonus_pct >= 0 && info.zone_bonus_pct <= 100;
    zone_bonus_text_ = is_percentage ? NumberText(info.zone_bonus_pct) : u"0";
  }

  std::optional<ContestInfoRecord> Run() {
    while (true) {
      Draw();
      const std::optional<int> item = WaitForItem();
      if (item == kConfirmItem) break;
      // An empty item, from ESC, compares unequal to kConfirmItem and so arrives here. Giving up
      // the category picker ends the form in the same way.
      if (!item || !Edit(*item)) return std::nullopt;
    }
    CallsignBox(ui_, info_.callsign);
    info_.zone_bonus_pct = TextNumber(zone_bonus_text_);
    return info_;
  }

 private:
  // Each drawing highlights the item after the one just used.
  void Draw() {
    LowerAreaClear(ui_, 66);
    ui_.screen.Print({18, 8}, kCyan, u"Verifique QRA, Categoría y % de ZONA");
    BoxDraw(ui_, kStartFrame, {6, 15, 8, 61}, kCyan);
    ui_.Click(kPromptClick);
    items_.Draw();
    // A copy is drawn so that the header's callsign can stand in the list while the station keeps
    // its own.
    StationData shown = ui_.station;
    shown.callsign = info_.callsign;
    DrawStationFields(ui_.screen, items_, shown, kCyan, kLastTextItem);
    ui_.screen.Print(items_.ValuePlace(kCategoryItem), kCyan, shown.category_names[info_.category]);
    ui_.screen.Print(items_.ValuePlace(kZoneBonusItem), kCyan, zone_bonus_text_);
    ShowAreaName(ui_, {14, 42}, shown.area_names[info_.own_area]);
    items_.Move(Key::kDown);
  }

  std::optional<int> WaitForItem() {
    while (true) {
      const Key key = WaitInList(ui_, items_);
      if (key == Key::kEscape || key == Key::kEnter) ui_.Click(kMoveClick);
      if (key == Key::kEscape) return std::nullopt;
      const int item = items_.ItemNamedBy(key);
      const bool is_item = item >= 1 && item <= items_.count();
      // A key that names no item moves the highlight to item 1 and sounds the tone. Confirming
      // with an unusable callsign sounds it too, but the highlight stays on the confirming item.
      items_.Highlight(is_item ? item : 1);
      // A damaged log could name its callsign "../X".
      if (is_item && (item != kConfirmItem || CanNameAFile(BaseCallsign(info_.callsign))))
        return item;
      ui_.ErrorTone();
    }
  }

  // False when the form is given up.
  bool Edit(int item) {
    if (item == kCategoryItem) return PickCategory();
    if (item == kCallsignItem) {
      EditCallsign();
    } else if (item == kZoneBonusItem) {
      ResetZoneBonus();
    } else {
      EditText(item);
    }
    return true;
  }

  void EditCallsign() {
    while (true) {
      const Text typed = DottedLineInput(ui_, items_.ValuePlace(kCallsignItem), kCyan);
      if (typed.empty()) return;
      // The question is repeated until a callsign brings no warning or the entry is empty.
      // Callsign and area are taken from the same verdict, so that they keep matching; an empty
      // entry changes neither.
      const CallsignVerdict verdict = CallsignResultDisplay(ui_, typed);
      if (verdict.warning_text.empty()) {
        info_.callsign = verdict.call_text;
        info_.own_area = verdict.area;
        return;
      }
      ui_.ErrorTone();
    }
  }

  void EditText(int item) {
    while (true) {
      const Text typed = DottedLineInput(ui_, items_.ValuePlace(item), kCyan);
      if (typed.empty()) return;
      if (Length(typed) <= StationFile::kRecordLength) {
        // Item 2 is field 1 of the table, which counts from 0. A text that is too long is asked
        // for again.
        ui_.station.*kStationFields[item - 1].value = typed;
        return;
      }
      ui_.ErrorTone();
    }
  }

  // The bonus cannot be typed here. For a kind that has one it goes back to 0; for another kind a
  // notice and two buzzes follow, and the text stays as it was.
  void ResetZoneBonus() {
    if (kind_.has_zone_bonus) {
      ui_.screen.Print(items_.ValuePlace(kZoneBonusItem), kCyan, Dots(StationFile::kRecordLength));
      zone_bonus_text_ = u"0";
      return;
    }
    ui_.screen.Print({13, 45}, kYellow, kNoZoneBonusInCw);
    ui_.speaker.Play(Buzz(5));
    ui_.Pause(200 * kLoopStep);
    ui_.speaker.Play(Buzz(3));
  }

  bool PickCategory() {
    const std::optional<int> category =
        CategoryPicker(ui_, kCategoryBox, ui_.station.category_names, info_.category);
    if (!category) return false;
    // The header takes the category before the save is tried, so a failed save does not lose the
    // choice for this copy.
    info_.category = *category;
    Attempt(ui_, [&] { SaveStationNumber(ui_.files, station_record::kCategory, *category); });
    return true;
  }

  StartUi& ui_;
  const ContestKind& kind_;
  ContestInfoRecord info_;
  Text zone_bonus_text_;
  ItemList items_;
};

}  // namespace

Text BaseCallsign(TextView callsign) {
  constexpr std::size_t kLongestCountryPrefix = 2;
  const std::size_t slash = callsign.find(u'/');
  // Without a slash, find gives npos, which is above 2, and the whole callsign is returned.
  // "CALL/H" has its slash at 4 and gives "CALL".
  if (slash > kLongestCountryPrefix) return Text(callsign.substr(0, slash));
  // A slash at 2 or earlier ends a country: "CX/CALL/H" loses three characters and is then cut at
  // the next slash, giving "CALL". "CX/" gives an empty name, which CanNameAFile refuses.
  callsign.remove_prefix(slash + 1);
  return Text(callsign.substr(0, callsign.find(u'/')));
}

std::optional<ContestInfoRecord> ContestHeaderForm(StartUi& ui, const ContestKind& kind,
                                                   const ContestInfoRecord& info) {
  return Form(ui, kind, info).Run();
}

}  // namespace krt
