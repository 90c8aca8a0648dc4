/*
 * Asks for the operator's first name and leaves it in trainer.first_name for the screens that
 * follow. GreetOperator repeats FirstNameDialogue until a round returns a colour, in which the
 * caps lock note then begins. The question can be answered with yes, no, nothing or the name
 * itself, and each way settles the name differently. Accents and small letters are removed last,
 * so the note still shows the name as it was entered.
 */
#include "morse_trainer/first_name_dialogue.h"

#include <algorithm>
#include <optional>
#include <span>

#include "morse_trainer/trainer_screen.h"
#include "widgets/key_wait.h"
#include "widgets/line_input.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kLongestAnswer = 10;
constexpr PopupPlace kGreetingPlace{10, 25, 55};
constexpr TextView kYesAnswers[] = {u"s", u"S", u"SI", u"Si", u"si"};
constexpr TextView kNoAnswers[] = {u"n", u"N", u"No", u"NO", u"no"};

// Every accented vowel that the keyboard gives; it turns the capitals that the code page lacks into
// plain ones already.
constexpr TextView kAccented = u"áàâäåÄÅéèêëÉíìîïóòôöÖúùûüÜñÑ";
// Matches kAccented place by place: ñ is at index 26, where an N stands here. The assertion below
// compares only the lengths, so a letter added to one string needs its partner at the same index
// in the other.
constexpr TextView kUnaccented = u"AAAAAAAEEEEEIIIIOOOOOUUUUUNN";
static_assert(kAccented.size() == kUnaccented.size());

// The match is exact, so a spelling that is not listed, such as sI, is taken for a name.
bool IsOneOf(TextView answer, std::span<const TextView> answers) {
  return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

Text PlainCapitals(TextView name) {
  // Capitals come first. Whether é has become É or was left alone, the loop finds it in kAccented
  // and makes it E.
  Text capitals = ToUpper(name);
  for (Character& c : capitals) {
    if (Contains(kAccented, c)) c = kUnaccented[kAccented.find(c)];
  }
  return capitals;
}

void GreetingBox(Trainer& trainer) {
  ShowBox(trainer, kGreetingPlace, kYellow,
          {u"HOLA!!!! supongo que sos", u"vos {name}", u"", u"viejo y peludo  !!......"});
}

// The two below return the colour that the dialogue ends in, or nothing when it starts again.

std::optional<Colour> AskToWriteName(Trainer& trainer) {
  Say(trainer, {10, 7}, kCyan, u"Escribalo y pres. <ENTER>:");
  trainer.first_name = FieldInput(trainer, {10, 33}, kCyan);
  Show(trainer, {10, 33}, kCyan, trainer.first_name);
  if (!trainer.first_name.empty()) return kCyan;

  GreetingBox(trainer);
  // No key at the box ends the dialogue on an empty frame, while a key removes the box and starts
  // the questions again.
  if (!WaitAtBox(trainer, kYellow)) {
    trainer.screen.Blank(kWorkFrame.Inside());
    return kCyan;
  }
  trainer.screen.Blank(kGreetingPlace.Outline());
  trainer.ErrorTone();
  return std::nullopt;
}

std::optional<Colour> FirstNameDialogue(Trainer& trainer) {
  constexpr Position kAnswerPlace{8, 35};
  Say(trainer, {7, 7}, kCyan, u"Puede Ud.");
  Say(trainer, {8, 7}, kCyan, u"darme su nombre de pila !!! ");
  // Clears what an earlier round left in the field.
  trainer.screen.Blank(kAnswerPlace, 33);
  const Text answer = FieldInput(trainer, kAnswerPlace, kCyan);
  // Ten characters pass and eleven do not. The round is given up before first_name is touched.
  if (Length(answer) > kLongestAnswer) {
    Say(trainer, {10, 8}, kCyan, u"MAXIMO 10 CARACTERES");
    trainer.ErrorTone();
    return std::nullopt;
  }
  Show(trainer, kAnswerPlace, kCyan, answer);

  // An empty answer leaves first_name as it was and goes on with that.
  if (answer.empty()) {
    GreetingBox(trainer);
    KeyWaitWithClock(trainer, kYellow, trainer.clock.AfterSecondChanges(3));
    trainer.screen.Blank(kGreetingPlace.Outline());
    return kYellow;
  }
  // Yes and no are sorted out before the answer can count as a name.
  if (IsOneOf(answer, kYesAnswers)) return AskToWriteName(trainer);
  if (IsOneOf(answer, kNoAnswers)) {
    Say(trainer, {10, 7}, kCyan, u"en consecuencia vamos a suponer que es  GIL !!!");
    trainer.first_name = u"EL GIL";
    return kCyan;
  }
  Say(trainer, {10, 7}, kCyan,
      u"la respuesta debería haber sido SI o NO, de todas maneras supongo ");
  Say(trainer, {11, 7}, kCyan, u"que es correcto,  Ud. se llama ");
  Show(trainer, {11, 39}, kCyan, answer);
  trainer.first_name = answer;
  return kCyan;
}

void CapsLockNote(Trainer& trainer, Colour colour) {
  Say(trainer, {14, 7}, colour, u"Estimado amigo, ");
  Show(trainer, {14, 23}, colour, trainer.first_name + u", presioná <CapsLock>");
  Show(trainer, {15, 28}, kBlinkingYellow, u"MAYUSCULAS");
  Say(trainer, {15, 7}, kYellow, u"asi trabajamos con:  ");
  Show(trainer, {18, 32}, kBlinkingYellow, u"<ENTER> ");
  trainer.Click(kPromptClick);
  Say(trainer, {18, 7}, kYellow, u"         y....  luego:  ");
  // What is typed here is dropped; the field only holds the note on the screen until the operator
  // has finished with it.
  FieldInput(trainer, {18, 40}, kYellow);
}

}  // namespace

void GreetOperator(Trainer& trainer) {
  std::optional<Colour> colour;
  while (!colour) colour = FirstNameDialogue(trainer);
  trainer.Pause(10'000 * kLoopStep);
  CapsLockNote(trainer, *colour);
  trainer.first_name = PlainCapitals(trainer.first_name);
}

}  // namespace krt
