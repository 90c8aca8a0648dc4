/*
 * Drills a contest exchange: a drawn station is sent in Morse, and the operator types its
 * callsign, report and serial number. ContestExchangeDrill introduces itself once and then repeats
 * the draw, the reception and the prompt for the next station until one of the latter two is left.
 * ReceiveCall composes the text and hands Receive an ExchangeAnswer, which takes the keys and
 * gives the verdict. The colour that a round ends in is carried over to the opening line of the
 * next.
 */
#include <algorithm>

#include "morse_trainer/exercises.h"
#include "morse_trainer/item_draw.h"
#include "morse_trainer/reception.h"
#include "morse_trainer/trainer_screen.h"

namespace krt {
namespace {

constexpr TextView kReports[] = {u"379", u"359", u"479", u"499", u"569", u"579", u"589", u"599"};

struct AnswerField {
  Position label_place;
  TextView label;
};

// In the order in which the parts are handed to ExchangeAnswer: callsign, report, serial number.
constexpr AnswerField kAnswerFields[] = {{{17, 10}, u"señal distintiva= "},
                                         {{18, 10}, u"señales RST= "},
                                         {{19, 10}, u"Nro. de orden= "}};

// Turns 599 into 5NN and 579 into 57N. The text sent has both forms, but only the one in figures
// is accepted as an answer.
Text CutForm(Text report) {
  std::replace(report.begin(), report.end(), u'9', u'N');
  return report;
}

// Callsign, report and serial number typed in one run. Mistakes show in red and can be taken back.
class ExchangeAnswer : public TypedAnswer {
 public:
  // Each expected character gets its own place and a # on the screen, so expected_ and places_
  // share one index. For LU1ABC, 599 and 10 that makes 6 + 3 + 2 = 11 places. The parts are
  // copied, so they need not outlive the constructor.
  ExchangeAnswer(const Trainer& trainer, const std::array<TextView, 3>& parts) : trainer_(trainer) {
    for (int i = 0; const AnswerField& field : kAnswerFields) {
      Position at = trainer.screen.Print(field.label_place, kCyan, field.label);
      for (const Character c : parts[i++]) {
        expected_ += c;
        places_.push_back(at);
        at = trainer.screen.Print(at, kCyan, u'#');
      }
    }
  }

  // The colour that was written in last, which what follows keeps.
  Colour ink() const { return ink_; }

  Step Take(Key key, Phase phase) override {
    // The expected text has no separators, so an operator may type spaces between the parts
    // without harm.
    if (key == Key::kSpace) return Step::kIgnored;
    if (key == Key::kBackspace || key == Key::kLeft) {
      DeleteLast();
      return Step::kIgnored;
    }
    // With every place filled, a further key is not written but calls for the verdict. It also
    // keeps the indexing below within places_.
    if (IsComplete()) return Step::kToBeJudged;

    const Character c = CharacterOf(AsCharacter(key));
    trainer_.screen.Print(places_[typed_.size()], c == expected_[typed_.size()] ? kYellow : kRed,
                          c);
    typed_ += c;
    // Yellow even after a character shown in red, so a mistake does not colour the text that
    // follows.
    ink_ = kYellow;
    // In the window phase the last character brings the verdict at once. In any other phase it is
    // merely entered and can still be taken back, until the next key asks for the verdict.
    return phase == Phase::kWindow && IsComplete() ? Step::kToBeJudged : Step::kEntered;
  }

  // Compares the whole text, so an answer that breaks off early is wrong too.
  Verdict Judge() const override { return typed_ == expected_ ? Verdict::kRight : Verdict::kWrong; }

  void Marked(Colour colour) override { ink_ = colour; }

 private:
  bool IsComplete() const { return typed_.size() == expected_.size(); }

