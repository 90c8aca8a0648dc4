/*
 * Draws the exercises' texts and boxes within the work frame and does their waiting for keys.
 * Texts are cut before they are printed, so none runs over the frame's edge. The waits come in two
 * kinds: some run the idle screen when no key comes and tell the caller by an empty or false
 * result, while others have a short deadline, go on when it passes and return false for ESC.
 */
#include "morse_trainer/trainer_screen.h"

#include <utility>

#include "widgets/key_wait.h"
#include "widgets/screen_saver.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kIdleSeconds = 50;
constexpr int kIdleSecondsInBox = 40;

constexpr ScreenSaverStyle kTrainerScreenSaver{.print_pause = kTrainerPrintPause,
                                               .wake_up_beeps = 3,
                                               .wake_up_seconds = 1,
                                               .key_ends_wake_up = false,
                                               .clock_while_awake = true};

// The frame's right column is left out, so a text that starts one column before it keeps one
// character.
Text CutAtFrame(Position at, TextView text) { return Left(text, kWorkFrame.right - at.column); }

// Replaces a single mark per line, looking for the name first; a second mark in the same line
// would stay as it is.
Text FilledIn(const Trainer& trainer, TextView line) {
  const std::pair<TextView, TextView> values[] = {{u"{name}", trainer.first_name},
                                                  {u"{version}", trainer.station.version_text}};
  for (const auto& [mark, value] : values) {
    if (const std::size_t at = line.find(mark); at != TextView::npos)
      return Text(line).replace(at, mark.size(), value);
  }
  return Text(line);
}

std::optional<Key> KeyOrIdleAfter(Trainer& trainer, Colour clock_colour, int seconds) {
  // The first change of second may come at once, so one more is counted: 50 seconds wait for the
  // 51st change, which is always more than 50 seconds away.
  return KeyOrIdle(trainer, clock_colour, trainer.clock.AfterSecondChanges(seconds + 1));
}

}  // namespace

void Show(const Trainer& trainer, Position at, Colour colour, TextView text) {
  trainer.screen.Print(at, colour, CutAtFrame(at, text));
}

void Say(Trainer& trainer, Position at, Colour colour, TextView text) {
  StartSlowPrint(trainer, at, colour, CutAtFrame(at, text), kTrainerPrintPause);
}

void OpenExercise(Trainer& trainer, PopupPlace place, Colour colour, const PopupLines& lines,
                  std::optional<Box> totals_panel) {
  trainer.Click(kMoveClick);
  // Only the inside is blanked, so the frame itself stays on the screen.
  trainer.screen.Blank(kWorkFrame.Inside());
  if (totals_panel) BoxDraw(trainer, kStartOutline, *totals_panel, colour);
  ShowBox(trainer, place, colour, lines);
}

void ShowBox(Trainer& trainer, PopupPlace place, Colour colour, const PopupLines& lines) {
  const auto line = [&](int index) {
    // The name is filled in before the cut, because it changes the length of the line. The text
    // starts two columns in from the box's left edge.
    return CutAtFrame({place.top, place.left + 2}, FilledIn(trainer, lines[index]));
  };
  StartPopupBox(trainer, place, colour, {line(0), line(1), line(2), line(3)}, kTrainerPrintPause);
}

void BlankAnswerRows(const Trainer& trainer, int columns, int last_row) {
  // With 59 columns this blanks columns 9 to 67.
  trainer.screen.Blank(Box{13, last_row, 9, 8 + columns});
}

std::optional<Key> KeyOrIdle(Trainer& trainer, Colour clock_colour) {
  return KeyOrIdleAfter(trainer, clock_colour, kIdleSeconds);
}

Instant IdleDeadline(const Trainer& trainer) {
  return trainer.clock.AfterSecondChanges(kIdleSeconds + 1);
}

std::optional<Key> KeyOrIdle(Trainer& trainer, Colour clock_colour, Instant idle_deadline) {
  const std::optional<Key> key = KeyWaitWithClock(trainer, clock_colour, idle_deadline);
  if (!key) ScreenSaver(trainer, trainer.first_name, kTrainerScreenSaver);
  return key;
}

bool WaitAtBox(Trainer& trainer, Colour clock_colour) {
  // The key itself is dropped, so at a box ESC does the same as any other key.
  return KeyOrIdleAfter(trainer, clock_colour, kIdleSecondsInBox).has_value();
}

bool WaitingBox(Trainer& trainer, PopupPlace place, Colour colour, const PopupLines& lines,
                Afterwards afterwards) {
  ShowBox(trainer, place, colour, lines);
  if (!WaitAtBox(trainer, colour)) return false;
  if (afterwards == Afterwards::kBlanked) trainer.screen.Blank(place.Outline());
  return true;
}

bool CapsLockReminder(Trainer& trainer, ReminderSide side) {
  trainer.ErrorTone();
  // A repeat mark that another drill has left moves the box too, and is used up by that.
  const bool was_marked = std::exchange(trainer.repeat_mark, false);
  // On the left the box spans columns 21 to 47, which keeps it clear of a panel that starts at 48;
  // on the right it spans 43 to 69.
  const int left = was_marked || side == ReminderSide::kLeft ? 21 : 43;
  return WaitingBox(
      trainer, {15, left, left + 26}, kRed,
      {u"{name}, creo que", u"quedamos en trabajar", u"con CAPS LOCK encendido,", u"O NO ????"},
      Afterwards::kBlanked);
}

bool WaitForNextOne(const Trainer& trainer, Colour clock_colour, int seconds) {
  // Set once for the whole wait, so other keys are passed over without prolonging it.
  const Instant deadline = trainer.clock.AfterSecondChanges(seconds + 1);
  while (const std::optional<Key> key = KeyWaitWithClock(trainer, clock_colour, deadline)) {
    if (key == Key::kEscape) return false;
    if (key == Key::kEnter || key == Key::kSpace) break;
  }
  return true;
}

bool WaitUnlessEscaped(const Trainer& trainer, Colour clock_colour, int seconds) {
  // Taken before the loop here too, so that steady typing cannot hold up the exercise.
  const Instant deadline = trainer.clock.AfterSecondChanges(seconds + 1);
  while (const std::optional<Key> key = KeyWaitWithClock(trainer, clock_colour, deadline)) {
    if (key == Key::kEscape) return false;
  }
  return true;
}

bool PauseUnlessEscaped(const Trainer& trainer) {
  ShowTimeOfDay(trainer, kCyan);
  // Looks at one key only, so an ESC typed behind another key is not seen here and stays for the
  // next question.
  if (trainer.keyboard.Poll() == Key::kEscape) return false;
  trainer.clock.SleepUntil(trainer.clock.AfterSecondChanges(1));
  return true;
}

}  // namespace krt
