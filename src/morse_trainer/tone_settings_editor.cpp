/*
 * Lets the trainee change the tone settings by key, with one editor for duration and letter
 * spacing and another for frequency. Both change the trainer's own settings directly, so a new
 * value counts from the next sound on, and write them to the file when ESC leaves. Keys that set
 * nothing go to a shared handler, which plays a test for S and buzzes for the rest.
 */
#include "morse_trainer/exercises.h"
#include "morse_trainer/sign_sounder.h"
#include "morse_trainer/trainer_screen.h"
#include "text/number_text.h"
#include "widgets/fault_text.h"
#include "widgets/key_wait.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr Tone kStepTone{350, 0.5};
constexpr int kUnitStep = 2;
constexpr int kFrequencyStep = 10;

// Past one end of the range comes the other.
int Wrapped(int value, int lowest, int highest) {
  if (value < lowest) return highest;
  return value > highest ? lowest : value;
}

// 1 for "+", -1 for "-", else 0.
int DirectionOf(Key key) {
  const Character c = CharacterOf(AsCharacter(key));
  return c == u'+' ? 1 : c == u'-' ? -1 : 0;
}

// Each editor passes its own pause after a B: the duration editor a letter gap, so that a changed
// spacing can be heard, and the frequency editor a fixed number of dits.
void ThreeBTest(Trainer& trainer, void (*pause)(const Trainer&)) {
  constexpr Position kFirstLine{16, 50};
  Say(trainer, kFirstLine, kWhite, u"suenan tres B");
  for (int n = 1; n <= 3; ++n) {
    SlowPrint(trainer, kFirstLine.Down(n), kWhite, u"sonido " + NumberText(n), kTrainerPrintPause);
    SignSounder(trainer, u'B');
    pause(trainer);
    trainer.speaker.WaitUntilHeard();  // So that the next line comes with the next B.
  }
  // Clears just the test's own rows inside the panel; the values stand above them, on rows 14 and
  // 15.
  trainer.screen.Blank(Box{16, 19, 50, 64});
}

// For any key that does not change a setting.
void TestOrRefuse(Trainer& trainer, Key key, void (*pause)(const Trainer&)) {
  // Works with CapsLock on or off.
  if (ToUpper(CharacterOf(AsCharacter(key))) == u'S') {
    ThreeBTest(trainer, pause);
  } else {
    trainer.ErrorTone();
  }
}

void Save(Trainer& trainer) {
  try {
    // The settings in memory are already changed, so a failed save loses nothing until the program
    // ends.
    SaveToneSettings(trainer.files, trainer.settings);
  } catch (const Fault& fault) {
    trainer.ErrorTone();
    WaitingBox(trainer, {13, 9, 46}, kYellow,
               {NotSavedText(fault), u"los cambios valen hasta que salga", u"", kPressEnter});
  }
}

}  // namespace

void DurationEditor(Trainer& trainer) {
  ToneSettings& settings = trainer.settings;
  OpenExercise(trainer, {6, 9, 60}, kWhite,
               {u"Modifica DURACION del sonido con las teclas +/-",
                u"pres 1 a 6 para aumentar separacion entre letras",
                u"<S> para escuchar el sonido modificado", u"<esc> retorna             "});
  BoxDraw(trainer, kStartOutline, {13, 20, 48, 67}, kWhite);
  while (true) {
    int& unit = settings.duration_unit;
    // Done before the value is shown, so a step past the end is never seen: 150 + 2 appears as 52,
    // and 52 - 2 as 150.
    unit = Wrapped(unit, ToneSettings::kShortestUnit + kUnitStep, ToneSettings::kLongestUnit);
    Show(trainer, {14, 50}, kWhite, u"sep. let. = " + RightAligned(settings.letter_spacing, 4));
    // Shown as the distance from the shortest unit: 80 reads 30, and the range reads 2 to 100.
    Show(trainer, {15, 50}, kWhite,
         u"duración  = " + RightAligned(unit - ToneSettings::kShortestUnit, 4));

    const Key key = trainer.keyboard.Wait();
    if (key == Key::kEscape) return Save(trainer);
    // The digits 0 and 7 to 9 set nothing and end in the buzz of TestOrRefuse.
    if (DigitOf(key) >= 1 && DigitOf(key) <= ToneSettings::kWidestSpacing) {
      settings.letter_spacing = DigitOf(key);
    } else if (DirectionOf(key) != 0) {
      unit += DirectionOf(key) * kUnitStep;
      trainer.speaker.Play(kStepTone);
    } else {
      TestOrRefuse(trainer, key, LetterGap);
    }
  }
}

void FrequencyEditor(Trainer& trainer) {
  int& frequency = trainer.settings.tone_frequency;
  OpenExercise(
      trainer, {7, 9, 63}, kWhite,
      {u"Modifica la FRECUENCIA del BEEPs con las teclas +/-", u"",
       u"<S> para escuchar el resultado", u"<esc> retorna            VALOR RECOMENDADO= 800"});
  BoxDraw(trainer, kStartOutline, {14, 20, 48, 67}, kWhite);
  while (true) {
    Show(trainer, {15, 50}, kWhite, u"Frecuencia= " + RightAligned(frequency, 4));
    const Key key = KeyWaitWithClock(trainer, kWhite);
    if (key == Key::kEscape) return Save(trainer);
    if (DirectionOf(key) == 0) {
      // Captures nothing, since the test takes a plain function pointer.
      TestOrRefuse(trainer, key,
                   [](const Trainer& sounding) { SoundSilence(sounding, kWordPause); });
      continue;
    }
    const int stepped = frequency + DirectionOf(key) * kFrequencyStep;
    frequency = Wrapped(stepped, ToneSettings::kLowestFrequency, ToneSettings::kHighestFrequency);
    // The two differ only after a wrap, so the buzz marks the jump: 5000 + 10 = 5010 becomes 100,
    // and 100 - 10 = 90 becomes 5000.
    if (frequency != stepped) trainer.ErrorTone();
    trainer.speaker.Play(kStepTone);
  }
}

}  // namespace krt
