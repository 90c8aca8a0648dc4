/*
 * Turns characters into tones and silences for the speaker, with lengths reckoned in dits and
 * scaled by the duration unit of the settings. A text is sounded character by character and
 * element by element, with the caller's work run in between; a false from the work after an
 * element stops the whole text.
 */
#include "morse_trainer/sign_sounder.h"

#include "text/morse_table.h"

namespace krt {
namespace {

constexpr double kDahDits = 4;
constexpr double kLetterGapDits = 4;
constexpr double kBeforeKnDits = 2.0 / 3;

// With a duration unit of 80 a dit lasts 0.8 ticks and a dah 4 * 0.8 = 3.2.
double Ticks(const Trainer& trainer, double dits) {
  return dits * trainer.settings.duration_unit / 100;
}

bool SoundCharacter(const Trainer& trainer, Character c, TextSpacing spacing,
                    const SoundingWork& work) {
  if (c == u' ') {
    SoundSilence(trainer, spacing.blank_dits);
    return work.after_element();
  }
  for (const Character element : TrainerPattern(c)) {
    SoundElement(trainer, element);
    if (!work.after_element()) return false;
  }
  return true;
}

// Returns once the text has been heard, its last gap included. Play returns just then, so the
// silence before a KN waits for it, and is in hand in time for the KN to follow without a gap.
void HearText(const Trainer& trainer, TextSpacing spacing) {
  if (spacing.ends_with_kn) {
    SoundSilence(trainer, kBeforeKnDits);
  } else {
    trainer.speaker.WaitUntilHeard();
  }
}

}  // namespace

// SK gives an empty pattern, so SignSounder plays nothing for it.
TextView TrainerPattern(Character c) { return c == kSignSk ? TextView() : MorseTable(c); }

void SoundSilence(const Trainer& trainer, double dits) {
  trainer.speaker.Play(Silence(Ticks(trainer, dits)));
}

void SoundElement(const Trainer& trainer, Character element) {
  const double hertz = trainer.settings.tone_frequency;
  trainer.speaker.Play({hertz, Ticks(trainer, element == u'-' ? kDahDits : 1)});
  // LetterGap comes on top of this gap: at letter spacing 1, two letters are 1 + 4 = 5 dits apart.
  SoundSilence(trainer, 1);
}

void SignSounder(const Trainer& trainer, Character c) {
  for (const Character element : TrainerPattern(c)) SoundElement(trainer, element);
}

void LetterGap(const Trainer& trainer) {
  SoundSilence(trainer, kLetterGapDits * trainer.settings.letter_spacing);
}

bool SoundText(const Trainer& trainer, TextView text, TextSpacing spacing,
               const SoundingWork& work) {
  for (int index = 0; index < Length(text); ++index) {
    work.before_character(index);
    // A stop returns at once, with no letter gap, no after_character and no closing KN.
    if (!SoundCharacter(trainer, text[index], spacing, work)) return false;
    // A blank gets a letter gap too, so with the default spacing two words are 1 + 4 + 20 + 4 = 29
    // dits apart.
    if (spacing.has_letter_gaps) LetterGap(trainer);
    if (index + 1 == Length(text)) HearText(trainer, spacing);
    work.after_character(index);
  }
  if (spacing.ends_with_kn) SignSounder(trainer, kSignKn);
  trainer.speaker.WaitUntilHeard();
  return true;
}

}  // namespace krt
