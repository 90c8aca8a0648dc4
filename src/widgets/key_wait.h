#pragma once

#include <optional>

#include "widgets/ui.h"

namespace krt {

// Where the title screens show the time of day.
inline constexpr Position kTitleClock{22, 60};

void ShowTimeOfDay(const Ui& ui, Colour colour, Position at = kTitleClock);

// Waits for a key until the deadline, keeping the time of day on screen.
std::optional<Key> KeyWaitWithClock(const Ui& ui, Colour colour, Instant deadline,
                                    Position at = kTitleClock);

// The same for as long as it takes.
Key KeyWaitWithClock(const Ui& ui, Colour colour, Position at = kTitleClock);

}  // namespace krt
