/*
 * Takes labels and values from the same table, so a form's lines keep one order.
 */
#include "widgets/station_fields.h"

namespace krt {

std::vector<Text> StationFieldLabels(int count, TextView indent) {
  std::vector<Text> labels;
  labels.reserve(count);
  // A count above the table's seven entries makes at() throw.
  for (int i = 0; i < count; ++i) labels.push_back(Concat(indent, kStationFields.at(i).label));
  return labels;
}

void DrawStationFields(Screen& screen, const ItemList& items, const StationData& station,
                       Colour colour, int count) {
  for (int i = 0; i < count; ++i) {
    // Item numbers start at 1, table entries at 0.
    screen.Print(items.ValuePlace(i + 1), colour, station.*kStationFields.at(i).value);
  }
}

void ShowAreaName(const Ui& ui, Position at, TextView name) {
  ui.Click(kMoveClick, 0.5);
  ui.screen.Print(at, kYellow, PadRight(name, kAreaNameWidth + 3));
}

}  // namespace krt
