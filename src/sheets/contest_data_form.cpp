/*
 * Shows the numbered list of contest data, lets the operator change its lines, and says whether to
 * go on to printing. Run waits for an item, hands it to the category picker or to Edit, and
 * accepts the print item only when FirstMissing finds nothing. The form works directly on the
 * caller's PrintSetUp, so what was entered stays there even when the operator goes back. GoTo
 * repaints the values before it moves the highlight, so an accepted change shows at once.
 */
#include "sheets/contest_data_form.h"

#include "sheets/print_menu.h"
#include "widgets/category_picker.h"
#include "widgets/item_list.h"
#include "widgets/line_input.h"

namespace krt {
namespace {

// These are places in Labels(), counted from 1, so a line added or moved there shifts them and
// kFields too. Back is 10 because its label, with the digit 0, comes tenth.
enum Item { kCategoryItem = 2, kPrintItem = 9, kBackItem = 10 };

struct DataField {
  int item;
  Text ContestData::*value;
  // Values are padded to this width so that a short one wipes out a longer one before it.
  int shown_width;
  int longest;
  // Must equal the number of dots that ContestData starts the field with, or FirstMissing takes
  // untouched dots for an answer. The date starts with 35 dots but accepts only 25 characters, so
  // no typed date can look missing.
  int dots_while_missing;
  int item_when_missing;  // Where the highlight goes then.
};

constexpr DataField kFields[] = {
    {1, &ContestData::club, 39, 39, 39, 1},          //
    {3, &ContestData::mode_text, 21, 10, 10, 2},     //
    {4, &ContestData::band, 21, 10, 10, 3},          //
    {5, &ContestData::contest_date, 36, 25, 35, 5},  //
    {6, &ContestData::antenna, 36, 35, 35, 6},       //
    {7, &ContestData::transceiver, 36, 35, 35, 7},   //
    {8, &ContestData::amplifier, 36, 35, 35, 8},
};

constexpr CategoryPickerStyle kCategoryPicker{.frame = kPrinterFrame,
                                              .top = 9,
                                              .first_column = 11,
                                              .hint = u"<ENTER> confirma categoría",
                                              .echo = {8, 26},
                                              .side_arrows_jump = true};

std::vector<Text> Labels() {
  return {
      u"1 ==> Radio Club: ",
      u"2 ==> Categoría: ",
      u"3 ==> Modo de Operación: ",
      u"4 ==> Banda de: ",
      u"5 ==> Fecha: ",
      u"6 ==> Antena: ",
      u"7 ==> Transceptor y Watts: ",
      u"8 ==> Amp.Lineal y Watts: ",
      u"9 ==> Continua impresión",
      u"0 ==> Regresa ventana anterior",
  };
}

class Form {
 public:
  Form(const Ui& ui, PrintSetUp& set_up)
      : ui_(ui), set_up_(set_up), items_(ui.screen, {7, 9}, Labels(), kCyan) {}

  bool Run() {
    Draw();
    for (int item = WaitForItem(); item != kBackItem; item = WaitForItem()) {
      if (item == kCategoryItem) {
        PickCategory();
        Draw();
      } else if (item != kPrintItem) {
        Edit(item);
      } else if (const std::optional<int> missing = FirstMissing()) {
        ui_.ErrorTone();
        GoTo(*missing);
      } else {
        return true;
      }
    }
    ui_.Click(kMoveClick);
    return false;
  }

 private:
  void Draw() {
    BoxDraw(ui_, kPrinterFrame, {4, 18, 7, 72}, kCyan);
    ui_.screen.Print({5, 9}, kCyan,
                     u"DATOS A IMPRIMIR                      pres. <ENTER> o el Nro.");
    items_.Draw();
    GoTo(1);
  }

  void GoTo(int item) {
    const StationData& station = set_up_.station;
    ui_.screen.Print(items_.ValuePlace(kCategoryItem), kCyan,
                     station.category_names[station.category]);
    for (const DataField& field : kFields) {
      ui_.screen.Print(items_.ValuePlace(field.item), kCyan,
                       PadRight(set_up_.data.*field.value, field.shown_width));
    }
    ui_.Click(kPromptClick);
    items_.Highlight(item);
  }

  int WaitForItem() {
    while (true) {
      const Key key = WaitInList(ui_, items_);
      if (key == Key::kEscape || key == KeyOf(u'0')) return kBackItem;
      if (const int item = items_.ItemNamedBy(key); item != 0) {
        items_.Highlight(item);
        return item;
      }
      ui_.ErrorTone();
    }
  }

  void Edit(int item) {
    for (const DataField& field : kFields) {
      if (field.item != item) continue;
      const Text typed = FieldInput(ui_, items_.ValuePlace(item), kCyan);
      // A text that is too long is refused before it is stored, and the highlight stays. An empty
      // one keeps the old value and moves on.
      if (Length(typed) > field.longest) return ui_.ErrorTone();
      if (!typed.empty()) set_up_.data.*field.value = typed;
    }
    GoTo(item + 1);
  }

  void PickCategory() {
    StationData& station = set_up_.station;
    const std::optional<int> category =
        CategoryPicker(ui_, kCategoryPicker, station.category_names, station.category);
    if (!category) return;
    // Set before the file is written, so the picked category holds for this printout even if
    // saving it fails.
    station.category = *category;
    try {
      UpdateStationFile(ui_.files, [&](StationFile& file) {
        file.SetNumber(station_record::kCategory, *category);
        // Compared with the category at the start, not with the last one picked: going from 3 to 5
        // and back to 3, the first pick clears the word and the second leaves it alone.
        if (*category != set_up_.category_at_start) file.SetInteger(station_record::kSpareWord, 0);
      });
    } catch (const Fault& fault) {
      PrinterErrorHandler(ui_, kPrinterFaultBox, kCyan, fault.code());
    }
  }

  std::optional<int> FirstMissing() const {
    if (set_up_.station.category < 1 || set_up_.station.category > kCategoryCount) return 1;
    for (const DataField& field : kFields) {
      if (set_up_.data.*field.value == Dots(field.dots_while_missing))
        return field.item_when_missing;
    }
    return std::nullopt;
  }

  const Ui& ui_;
  PrintSetUp& set_up_;
  ItemList items_;
};

}  // namespace

bool ContestDataForm(const Ui& ui, PrintSetUp& set_up) { return Form(ui, set_up).Run(); }

}  // namespace krt
