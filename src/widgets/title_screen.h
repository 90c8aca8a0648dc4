#pragma once

#include "widgets/ui.h"

namespace krt {

// The screen that the menu draws and the other programs start on: a title box, and under it a
// frame round the work area.

inline constexpr TextView kGroupName = u"Zorvaldi";
inline constexpr TextView kSuiteTitle = u"Zorvaldi          Kalumar   ";
inline constexpr TextView kPressEnter = u"pres. <ENTER>";

inline constexpr Box kTitleBox{1, 4, 2, 75};
inline constexpr Box kWorkFrame{5, 21, 5, 73};
inline constexpr Position kTitlePlace{2, 6};
inline constexpr Position kSubtitlePlace{3, 6};
inline constexpr Position kNamePlace{22, 7};

// Where the area clears below start, and how wide they blank unless told otherwise.
inline constexpr int kWorkAreaColumn = 7;
inline constexpr int kWorkAreaColumns = 65;

// The operator's name, padded to cover whatever stood at kNamePlace.
Text NameLine(TextView operator_name);

// Blanks rows 6 to 8 of the work area, the lines under its heading.
void UpperAreaRowsClear(const Ui& ui, int columns);

// Blanks rows 9 to 20 of the work area.
void LowerAreaClear(const Ui& ui, int columns = kWorkAreaColumns);

// Blanks rows 6 to 8 for so many columns, which may spare the menu's callsign box, and then the
// lower area.
void WorkAreaClear(const Ui& ui, int upper_columns, int lower_columns = kWorkAreaColumns);

}  // namespace krt
