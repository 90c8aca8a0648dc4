#include "morse_trainer/exercises.h"
#include "morse_trainer/sign_sounder.h"
#include "morse_trainer/trainer_screen.h"
#include "text/morse_table.h"

namespace krt {
namespace {

constexpr Box kListBox{11, 18, 48, 65};
constexpr int kListLength = 6;

void ShowAndSound(const Trainer& trainer, Character c, int earlier_signs) {
  const int line = earlier_signs % kListLength;
  if (line == 0) trainer.screen.Blank(kListBox.Inside());
  const int row = kListBox.top + 1 + line;
  trainer.screen.Print({row, 50}, kYellow, c);
  trainer.screen.Print({row, 57}, kYellow, TrainerPattern(c));
  SignSounder(trainer, c);
  LetterGap(trainer);
  trainer.speaker.WaitUntilHeard();
}

// KN is no sign to learn, and its key does not count as the operator being there.
std::optional<Key> NextKey(Trainer& trainer, Colour clock_colour) {
  const Instant idle_deadline = IdleDeadline(trainer);
  std::optional<Key> key;
  do {
    key = KeyOrIdle(trainer, clock_colour, idle_deadline);
  } while (key && CharacterOf(*key) == kSignKn);
  return key;
}

// False when the idle screen has run, and everything is to be drawn again.
// The clock takes the colour of what was written last: a learned sign, or the reminder's cyan.
bool LearnUntilLeft(Trainer& trainer) {
  int signs = 0;
  Colour clock_colour = kCyan;
  while (const std::optional<Key> key = NextKey(trainer, clock_colour)) {
    const Character c = CharacterOf(*key);
    if (key == Key::kEscape) return true;
    if (IsLowerCase(c)) {
      if (!CapsLockReminder(trainer, ReminderSide::kLeft)) return true;
      clock_colour = kCyan;
    } else if (TrainerPattern(c).empty()) {
      trainer.ErrorTone();
    } else {
      ShowAndSound(trainer, c, signs++);
      clock_colour = kYellow;
    }
  }
  return false;
}

}  // namespace

void LearnMode(Trainer& trainer) {
  do {
    OpenExercise(trainer, {6, 9, 47}, kCyan,
                 {u"ESCUCHANDO LETRAS, NUMEROS Y SIGNOS", u"trabajar con <CapsLock> encendido",
                  u"presione cualquiera......", u" <esc> retorna"});
    BoxDraw(trainer, kStartOutline, kListBox, kCyan);
  } while (!LearnUntilLeft(trainer));
}

}  // namespace krt
