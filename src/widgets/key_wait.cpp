/*
 * Waits for a key while redrawing the time of day each second.
 */
#include "widgets/key_wait.h"

#include <algorithm>

namespace krt {

void ShowTimeOfDay(const Ui& ui, Colour colour, Position at) {
  ui.screen.Print(at, colour, ui.clock.Time().HoursMinutesSeconds());
}

std::optional<Key> KeyWaitWithClock(const Ui& ui, Colour colour, Instant deadline, Position at) {
  while (true) {
    const Instant next_second = ui.clock.AfterSecondChanges(1);
    ShowTimeOfDay(ui, colour, at);
    // Wakes at the deadline or the next second, whichever is first; an empty result before the
    // deadline just goes round again.
    const std::optional<Key> key = ui.keyboard.Read(std::min(deadline, next_second));
    if (key || ui.clock.Now() >= deadline) return key;
  }
}

Key KeyWaitWithClock(const Ui& ui, Colour colour, Position at) {
  // value() relies on kNever: without a deadline the wait ends only with a key.
  return KeyWaitWithClock(ui, colour, kNever, at).value();
}

}  // namespace krt
