/*
 * Shows and sounds the reaction to an answer: a run of tones for a right one, a message and a low
 * tone for a miss.
 */
#include "morse_trainer/verdict.h"

#include "morse_trainer/trainer_screen.h"
#include "platform/timing_passes.h"

namespace krt {
namespace {

constexpr Tone kWrongTone{50, 20};
constexpr Tone kUnansweredTone{50, 10};

}  // namespace

void SoundPraise(const Trainer& trainer) {
  for (int step = 1; step <= 10; ++step) {
    // Starts at 900 Hz and falls by 100 with each step; a tone lasts as long as one dit.
    trainer.speaker.Play({1000.0 - 100 * step, trainer.settings.duration_unit / 100.0});
  }
  trainer.speaker.Play(Silence(3));
}

void ShowMiss(Trainer& trainer, Verdict verdict, Position at, Colour colour) {
  trainer.repeat_mark = true;
  if (verdict == Verdict::kWrong) {
    Show(trainer, at, colour, u"#@!!!@#$%^&*&^%$#@!");
    trainer.speaker.Play(kWrongTone);
  } else {
    Say(trainer, at, colour, u"se paso el tiempo !!!!!!");
    trainer.speaker.Play(kUnansweredTone);
  }
}

// Unlike ShowMiss it leaves the repeat mark alone.
void ShowMissedText(Trainer& trainer, int row, TextView text) {
  Show(trainer, {row, 10}, kRed, u"#$%^&*#{*^#*&@!$#@!!!@#$%^&*&^%$#@!");
  trainer.speaker.Play(kWrongTone);
  Say(trainer, {row + 1, 10}, kYellow, u"el mensaje es:                 ");
  Say(trainer, {16, 10}, kYellow, text);
  DropKeys(trainer, 10'000);
}

}  // namespace krt
