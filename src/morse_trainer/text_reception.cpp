/*
 * Runs two exercises in copying Morse by ear, one with whole messages and one with abbreviations.
 * Each round draws an item, gives it to Receive together with an ExactCopy that takes the typed
 * keys, and reacts to the verdict that comes back. A verdict that is no answer ends the exercise.
 * The two share the copying code and differ in it only by their CopyRules.
 */
#include "morse_trainer/exercises.h"
#include "morse_trainer/item_draw.h"
#include "morse_trainer/reception.h"
#include "morse_trainer/trainer_screen.h"
#include "platform/timing_passes.h"

namespace krt {
namespace {

// Advice shown after the message with this number has been copied right. The right edge of its box
// is kept here because it varies with the length of the lines.
struct Trivia {
  int message;
  int right;
  PopupLines lines;
};

constexpr Trivia kTrivia[] = {
    {13,
     63,
     {u"{name}, MEJORAMOS TU CULTURA", u"REDOPLA en codigo chancho es:",
      u"Recuerdo de mi larga Estadía en la", u"Ciudad de Constantinopla !!!!!!!!!"}},
    {11,
     63,
     {u"{name}, <CL> O <SK> al final del", u"comunicado significa que cierra",
      u"la transmisión => no es ético llamar", u"en este caso.... (CL va todo junto)"}},
    {3,
     65,
     {u"{name}, <AR> significa que la", u"estación finaliza la transmisión",
      u"=> no es correcto llamarla......", u"AR va al final y todo junto !!!!"}},
    {8,
     64,
     {u"{name}, <KN> significa CAMBIO solo a", u"la estación o corresponsal actual",
      u"====> NO  llame Ud. !!!!!!", u"KN va al final y todo junto !!!!"}},
};

// Where the copy is shown, whether the blanks of the text are filled in for the trainee, and how
// Enter and the colour behave in the answer window.
struct CopyRules {
  Position place;
  bool skips_blanks;
  bool window_refuses_enter;
  Colour window_colour;
};

constexpr CopyRules kMessageCopy{{16, 10}, true, false, kYellow};
constexpr CopyRules kAbbreviationCopy{{15, 17}, false, true, kCyan};

// A text copied character by character, which fails at the first wrong one.
class ExactCopy : public TypedAnswer {
 public:
  ExactCopy(const Trainer& trainer, TextView text, const CopyRules& rules)
      : trainer_(trainer), text_(text), rules_(rules) {}

  // Adds one key to the copy and compares all of it with the start of the text, so a mistake is
  // found at the very key that makes it.
  Step Take(Key key, Phase phase) override {
    const bool in_window = phase == Phase::kWindow;
    // Refused before it reaches the copy, so a stray Enter costs a buzz and not the question.
    if (in_window && key == Key::kEnter && rules_.window_refuses_enter) {
      trainer_.ErrorTone();
      return Step::kIgnored;
    }
    while (rules_.skips_blanks && CharacterAt(text_, Length(typed_) + 1) == u' ') typed_ += u' ';
    // Blanks have been filled in by now if the rules say so: with "QTH OK" as the text and "QTH"
    // typed, the copy is already "QTH " and an O is compared with the O.
    typed_ += CharacterOf(AsCharacter(key));
    Show(trainer_, rules_.place, in_window ? rules_.window_colour : kYellow, typed_);

    // A copy longer than the text fails here too, so an extra key after a complete copy makes it
    // wrong.
    if (!text_.starts_with(typed_)) {
      trainer_.ErrorTone();
      return Step::kToBeJudged;
    }
    // Before the answer window a complete copy is only entered, not yet judged.
    return in_window && typed_ == text_ ? Step::kToBeJudged : Step::kEntered;
  }

  // A copy that breaks off without a mistake is unanswered, not wrong: for "QTH", "QT" or nothing
  // is unanswered and "QR" is wrong.
  Verdict Judge() const override {
    if (typed_ == text_) return Verdict::kRight;
    return text_.starts_with(typed_) ? Verdict::kUnanswered : Verdict::kWrong;
  }

