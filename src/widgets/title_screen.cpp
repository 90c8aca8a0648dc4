/*
 * Blanks the two parts of the work area and pads the operator's name to a fixed width.
 */
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kNameLineWidth = 50;

void BlankRows(const Ui& ui, int top, int bottom, int columns) {
  // The right edge is inclusive: 65 columns from column 7 end at 71.
  ui.screen.Blank(Box{top, bottom, kWorkAreaColumn, kWorkAreaColumn + columns - 1});
}

}  // namespace

Text NameLine(TextView operator_name) { return PadRight(operator_name, kNameLineWidth); }

void UpperAreaRowsClear(const Ui& ui, int columns) { BlankRows(ui, 6, 8, columns); }

void LowerAreaClear(const Ui& ui, int columns) { BlankRows(ui, 9, 20, columns); }

void WorkAreaClear(const Ui& ui, int upper_columns, int lower_columns) {
  UpperAreaRowsClear(ui, upper_columns);
  LowerAreaClear(ui, lower_columns);
}

}  // namespace krt
