/*
 * Runs an outside program as the idle show and, if it ends too soon, draws boxes at random places
 * until a key comes. Either way it then beeps, puts up a wake-up box and waits for a deadline, or
 * for a key where the style lets one end the wait.
 */
#include "widgets/screen_saver.h"

#include <utility>

#include "widgets/key_wait.h"
#include "widgets/popup.h"

namespace krt {
namespace {

constexpr const char* kShowProgram = "frumb.com";
constexpr Duration kShortestShow = 400ms;
constexpr Duration kTimeBetweenBoxes = 250ms;

// False when the show is missing or ended at once.
bool RunShow(const Ui& ui) {
  const Instant start = ui.clock.Now();
  ui.launcher.RunOutside(kShowProgram);
  return ui.clock.Now() - start > kShortestShow;
}

Colour RandomColour(Random& random) { return {static_cast<std::uint8_t>(random.Between(0, 14))}; }

void RandomBoxesUntilKey(Ui& ui, const ScreenSaverStyle& style) {
  // Interface tones stay silent while the boxes are drawn. The loop leaves only by its break, so
  // the old length is put back below.
  const int sound_length = std::exchange(ui.sound_length, 0);
  while (true) {
    // Taken before the box is drawn, so drawing uses up part of the 250 ms.
    const Instant next_box = ui.clock.Now() + kTimeBetweenBoxes;
    const int top = ui.random.Between(6, 15);
    const int left = ui.random.Between(6, 56);
    const Colour ink = RandomColour(ui.random);
    const Colour colour = ink.On(RandomColour(ui.random));
    StartPopupBox(ui, {top, left, left + 16}, colour, {u"", u"  yyy !!!", u"que pasa ????", u""},
                  style.print_pause);
    if (KeyWaitWithClock(ui, colour, next_box)) break;
  }
  ui.sound_length = sound_length;
}

bool WaitAwake(const Ui& ui, const ScreenSaverStyle& style, Instant deadline) {
  if (style.clock_while_awake) return KeyWaitWithClock(ui, kCyan, deadline).has_value();
  return ui.keyboard.Read(deadline).has_value();
}

}  // namespace

void ScreenSaver(Ui& ui, TextView first_name, const ScreenSaverStyle& style) {
  if (!RunShow(ui)) RandomBoxesUntilKey(ui, style);

  ui.Beep(style.wake_up_beeps);
  StartPopupBox(ui, {6, 20, 53}, kYellow,
                {u"    uufffff !!!!", first_name, u"       pensé que me habias",
                 u"          dejado sola ........"},
                style.print_pause);
  // Fixed once: a key that does not end the wait does not lengthen it either.
  const Instant awake = ui.clock.AfterSecondChanges(style.wake_up_seconds);
  while (WaitAwake(ui, style, awake) && !style.key_ends_wake_up) continue;
}

}  // namespace krt
