/*
 * Collects the three lines of remarks for the summary page. AskObservations draws a box for each
 * line in the same place, over the one before, and ObservationLineEditor reads into it until
 * ENTER. There is no way to abandon: ESC only empties the line being typed, and an empty line is a
 * valid answer.
 */
#include "sheets/observation_editor.h"

#include "widgets/frame.h"

namespace krt {
namespace {

constexpr int kLongestLine = 47;
constexpr Position kLinePlace{15, 10};

struct LineBox {
  TextView caption;
  Colour colour;
};
constexpr LineBox kLineBoxes[] = {{u"Primer Renglón", kBrightWhite},
                                  {u"Segundo Renglón", kBrightWhite},
                                  {u"Tercer y último Renglón", kYellow}};

bool IsAllowed(Character c) {
  // The capital is only for the test; a lower-case letter goes into the line as typed.
  return IsCapitalOrDigit(ToUpper(c)) || Contains(u" !?,.-ñéáíóú/", c);
}

Text ObservationLineEditor(const Ui& ui) {
  Text line;
  while (true) {
    // The extra blank covers the place after the dots, where the cursor stands once all 47
    // characters are in.
    ui.screen.Print(kLinePlace, kWhite, Dots(kLongestLine) + u' ');
    ui.screen.Print(ui.screen.Print(kLinePlace, kWhite, line), kBlinkingYellow, u'_');
    const Key key = ui.keyboard.Wait();
    if (key == Key::kEnter) return line;
    if (key == Key::kEscape) {
      line.clear();
    } else if (key == Key::kBackspace && Length(line) > 1) {
      line.pop_back();
    } else if (!IsAllowed(CharacterOf(key))) {
      ui.ErrorTone();
    } else if (Length(line) == kLongestLine) {
      ui.speaker.Play(Buzz(3));
    } else {
      line += CharacterOf(key);
    }
  }
}

}  // namespace

Observations AskObservations(const Ui& ui) {
  ui.Click(kPromptClick);
  BoxDraw(ui, kPrinterFrame, {9, 12, 9, 76}, kYellow);
  ui.screen.Print({10, 11}, kCyan,
                  u"Si quiere escribir OBSERVACIONES:... tiene tres (3) renglones");
  ui.screen.Print({11, 11}, kCyan,
                  u"le pido de a uno, y antes de presionar <ENTER>, verifique !!!");

  Observations observations;
  for (int i = 0; const LineBox& box : kLineBoxes) {
    BoxDraw(ui, kPrinterFrame, {13, 16, 8, 58}, box.colour);
    ui.screen.Print({14, 10}, kWhite, box.caption);
    observations[i++] = ObservationLineEditor(ui);
  }
  if (!observations[1].empty()) ui.Click(kPromptClick);
  return observations;
}

}  // namespace krt
