/*
 * Lets the operator change the station data one item at a time, saving each change at once. Run
 * alternates between WaitForItem, which turns a key into an item number, and Edit, which picks the
 * input for it; NextItem then redraws all values and moves the highlight on. A typed text goes to
 * the station file first and into ui_.station after that succeeded, so a failed save leaves the
 * old value on screen.
 */
#include "start/station_form.h"

#include "text/number_text.h"
#include "widgets/frame.h"
#include "widgets/item_list.h"
#include "widgets/line_input.h"
#include "widgets/station_fields.h"

namespace krt {
namespace {

// These are places in Labels(), counted from 1. The station fields must fill 1 to 7, so that the
// labels added after them fall on 8, 9 and 10.
enum Item { kCallsignItem = 1, kNameItem = 2, kZoneBonusItem = 8, kSoundItem = 9, kLeaveItem = 10 };

std::vector<Text> Labels() {
  std::vector<Text> labels = StationFieldLabels();
  labels.insert(labels.end(), {u"8 ==> % aumento por ZONA....: ", u"9 ==> Sonido ...............: ",
                               u"ESC=> Menu anterior"});
  return labels;
}

class Form {
 public:
  explicit Form(StartUi& ui) : ui_(ui), items_(ui.screen, {8, 12}, Labels(), kWhite) {}

  void Run() {
    BoxDraw(ui_, kStartFrame, {7, 18, 10, 63}, kWhite);
    NextItem();
    for (int item = WaitForItem(); item != kLeaveItem; item = WaitForItem()) {
      // The key started nothing, so the form is neither redrawn nor moved on.
      if (item == 0) continue;
      Edit(item);
      NextItem();
    }
    ui_.Click(kMoveClick);
  }

 private:
  // Also called before the first key, so the same code draws the form at the start and after each
  // edit.
  void NextItem() {
    const StationData& station = ui_.station;
    ui_.Click(kPromptClick);
    items_.Draw();
    DrawStationFields(ui_.screen, items_, station, kWhite);
    ui_.screen.Print(items_.ValuePlace(kZoneBonusItem), kWhite, station.zone_bonus_text);
    ui_.screen.Print(items_.ValuePlace(kSoundItem), kWhite,
                     ui_.sound_length == 1 ? u"<SI>" : u"<NO>");
    ShowAreaName(ui_, {17, 42}, station.area_names[station.own_area]);
    items_.Move(Key::kDown);
  }

  // 0 for a key that starts no item.
  int WaitForItem() {
    const Key key = ui_.keyboard.Wait();
    if (key == Key::kEscape) return kLeaveItem;
    if (key == Key::kEnter) {
      ui_.Click(kMoveClick);
      // ENTER on the last label gives kLeaveItem, so it leaves the form just as ESC does.
      return items_.current();
    }
    if (IsExtended(key)) {
      ui_.Click(kMoveClick);
      items_.Move(key);
    } else {
      // A digit moves the highlight to its item and, through the return below, starts it as well.
      items_.Highlight(DigitOf(key));
    }
    return DigitOf(AsCharacter(key));
  }

  void Edit(int item) {
    switch (item) {
      case kCallsignItem:
        return EditCallsign();
      case kZoneBonusItem:
        return ResetZoneBonus();
      case kSoundItem:
        return ToggleSound();
      default:
        // Items 2 to 7 get here: Run has already dealt with 0 and the leaving item, and the cases
        // above take 1, 8 and 9.
        return EditText(item);
    }
  }

  void EditCallsign() {
    // Asks until a callsign passes without a warning; an empty input leaves the saved callsign as
    // it is.
    while (true) {
      const Text typed = DottedLineInput(ui_, items_.ValuePlace(kCallsignItem), kWhite);
      if (typed.empty()) return;
      const CallsignVerdict verdict = CallsignResultDisplay(ui_, typed);
      ui_.station.own_area = verdict.area;
      if (verdict.warning_text.empty()) return AcceptCallsign(verdict);
      ui_.ErrorTone();
    }
  }

  void AcceptCallsign(const CallsignVerdict& verdict) {
    // Callsign and area go into one update, because the area was derived from that callsign and
    // the two belong together in the file.
    const bool saved = Save([&](StationFile& file) {
      file.SetText(station_record::kCallsign, verdict.call_text);
      file.SetNumber(station_record::kOwnArea, verdict.area);
    });
    if (saved) ui_.station.callsign = verdict.call_text;
  }

  void EditText(int item) {
    // Each entry names the record to write and, as a pointer to member, the matching text in
    // StationData. Item 2 uses entry 1.
    const StationField& field = kStationFields[item - 1];
    const Text typed = DottedLineInput(ui_, items_.ValuePlace(item), kWhite);
    // Refused before saving, since a record holds no more than kRecordLength characters.
    if (Length(typed) > StationFile::kRecordLength) return ui_.ErrorTone();
    if (typed.empty() || !SaveText(field.record, typed)) return;
    ui_.station.*field.value = typed;
    // The name also stands outside the form, where NextItem does not redraw it.
    if (item == kNameItem) ShowOperatorName(ui_);
  }

  // No contest gives a zone bonus at present, so the item asks for nothing.
  void ResetZoneBonus() {
    const Position value = items_.ValuePlace(kZoneBonusItem);
    ui_.screen.Print(value, kWhite, Dots(StationFile::kRecordLength));
    ui_.screen.Blank(value, StationFile::kRecordLength);
    const Text zero = NumberText(0);
    if (SaveText(station_record::kZoneBonusPct, zero)) ui_.station.zone_bonus_text = zero;
  }

  void ToggleSound() {
    // Switches between 0 and 1, and any other length becomes 0. The new value takes effect in
    // ui_.sound_length once it has been saved.
    const int length = ui_.sound_length == 0 ? 1 : 0;
    if (SaveText(station_record::kSoundLength, Digits(length))) ui_.sound_length = length;
  }

  // All edits save through here, so a fault shows the error box and comes back as false.
  bool Save(const std::function<void(StationFile&)>& change) {
    return Attempt(ui_, [&] { UpdateStationFile(ui_.files, change); });
  }

  bool SaveText(int record, TextView text) {
    return Save([&](StationFile& file) { file.SetText(record, text); });
  }

  StartUi& ui_;
  ItemList items_;
};

}  // namespace

void StationForm(StartUi& ui) {
  // Comes before the form is built, so that editing starts from what the file holds now.
  ReloadStation(ui);
  Form(ui).Run();
}

}  // namespace krt
