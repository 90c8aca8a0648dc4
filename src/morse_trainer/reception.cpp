/*
 * Takes a typed answer while a text is sounding and for a while after. Receive lets SoundText call
 * back after each element and then opens the answer window; in both phases TakeKeys feeds the keys
 * to the TypedAnswer, which decides what they mean. A verdict ends the reception at once.
 */
#include "morse_trainer/reception.h"

#include "morse_trainer/trainer_screen.h"
#include "widgets/key_wait.h"

namespace krt {
namespace {

using Phase = TypedAnswer::Phase;
using Step = TypedAnswer::Step;

// Takes keys up to the first that is entered. Nothing as long as the reception goes on.
std::optional<Verdict> TakeKeys(Trainer& trainer, TypedAnswer& answer, Phase phase,
                                Instant deadline) {
  while (true) {
    const AnswerKey next = WaitForAnswerKey(trainer, deadline);
    if (!next.key && next.otherwise != Verdict::kUnanswered) return next.otherwise;
    // Running out of time means judging what there is in the window, but while sounding only that
    // no key is waiting.
    if (!next.key) return phase == Phase::kWindow ? std::optional(answer.Judge()) : std::nullopt;

    const Step step = answer.Take(*next.key, phase);
    if (step == Step::kToBeJudged) return answer.Judge();
    // An ignored key goes round again under the same deadline; an entered one returns, so that
    // Receive can set a new one.
    if (step == Step::kEntered) return std::nullopt;
  }
}

}  // namespace

AnswerKey WaitForAnswerKey(Trainer& trainer, Instant deadline, ReminderSide side) {
  while (const std::optional<Key> key = KeyWaitWithClock(trainer, kCyan, deadline)) {
    if (key == Key::kEscape) return {.otherwise = Verdict::kEscaped};
    if (!IsLowerCase(CharacterOf(*key))) return {key};
    // The deadline is not moved for the time the reminder takes.
    if (!CapsLockReminder(trainer, side)) return {.otherwise = Verdict::kIdled};
  }
  return {};
}

Verdict Receive(Trainer& trainer, const Reception& reception, TypedAnswer& answer) {
  std::optional<Verdict> verdict;
  const auto check_keys = [&] {
    // With the present moment as deadline, this does not hold up the sound.
    verdict = TakeKeys(trainer, answer, Phase::kSounding, trainer.clock.Now());
    return !verdict;
  };
  const auto mark = [&](int index) {
    Show(trainer, reception.marks.Right(index), reception.marks_colour,
         reception.text[index] == u' ' ? u" " : u"#");
    answer.Marked(reception.marks_colour);
  };
  // The result is not needed: if a key stopped the sound, verdict is set and the window is
  // skipped.
  SoundText(trainer, reception.text, reception.spacing,
            {.after_element = check_keys, .after_character = mark});
  while (!verdict) {
    verdict = TakeKeys(trainer, answer, Phase::kWindow,
                       trainer.clock.AfterSecondChanges(kAnswerSeconds + 1));
  }
  return *verdict;
}

}  // namespace krt
