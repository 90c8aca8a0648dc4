#pragma once

#include <functional>
#include <variant>

#include "contest/callsign_check.h"
#include "station/station_data.h"
#include "widgets/ui.h"

namespace krt {

// What every screen of the start program works with.
struct StartUi : Ui {
  using Ui::Ui;

  StationData station;
};

// How much of the main menu has to be drawn on coming back to it. Each includes those below it.
enum class MenuEntry { kTitle, kMenuArea, kMenuBox, kHighlight, kKeyLoop };

// Where a screen leads: back to the main menu, or on to another program.
using MenuNext = std::variant<MenuEntry, Program>;

// Reads the station data again. When that fails the operator is told and the old values stay.
void ReloadStation(StartUi& ui);

// The error box. It waits for a key and leaves its frame on screen, and cyan for what follows.
inline constexpr Colour kErrorBoxColourLeft = kCyan;
void ErrorHandler(const Ui& ui, TextView first_line, TextView second_line);
void ErrorHandler(const Ui& ui, FaultCode code);

// Does the work; when it throws a Fault, shows the error box and returns false.
bool Attempt(const Ui& ui, const std::function<void()>& work);

// Blanks the work area, all but the callsign box.
void ClearAroundCallsign(const Ui& ui);

inline constexpr Position kCallsignPlace{7, 62};
Text BoxedCallsign(TextView callsign);
void CallsignBox(Ui& ui, TextView callsign);

void ShowOperatorName(StartUi& ui);

// Runs the start program's callsign check and shows what it found.
CallsignVerdict CallsignResultDisplay(const StartUi& ui, TextView callsign);

// Greets and leaves a fresh launch stamp, as before the start of any program.
void LaunchHandover(const StartUi& ui);

// Whether the program can be handed over to; when not, the error box has said so.
bool CanStart(const Ui& ui, Program program);

// Runs a program that is not part of the suite, found with or without ".exe".
bool RunOutsideProgram(const Ui& ui, const Path& path);

}  // namespace krt
