/*
 * Lets the operator send Morse with two arrow keys and checks it element by element. Both drills
 * show a sign or an abbreviation, pass its pattern to KeyPattern, comment on the verdict and then
 * sound the right answer, until ESC ends the loop. The drill of single signs also gathers
 * DrillTotals and closes with SendingEnd; the one of abbreviations keeps no score.
 */
#include "morse_trainer/drill_end.h"
#include "morse_trainer/exercises.h"
#include "morse_trainer/item_draw.h"
#include "morse_trainer/sign_sounder.h"
#include "morse_trainer/trainer_screen.h"
#include "platform/timing_passes.h"
#include "widgets/key_wait.h"

namespace krt {
namespace {

constexpr TextView kArrow = u"------->>   ";
constexpr TextView kTheSoundIs = u"el sonido es  ------->>   ";

void OpenSendingDrill(Trainer& trainer, TextView title,
                      std::optional<Box> totals_panel = std::nullopt) {
  OpenExercise(trainer, {6, 9, 46}, kWhite,
               {title, u"flecha izquierda es DI-DI-DI.... ", u"y derecha es DA-DA-DA.....",
                u" <esc> retorna"},
               totals_panel);
}

// Left, which has the code of "K", is a dit; Right, which has that of "M", is a dah.
std::optional<Character> ElementOf(Key key) {
  // Goes through the character form and capitals, so the arrows and the letters K and M in either
  // case count alike.
  const Character letter = ToUpper(CharacterOf(AsCharacter(key)));
  if (letter == u'K') return u'.';
  if (letter == u'M') return u'-';
  return std::nullopt;
}

// Compares each key as it comes, so the first wrong one ends the attempt. The time limit is per
// element, not for the whole pattern, and an empty pattern is right without a key.
Verdict KeyPattern(const Trainer& trainer, TextView pattern) {
  for (const Character element : pattern) {
    const std::optional<Key> key =
        KeyWaitWithClock(trainer, kCyan, trainer.clock.AfterSecondChanges(kAnswerSeconds));
    if (!key) return Verdict::kUnanswered;
    if (key == Key::kEscape) return Verdict::kEscaped;
    if (!ElementOf(*key)) trainer.ErrorTone();
    // A key that is no element gives nullopt, which differs from the expected element too: after
    // the error tone it counts as wrong.
    if (ElementOf(*key) != element) return Verdict::kWrong;
    // Sounded only after a match, so the operator hears just the part sent correctly.
    SoundElement(trainer, element);
  }
  return Verdict::kRight;
}

// False for ESC.
bool SendOneSign(Trainer& trainer, DrillTotals& totals) {
  Say(trainer, {14, 15}, kCyan, u"va una Letra, Nro. o Signo");
  // Counted on asking, so a question left with ESC is in questions but never reaches Count.
  ++totals.questions;
  const auto sign = static_cast<Character>(
      RepeatOrDraw(trainer, Drill::kSendingSigns, [&] { return DrawAnySign(trainer); }));
  const TextView pattern = TrainerPattern(sign);
  Show(trainer, {16, 10}, kCyan, Concat(kArrow, sign));
  const Verdict verdict = KeyPattern(trainer, pattern);
  if (!IsAnswer(verdict)) return false;

  totals.Count(sign, verdict);
  if (verdict == Verdict::kRight) {
    Show(trainer, {17, 10}, kCyan, Concat(pattern, u"   ===> bien, bien, bien"));
    SoundPraise(trainer);
  } else {
    ShowMiss(trainer, verdict, {18, 10}, kCyan);
    Say(trainer, {19, 10}, kCyan, kTheSoundIs);
    Show(trainer, {18, 36}, kCyan, Concat(sign, u"  ", pattern));
  }
  // Comes before the sign is sounded, whatever the verdict was.
  DropKeys(trainer, 5000);
  SoundSilence(trainer, kWordPause);
  SignSounder(trainer, sign);
  // The totals change only once the sign has been heard in full.
  trainer.speaker.WaitUntilHeard();
  ShowTotals(trainer, totals, 13, u"Intentos  ", kBrown);
  return WaitUnlessEscaped(trainer, kCyan, 0);
}

void SendingEnd(Trainer& trainer, const DrillTotals& totals) {
  BlankAnswerRows(trainer, kColumnsLeftOfPanel);
  // The remark depends on the misses: with 0 wrong and 0 unanswered there is full praise, with 0
  // wrong and 3 unanswered the milder one. With a wrong answer no remark is made here.
  if (!totals.DeservesStatistics()) {
    ScoldForLaziness(trainer, u"No se puede creer, TAN POCAS !!!!!...");
  } else if (totals.answers.wrong == 0 && totals.answers.unanswered == 0) {
    Say(trainer, {13, 9}, kCyan, trainer.first_name + u" MONSTRUO !!!!!");
    trainer.Beep(3);
    Show(trainer, {14, 9}, kCyan, u"No le hicistes asco a ninguna");
  } else if (totals.answers.wrong == 0) {
    Say(trainer, {13, 9}, kCyan, u"BIEN " + trainer.first_name);
    Say(trainer, {14, 9}, kCyan, u"lástima que dejastes");
    Say(trainer, {15, 9}, kCyan, u"algunas sin responder");
  }
  AnnounceStatistics(trainer, totals);
  if (totals.DeservesStatistics()) DrillEnd(trainer, totals, true, EndStep::kStatisticsPrompt);
}

// False for ESC.
bool SendOneAbbreviation(Trainer& trainer) {
  Say(trainer, {14, 15}, kCyan, u"va una ........ ");
  // The number is kept beside the item, because RunsTogether goes by position in the table and not
  // by text.
  const int number = NextAbbreviation(trainer, Drill::kSendingAbbreviations);
  const PracticeItem& item = trainer.practice.abbreviations[number];
  Text pattern;
  // The patterns are joined without gaps, so CQ is asked as -.-.--.- and pauses between letters
  // are not checked. A character without a pattern adds nothing.
  for (const Character c : item.text) pattern += TrainerPattern(c);
  Show(trainer, {16, 10}, kCyan, Concat(kArrow, item.text, u"   ==> ", item.detail));
  const Verdict verdict = KeyPattern(trainer, pattern);
  if (!IsAnswer(verdict)) return false;

  if (verdict == Verdict::kRight) {
    Show(trainer, {17, 10}, kCyan, u"     ===> bien, bien, bien");
    SoundPraise(trainer);
  } else {
    ShowMiss(trainer, verdict, {18, 10}, kCyan);
    Say(trainer, {19, 10}, kCyan, Concat(kTheSoundIs, pattern));
  }
  SoundSilence(trainer, 1);
  // Unlike the typed pattern, the sound has gaps between letters, except for procedural signs,
  // which must be heard as one.
  SoundText(trainer, item.text, {.blank_dits = 0, .has_letter_gaps = !RunsTogether(number)});
  return PauseUnlessEscaped(trainer);
}

}  // namespace

void SendingDrill(Trainer& trainer) {
  // The totals panel starts at column 48, which is why this drill blanks only the columns left of
  // it between questions.
  OpenSendingDrill(trainer, u"EMITIENDO LETRAS, NUMEROS Y SIGNOS", Box{12, 18, 48, 65});
  DrillTotals totals;
  while (SendOneSign(trainer, totals)) BlankAnswerRows(trainer, kColumnsLeftOfPanel);
  SendingEnd(trainer, totals);
}

void AbbreviationSending(Trainer& trainer) {
  // Without this, a table of empty items would keep DrawItem looping for ever.
  if (!HasItems(trainer, trainer.practice.abbreviations)) return;
  OpenSendingDrill(trainer, u"EMITIENDO ABREVIATURAS");
  while (SendOneAbbreviation(trainer)) BlankAnswerRows(trainer, 64);
}

}  // namespace krt
