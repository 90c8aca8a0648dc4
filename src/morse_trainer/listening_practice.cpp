/*
 * Plays Morse text for the operator to listen to, with nothing to type in answer. OfferOptions
 * shows the choices and sends the digit to PlayMessages or PlayGroups, and both hand their text to
 * PlayText, which sounds it and colours it character by character. ESC during play goes back to
 * the options, and ESC at the options leaves the exercise. The idle screen, by contrast, unwinds
 * as Ended::kIdle up to ListeningPractice, which draws everything again.
 */
#include "morse_trainer/exercises.h"
#include "morse_trainer/item_draw.h"
#include "morse_trainer/sign_sounder.h"
#include "morse_trainer/trainer_screen.h"
#include "widgets/key_wait.h"

namespace krt {
namespace {

// The groups are drawn from signs. It is empty for options 0 and 1, which get their text in other
// ways.
struct Option {
  Position place;
  Colour colour;
  TextView line;
  TextView signs;
};

constexpr int kEqualSignsOption = 0;
constexpr int kMessagesOption = 1;

// By their digit.
constexpr Option kOptions[] = {
    {{16, 45}, kBrightWhite, u"0) con todos iguales"},
    {{14, 8}, kLightBlue, u"1) mensajes"},
    {{14, 22}, kLightCyan, u"2) con: E,I,S,H y 5", u"EISH5"},
    {{15, 22}, kLightCyan, u"3) con: T,M,O,A y U", u"TMOAU"},
    {{16, 22}, kLightCyan, u"4) con: V,N,D,B y 4", u"VNDB4"},
    {{17, 22}, kLightCyan, u"5) con: G,Z,W,P y 7", u"GZWP7"},
    {{18, 22}, kLightCyan, u"6) con: C,Y,R,L y F", u"CYRLF"},
    {{19, 22}, kLightCyan, u"7) con: K,X,Q,J y 1", u"KXQJ1"},
    {{14, 45}, kBrightWhite, u"8) con: 2,3,6,8 y ?", u"2368?"},
    {{15, 45}, kBrightWhite, u"9) con: 0,9,/, pto. y coma", u"09/.,"},
};

constexpr Box kLowerArea{13, 20, 6, 72};
constexpr int kTextRow = 16;
constexpr int kGroupsLength = 60;

enum class Ended { kWithEscape, kIdle };

// Builds a line of 60 characters. Option 2 gives ten groups of five signs and a blank, 10 * 6 =
// 60; option 0 gives twelve groups of four and a blank, 12 * 5 = 60.
Text DrawGroups(Trainer& trainer, int option) {
  const TextView signs = kOptions[option].signs;
  Text groups;
  while (Length(groups) < kGroupsLength) {
    // Each group gets a new sign. The loop below then adds nothing, because this option's signs
    // are empty.
    if (option == kEqualSignsOption) groups += Repeat(DrawAnySign(trainer), 4);
    for (int i = 0; i < Length(signs); ++i)
      groups += signs[trainer.random.Between(0, Length(signs) - 1)];
    groups += u' ';
  }
  return groups;
}

// Shows the text and sounds it, marking the character that is heard. False for ESC.
bool PlayText(Trainer& trainer, TextView text, int column, TextSpacing spacing) {
  constexpr Position kPromptPlace{19, 20};
  const Position start{kTextRow, column};
  // Covers columns 9 to 72, enough for a message of 58 from column 9 or groups of 60 from column
  // 10, so no rest of a longer text stays behind.
  trainer.screen.Blank({kTextRow, 9}, 64);
  Say(trainer, start, kYellow, text);
  trainer.screen.Blank(kPromptPlace, 16);

  // The character being heard is white and turns brown once it is done. ESC is looked for after
  // each element, so it stops the sound within a character.
  const SoundingWork work{
      .before_character = [&](int i) { trainer.screen.Print(start.Right(i), kWhite, text[i]); },
      .after_element = [&] { return trainer.keyboard.Poll() != Key::kEscape; },
      .after_character =
          [&](int i) {
            trainer.screen.Print(start.Right(i), kBrown, text[i]);
            ShowTimeOfDay(trainer, kYellow);
          }};
  if (!SoundText(trainer, text, spacing, work)) return false;
  Show(trainer, kPromptPlace, kYellow, u"vamos por otra..");
  return true;
}

void PlayMessages(Trainer& trainer) {
  const PracticeTable& messages = trainer.practice.messages;
  // No HasItems is needed: PracticeDataLoader writes messages 11 and 21 itself, so the draw has
  // something to find even without the file.
  while (PlayText(trainer, messages[DrawItem(trainer, messages, kMessageDraw)].text, 9,
                  {.blank_dits = 10.0 / 3})) {
    if (!WaitUnlessEscaped(trainer, kYellow, 2)) return;
  }
}

Ended PlayGroups(Trainer& trainer, int option) {
  // The groups are a temporary that lives until PlayText returns, which is as long as its view of
  // them is used.
  while (PlayText(trainer, DrawGroups(trainer, option), 10, {})) {
    const std::optional<Key> key = KeyOrIdle(trainer, kYellow);
    if (!key) return Ended::kIdle;
    if (key == Key::kEscape) break;
  }
  return Ended::kWithEscape;
}

Ended OfferOptions(Trainer& trainer) {
  while (true) {
    trainer.Click(kMoveClick);
    trainer.screen.Blank(kLowerArea);
    for (const Option& option : kOptions) Show(trainer, option.place, option.colour, option.line);
    trainer.Beep();
    const std::optional<Key> key = KeyOrIdle(trainer, kCyan);
    if (!key) return Ended::kIdle;
    if (key == Key::kEscape) return Ended::kWithEscape;

    trainer.screen.Blank(kLowerArea);
    if (DigitOf(*key) == kMessagesOption) {
      PlayMessages(trainer);
    } else if (PlayGroups(trainer, DigitOf(*key)) == Ended::kIdle) {
      return Ended::kIdle;
    }
  }
}

}  // namespace

void ListeningPractice(Trainer& trainer) {
  do {
    OpenExercise(trainer, {6, 10, 67}, kWhite,
                 {u"", u"         Haciendo Escuchas o Ablande de Oído",
                  u"Presionando  <ESC>, para salir del; da-di-da-di !!!!!!",
                  u"                Opciones de 1 a 9"});
  } while (OfferOptions(trainer) == Ended::kIdle);
}

}  // namespace krt