 private:
  // The trainer, the text and the rules are not copied, so they must outlive this object. The
  // callers pass constant rules and a text held by the practice data.
  const Trainer& trainer_;
  TextView text_;
  const CopyRules& rules_;
  Text typed_;
};

// These two return false when the exercise is left.

bool PraiseMessage(Trainer& trainer, int number) {
  SoundPraise(trainer);
  Show(trainer, {17, 10}, kCyan, u"==> bien, bien, bien");
  Show(trainer, {20, 10}, kCyan, kNextOnePrompt);
  // ESC leaves before any advice is shown; when the seconds run out it goes on as after Enter.
  if (!WaitForNextOne(trainer, kCyan, 3)) return false;

  for (const auto& [message, right, lines] : kTrivia) {
    if (message != number) continue;
    trainer.Beep(3);
    // Any key goes on to the next message, even ESC; false comes only from the idle screen.
    return WaitingBox(trainer, {13, 25, right}, kCyan, lines);
  }
  return true;
}

bool MockMessage(Trainer& trainer, TextView message) {
  ShowMissedText(trainer, 14, message);
  // The box opens on row 14 and covers the message just written on row 16. It has to be blanked
  // here, since it spans columns 8 to 70 and the caller's blanking only columns 9 to 67.
  return WaitingBox(trainer, {14, 8, 70}, kYellow,
                    {u"{name}, la traducción fue escrita !!!!!!!!!",
                     u"              si no la viste ????...... te jo.........",
                     u"Cuando sepas un poco de CW, seguramente y sin lugar a dudas",
                     u"descubrirás que dice  !!!!!!!!!!!!!!!!!!!!!!!!  (paciencia)"},
                    Afterwards::kBlanked);
}

void ShowAbbreviationVerdict(Trainer& trainer, const PracticeItem& item, Verdict verdict) {
  if (verdict == Verdict::kRight) {
    Show(trainer, {17, 10}, kYellow, item.text + u"   ===> BIEN, Monstruo telúrico !!!");
    SoundPraise(trainer);
  } else {
    ShowMiss(trainer, verdict, {17, 10}, kRed);
  }
  Say(trainer, {18, 10}, kWhite, item.text + u" ==> significa: " + item.detail);
}

}  // namespace

void MessageReception(Trainer& trainer) {
  OpenExercise(
      trainer, {6, 10, 64}, kWhite,
      {u"RECEPCIONANDO MENSAJES", u"trabajar con <CapsLock> encendido",
       u"No escriba los espacios en blanco entre palabras !!", u"Pres. <ESC> para retornar"});
  for (Colour prompt_colour = kWhite;; BlankAnswerRows(trainer, 59)) {
    Say(trainer, {15, 10}, prompt_colour, u"AGARRATE !! que va .... ");
    const int number = DrawItem(trainer, trainer.practice.messages, kMessageDraw);
    const Text& message = trainer.practice.messages[number].text;
    ExactCopy answer(trainer, message, kMessageCopy);
    const Verdict verdict =
        Receive(trainer, {.text = message, .marks = kMessageCopy.place}, answer);
    if (!IsAnswer(verdict)) return;

    const bool is_right = verdict == Verdict::kRight;
    if (!(is_right ? PraiseMessage(trainer, number) : MockMessage(trainer, message))) return;
    // The next prompt carries the last result in its colour: cyan after a right copy, yellow after
    // a miss, white at the start.
    prompt_colour = is_right ? kCyan : kYellow;
  }
}

void AbbreviationReception(Trainer& trainer) {
  if (!HasItems(trainer, trainer.practice.abbreviations)) return;
  OpenExercise(trainer, {6, 25, 52}, kCyan,
               {u"", u"RECIBIENDO  ABREVIATURAS", u"", u"    <esc> retorna"});
  do {
    BlankAnswerRows(trainer, 60);
    Say(trainer, {14, 15}, kCyan, u"va una .........");
    const int number = NextAbbreviation(trainer, Drill::kAbbreviations);
    const PracticeItem& item = trainer.practice.abbreviations[number];
    // An abbreviation that runs together is sounded without letter gaps, as if it were one sign.
    const Reception reception{.text = item.text,
                              .spacing = {.has_letter_gaps = !RunsTogether(number)},
                              .marks = kAbbreviationCopy.place,
                              .marks_colour = kYellow};
    Show(trainer, {15, 10}, kYellow, u"-->>   ");
    ExactCopy answer(trainer, item.text, kAbbreviationCopy);
    const Verdict verdict = Receive(trainer, reception, answer);
    if (!IsAnswer(verdict)) return;

    ShowAbbreviationVerdict(trainer, item, verdict);
    // Sounded again after either verdict, with the spacing of the question, so that it is heard
    // just as it was asked.
    SoundText(trainer, item.text, reception.spacing);
    DropKeys(trainer, 10'000);
    Say(trainer, {20, 10}, kCyan, kNextOnePrompt);
  } while (WaitForNextOne(trainer, kCyan, 2));
}

}  // namespace krt
