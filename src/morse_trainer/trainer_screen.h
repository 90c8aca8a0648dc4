#pragma once

#include <optional>

#include "morse_trainer/trainer.h"
#include "widgets/popup.h"

namespace krt {

inline constexpr Duration kTrainerPrintPause = 850 * kLoopStep;

// Texts inside the work frame, cut at its edge: at once, or typed in from either end.
void Show(const Trainer& trainer, Position at, Colour colour, TextView text);
void Say(Trainer& trainer, Position at, Colour colour, TextView text);

// The click, the blank work area and the box that an exercise opens with, after the frame for its
// totals if it keeps any.
void OpenExercise(Trainer& trainer, PopupPlace place, Colour colour, const PopupLines& lines,
                  std::optional<Box> totals_panel = std::nullopt);

// In its lines "{name}" stands for the first name and "{version}" for the version text.
void ShowBox(Trainer& trainer, PopupPlace place, Colour colour, const PopupLines& lines);

// Blanks the rows under the opening box, from column 9 for so many columns.
void BlankAnswerRows(const Trainer& trainer, int columns, int last_row = 20);

// Waits for a key. After too long the idle screen runs, and nothing is returned when it has ended.
std::optional<Key> KeyOrIdle(Trainer& trainer, Colour clock_colour);

// When the idle screen comes if no key does from now on.
Instant IdleDeadline(const Trainer& trainer);

// The same for a screen that keeps its own deadline, since not every key restarts it.
std::optional<Key> KeyOrIdle(Trainer& trainer, Colour clock_colour, Instant idle_deadline);

// The same at a box, which has less patience. False for the idle screen.
bool WaitAtBox(Trainer& trainer, Colour clock_colour);

enum class Afterwards { kKept, kBlanked };

// ShowBox and its wait. False when the idle screen came instead, which leads to the menu.
bool WaitingBox(Trainer& trainer, PopupPlace place, Colour colour, const PopupLines& lines,
                Afterwards afterwards = Afterwards::kKept);

// An exercise with a panel on the right has the reminder on the left.
enum class ReminderSide { kRight, kLeft };

// The buzz and the box for a lower-case key. False as for WaitingBox.
bool CapsLockReminder(Trainer& trainer, ReminderSide side);

inline constexpr TextView kNextOnePrompt = u"vamos por otra..<enter o barra> ";

// Waits for Enter or the space bar, or until more than so many seconds have passed. False for ESC.
bool WaitForNextOne(const Trainer& trainer, Colour clock_colour, int seconds);

// Drops keys until more than so many seconds have passed. False as soon as one is ESC.
bool WaitUnlessEscaped(const Trainer& trainer, Colour clock_colour, int seconds);

// Takes one key if there is one, and returns false if that is ESC. Otherwise it waits for the next
// second, and what is typed meanwhile is kept for the next question.
bool PauseUnlessEscaped(const Trainer& trainer);

}  // namespace krt
