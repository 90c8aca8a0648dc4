/*
 * Words and carries out a program's exit: a click, a farewell line, a launch stamp, and the menu
 * as the next program. ReturnToStartProgram clears the work area and then goes through HandBack.
 */
#include "widgets/hand_back.h"

#include "station/launch_stamp.h"
#include "widgets/title_screen.h"

namespace krt {

void ShowLaunchRefusal(const Ui& ui, Colour colour, TextView message) {
  ui.screen.Clear();
  ui.screen.Print({1, 1}, colour, message);
}

void ShowFarewellLine(const Ui& ui, Colour colour, TextView line, double tone_lengths) {
  ui.Click(kPromptClick, tone_lengths);
  ui.screen.Print({15, 15}, colour, line);
}

Program HandBack(const Ui& ui, Colour colour, TextView line, double tone_lengths) {
  ShowFarewellLine(ui, colour, line, tone_lengths);
  try {
    // Stamped after the farewell, close to the handover. Only a Fault is swallowed; any other
    // exception reaches the caller.
    WriteLaunchStamp(ui.files, ui.clock.Time().ClockSeconds());
  } catch (const Fault&) {
    // The menu never refuses: without the stamp it only clears the screen first.
  }
  return Program::kMenu;
}

Program ReturnToStartProgram(const Ui& ui, Colour colour, TextView first_name) {
  WorkAreaClear(ui, 45);
  return HandBack(ui, colour, Concat(u"momento....... ", first_name));
}

Text OneSecondLine(TextView first_name) {
  return Concat(u"un segundo, ", first_name, u" ya estamos...");
}

}  // namespace krt
