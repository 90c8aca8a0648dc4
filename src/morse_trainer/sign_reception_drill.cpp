/*
 * Plays a Morse sign and waits for the matching key, in one drill over capital letters and another
 * that draws from all the signs. Each round draws a sign, sounds it up to three times, judges the
 * key, counts the answer, sounds the sign again and shows the running totals. The totals pass from
 * the question loop to the closing summary, which follows ESC but not a question left to the idle
 * screen.
 */
#include "morse_trainer/drill_end.h"
#include "morse_trainer/exercises.h"
#include "morse_trainer/item_draw.h"
#include "morse_trainer/reception.h"
#include "morse_trainer/trainer_screen.h"
#include "platform/timing_passes.h"

namespace krt {
namespace {

constexpr int kMostPlays = 3;

// False for ESC.
bool WaitToBegin(Trainer& trainer, bool all_signs) {
  // When the idle screen has run there is no key, so the box is drawn afresh. Any key but ESC
  // begins, not just Enter.
  while (true) {
    OpenExercise(trainer, {6, 9, 62}, kCyan,
                 {Concat(u"RECEPCIONANDO LETRAS", all_signs ? u" NUMEROS Y SIGNOS" : u""),
                  u"RECUERDE trabajar con <CapsLock> encendido",
                  u"luego del sonido presione la letra correspondiente",
                  u" <esc> retorna         pres. <ENTER> para comenzar"},
                 Box{13, 19, 48, 65});
    if (const std::optional<Key> key = KeyOrIdle(trainer, kCyan)) return key != Key::kEscape;
  }
}

Character NextSign(Trainer& trainer, bool all_signs) {
  trainer.screen.Blank({10, 34}, 27);
  Say(trainer, {14, 15}, kCyan, Concat(u"va una Letra ", all_signs ? u", Nro. o Signo" : u"..."));
  // A digit or a sign missed with all the signs is not asked among the letters: a new letter is.
  const auto last = trainer.last_asked.find(Drill::kReceivingSigns);
  if (!all_signs && last != trainer.last_asked.end() &&
      !IsCapital(static_cast<Character>(last->second)))
    trainer.last_asked.erase(last);
  return static_cast<Character>(RepeatOrDraw(trainer, Drill::kReceivingSigns, [&] {
    return all_signs ? DrawAnySign(trainer) : trainer.random.Between(u'A', u'Z');
  }));
}

Verdict Ask(Trainer& trainer, Character sign) {
  for (int play = 1; play <= kMostPlays; ++play) {
    // The second and third plays are announced on rows 15 and 16, under the first announcement on
    // row 14.
    if (play > 1) Say(trainer, {13 + play, 15}, kCyan, u"va otra vez...");
    SignSounder(trainer, sign);
    // The time to answer starts once the sign has been heard, so a long sign leaves as much of it
    // as a short one.
    trainer.speaker.WaitUntilHeard();
    const AnswerKey answer = WaitForAnswerKey(
        trainer, trainer.clock.AfterSecondChanges(kAnswerSeconds), ReminderSide::kLeft);
    // The first key settles the question, right or wrong. Without one, only kUnanswered leads to
    // another play; other outcomes go straight back to the caller.
    if (answer.key) return answer.key == KeyOf(sign) ? Verdict::kRight : Verdict::kWrong;
    if (answer.otherwise != Verdict::kUnanswered) return answer.otherwise;
  }
  return Verdict::kUnanswered;
}

void ShowVerdict(Trainer& trainer, Character sign, Verdict verdict) {
  if (verdict == Verdict::kRight) {
    Show(trainer, {17, 10}, kYellow, Concat(sign, u"  ==> bien, bien, bien"));
    SoundPraise(trainer);
  } else {
    ShowMiss(trainer, verdict, {17, 10}, kRed);
    Say(trainer, {18, 10}, kBrown, u"la letra es  ------->>   ");
    Show(trainer, {18, 37}, kBrown, Concat(sign, u"  ", TrainerPattern(sign)));
  }
  SignSounder(trainer, sign);
  LetterGap(trainer);
  trainer.speaker.WaitUntilHeard();
  DropKeys(trainer, 3000);
}

// Returns how the last question was left.
Verdict AskQuestions(Trainer& trainer, DrillTotals& totals, bool all_signs) {
  while (true) {
    const Character sign = NextSign(trainer, all_signs);
    // Counted before the answer is known, so a question left by ESC or idling is among those
    // asked, though totals.Count is not called for it.
    ++totals.questions;
    const Verdict verdict = Ask(trainer, sign);
    if (!IsAnswer(verdict)) return verdict;

    totals.Count(sign, verdict);
    ShowVerdict(trainer, sign, verdict);
    ShowTotals(trainer, totals, 14, u"Preguntas ", kCyan);
    Show(trainer, {19, 10}, kCyan, u"vamos por otra.......");
    if (!PauseUnlessEscaped(trainer)) return Verdict::kEscaped;
    BlankAnswerRows(trainer, kColumnsLeftOfPanel, 19);
  }
}

void RunDrill(Trainer& trainer, bool all_signs) {
  DrillTotals totals;
  // ESC at the opening box skips the questions and still reaches DrillEnd, with totals that have
  // counted nothing.
  if (WaitToBegin(trainer, all_signs) &&
      AskQuestions(trainer, totals, all_signs) == Verdict::kIdled)
    return;
  DrillEnd(trainer, totals, all_signs, EndStep::kSummary);
}

}  // namespace

void LetterReceptionDrill(Trainer& trainer) { RunDrill(trainer, false); }
void SignReceptionDrill(Trainer& trainer) { RunDrill(trainer, true); }

}  // namespace krt
