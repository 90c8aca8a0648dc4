#pragma once

#include "widgets/ui.h"

namespace krt {

inline constexpr TextView kRunTheMenu = u"  correr el MENU, gracias...";

// What a program that was started by hand says before it hands back.
void ShowLaunchRefusal(const Ui& ui, Colour colour, TextView message);

// The tone and the line with which every program leaves.
void ShowFarewellLine(const Ui& ui, Colour colour, TextView line, double tone_lengths = 1);

// The farewell line and a fresh launch stamp; returns the menu, for the program to end with.
Program HandBack(const Ui& ui, Colour colour, TextView line, double tone_lengths = 1);

// HandBack as the viewer words it, on a blanked work area.
Program ReturnToStartProgram(const Ui& ui, Colour colour, TextView first_name);

// The farewell line of the trainer and the memory aid.
Text OneSecondLine(TextView first_name);

}  // namespace krt