  void DeleteLast() {
    if (typed_.empty()) return;
    // Shortened first, so that the new size is the index of the place to be given back its #.
    typed_.pop_back();
    ink_ = kCyan;
    trainer_.screen.Print(places_[typed_.size()], kCyan, u'#');
  }

  const Trainer& trainer_;
  Text expected_;
  std::vector<Position> places_;
  Text typed_;
  Colour ink_ = kCyan;
};

// False when the idle screen came.
bool Introduce(Trainer& trainer) {
  if (!WaitingBox(trainer, {7, 6, 72}, kWhite,
                  {u"Programa pensado para la práctica de  CW,  destinado a agilizar",
                   u"la  recepción de señales distintivas, reportes RST  y número de",
                   u"orden, como si  se encontrara operando una estación en concurso",
                   u"disponiendo de más de 230 ( doscientos treinta ) estaciones"})) {
    return false;
  }
  OpenExercise(trainer, {6, 10, 64}, kWhite,
               {u"RECEPCIONANDO SEÑALES DISTINTIVAS Y REPORTES",
                u" tipear solamente QRA, RST y Nro. de orden",
                u" con la flecha  <-  retrocede para corregir",
                u"por ej: LU1ABC 599 10          <ESC> para retornar"});
  Show(trainer, {14, 10}, kWhite, u"Pres. <enter> para comenzar");
  trainer.keyboard.Wait();
  return true;
}

// Returns the colour that the verdict ends in; nothing when the drill is left.
std::optional<Colour> ReceiveCall(Trainer& trainer, const PracticeItem& station) {
  const Text report(kReports[trainer.random.Between(0, std::ssize(kReports) - 1)]);
  // Callsign and serial carry their own leading space, which keeps the repeats apart: LU1ABC with
  // 599 and 10 is sent as DE LU1ABC LU1ABC LU1ABC UR RST 599 5NN 10 10, after the operator's own
  // callsign.
  const Text call = u' ' + station.text;
  const Text serial = u' ' + station.detail;
  const Text sent = Concat(FirstWord(trainer.station.callsign), u" DE", call, call, call,
                           u" UR RST ", report, u' ', CutForm(report), serial, serial);
  ExchangeAnswer answer(trainer, {station.text, report, station.detail});
  const Verdict verdict =
      Receive(trainer,
              {.text = sent, .spacing = {.blank_dits = 1, .ends_with_kn = true}, .marks = {15, 10}},
              answer);
  if (!IsAnswer(verdict)) return std::nullopt;
  if (verdict == Verdict::kWrong) {
    ShowMissedText(trainer, 13, sent);
    return kYellow;
  }
  SoundPraise(trainer);
  Show(trainer, {16, 10}, answer.ink(), u"==> bien, bien, bien");
  return answer.ink();
}

}  // namespace

void ContestExchangeDrill(Trainer& trainer) {
  const PracticeTable& stations = trainer.practice.stations;
  if (!HasItems(trainer, stations) || !Introduce(trainer)) return;
  // The answer rows are blanked only between rounds, and ink is never empty there, since an
  // abandoned reception returns first.
  for (std::optional<Colour> ink = kWhite;; BlankAnswerRows(trainer, 64)) {
    Say(trainer, {14, 10}, *ink, u"AGARRATE !! que va .......... ");
    const int number = DrawItem(trainer, stations, kShortItemDraw);
    ink = ReceiveCall(trainer, stations[number]);
    if (!ink) return;

    // Said only after the answer, so that the repeat gives nothing away. Its yellow replaces the
    // verdict's colour for the prompt and for the next round's opening line.
    if (trainer.usage_count[number] >= 2) {
      Show(trainer, {13, 10}, kWhite, u"ESTACION YA CONTACTADA ANTERIORMENTE");
      trainer.Beep(2);
      ink = kYellow;
    }
    Show(trainer, {20, 40}, *ink, kNextOnePrompt);
    if (!WaitForNextOne(trainer, *ink, 10)) return;
  }
}

}  // namespace krt
