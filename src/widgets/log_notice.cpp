/*
 * Clears the screen, sounds an alarm around the message lines and waits for Enter.
 */
#include "widgets/log_notice.h"

#include "widgets/line_input.h"

namespace krt {

void LogNotice(const Ui& ui, Colour colour, std::span<const TextView> lines, TextView prompt) {
  ui.screen.Clear();
  ui.speaker.Play(Buzz(10));
  Position at{4, 7};
  for (const TextView line : lines) {
    ui.screen.Print(at, colour, line);
    at = at.Down(1);
  }
  ui.speaker.Play({90, 5});
  ui.speaker.Play(Buzz(7));
  // Three lines fill rows 4 to 6 and put the prompt on row 8. The typed answer is ignored.
  LineInput(ui, at.Down(1), colour, prompt);
}

}  // namespace krt
