/*
 * Keeps the score of the drills on single signs and runs the screens that close them. Count enters
 * each verdict in the overall totals and in those of its sign. DrillEnd is a small state machine
 * over EndStep: the screens return the step that comes next, and the prompts choose between going
 * on and going back. The grade is shown last, once the loop has reached kGrade.
 */
#include "morse_trainer/drill_end.h"

#include "morse_trainer/trainer_screen.h"
#include "text/number_text.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The bound is exclusive: a percentage equal to it falls to the next grade down.
struct Grade {
  int above;
  PopupLines lines;
};

// Must run from the highest bound to the lowest, because ShowGrade takes the first one exceeded.
// So 96 earns the first text, 95 the second, and 50 or less none at all.
constexpr Grade kGrades[] = {
    {95,
     {u"{name}, MOOONSTRUOOOOOO DE LOS CW", u"QUEDAS NOMBRADO TELEGRAFISTA HONORARIO",
      u"Nota de la redacción: por falta de presupuesto, NO",
      u"más DIPLOMAS... de todas maneras te deseamos buenos DXs"}},
    {80,
     {u"{name}, esto es de no creer, SUPERANDO el 80% !!!",
      u"Superas el 90%, y seguro te damos el diploma de CW",
      u"un esfuerzo más y estamos en la cumbre.......", u"NO LE AFLOJES AHORA........ !!!!"}},
    {70,
     {u"{name}, MONSTRUO, no se puede creer, más del 70%",
      u"ya estamos gestionando el diploma de telegrafista",
      u"gestionando DIJE.... esperamos que superes este %",
      u"de lo contrario seguirás siendo EL NOVATO"}},
    {60,
     {u"{name}, más del 60% no es despreciable !!!",
      u"VAMOS, no le aflojes, falta poco para recibirte", u"de telegrafista (con sueldo de HAMBRE)",
      u"a seguir intentando .........."}},
    {50,
     {u"{name}, más del 50% no es despreciable !!!", u"VAMOS, no le aflojes, un poco más y",
      u"superamos la barrera del sonido.....", u""}},
};

constexpr Box kTableBox = kWorkFrame.Inside();
constexpr Position kPromptPlace{20, 47};

// Other verdicts change nothing, so the three counts can add up to less than the number of
// questions.
void Tally(Answers& answers, Verdict verdict) {
  if (verdict == Verdict::kRight) ++answers.right;
  if (verdict == Verdict::kWrong) ++answers.wrong;
  if (verdict == Verdict::kUnanswered) ++answers.unanswered;
}

// Tested from the worst down: 6 mistakes or more blink red, 4 or 5 blink yellow, 3 are yellow, 1
// or 2 white, and none cyan.
Colour ColourForMistakes(int wrong) {
  if (wrong >= 6) return kBlinkingRed;
  if (wrong >= 4) return kBlinkingYellow;
  if (wrong == 3) return kYellow;
  return wrong > 0 ? kWhite : kCyan;
}

void SignRows(const Trainer& trainer, const SignStats& stats, Position at, TextView signs) {
  for (const Character sign : signs) {
    // A sign that was never asked has no entry in the map and is shown with zeros.
    const Answers answers = stats.contains(sign) ? stats.at(sign) : Answers{};
    Show(trainer, at, ColourForMistakes(answers.wrong),
         Concat(sign, RightAligned(answers.right, 5), RightAligned(answers.wrong, 5),
                RightAligned(answers.unanswered, 5)));
    at = at.Down(1);
  }
}

// False when the idle screen came instead of a key.
bool Prompt(Trainer& trainer, Position at, TextView text) {
  Show(trainer, at, kCyan, text);
  return KeyOrIdle(trainer, kCyan).has_value();
}

// Draws the closing remarks and returns the prompt that belongs under them: the one that leads to
// the table, or after five questions or fewer the last one.
EndStep ShowSummary(Trainer& trainer, const DrillTotals& totals) {
  BlankAnswerRows(trainer, kColumnsLeftOfPanel);
  if (!totals.DeservesStatistics())
    ScoldForLaziness(trainer, u"tan pocas... ,parece mentira !!!!!!!!");
  // With no questions at all there would be none unanswered either, so at least one is required
  // for the praise.
  if (totals.questions >= 1 && totals.answers.unanswered == 0) {
    Show(trainer, {15, 9}, kCyan, u"Bien " + trainer.first_name + u" respondistes a todas");
    if (totals.questions > 1 && totals.answers.wrong != 0)
      Show(trainer, {16, 9}, kCyan, u"lástima que errastes alguna...");
  }
  AnnounceStatistics(trainer, totals);
  return totals.DeservesStatistics() ? EndStep::kStatisticsPrompt : EndStep::kLastPrompt;
}

// A drill on letters alone fits on one page. With all signs the digits take a second page, and a
// prompt stands between the two.
EndStep ShowTable(Trainer& trainer, const SignStats& stats, bool all_signs) {
  BoxDraw(trainer, kStartFrame, kTableBox, kCyan);
  Say(trainer, {7, 9}, kCyan, u"letra si  no  s/res. letra si  no  s/res. letra si  no  s/res.");
  SignRows(trainer, stats, {8, 10}, u"ABCDEFGHIJKL");
  SignRows(trainer, stats, {8, 31}, u"MNOPQRSTUVWX");
  SignRows(trainer, stats, {8, 52}, u"YZ");
  if (!all_signs) return EndStep::kLastPrompt;

  SignRows(trainer, stats, {12, 52}, u",./:;=?");
  // Without a key the whole table is drawn again from its first page, since the step knows nothing
  // of pages.
  if (!Prompt(trainer, {19, 52}, u"pres. <enter>")) return EndStep::kTable;
  // Only the inside is cleared, so the frame serves for the second page as well.
  trainer.screen.Blank(kTableBox.Inside());
  Say(trainer, {7, 9}, kCyan, u"NRO.  si  no  s/res.");
  SignRows(trainer, stats, {8, 10}, u"0123456789");
  return EndStep::kLastPrompt;
}

void ShowGrade(Trainer& trainer, int percentage) {
  for (const auto& [above, lines] : kGrades) {
    if (percentage <= above) continue;
    WaitingBox(trainer, {10, 10, 68}, kWhite, lines);
    return;
  }
}

}  // namespace

void DrillTotals::Count(Character sign, Verdict verdict) {
  Tally(answers, verdict);
  Tally(sign_stats[sign], verdict);
  // Rounds to the nearest whole number, halves upwards: 2 right out of 3 give 403 / 6 = 67, and 1
  // out of 8 gives 208 / 16 = 13. The caller must have counted the question already, because zero
  // questions would divide by zero.
  percentage = (200 * answers.right + questions) / (2 * questions);
}

// Takes five rows from top_row on: the questions, the three kinds of answer and the percentage.
void ShowTotals(const Trainer& trainer, const DrillTotals& totals, int top_row,
                TextView questions_label, Colour percentage_colour) {
  const auto line = [&](int index, Colour colour, TextView label, int count) {
    Show(trainer, {top_row + index, 50}, colour, Concat(label, RightAligned(count, 4)));
  };
  line(0, kWhite, questions_label, totals.questions);
  line(1, kYellow, u"Aciertos  ", totals.answers.right);
  line(2, kRed, u"Erradas   ", totals.answers.wrong);
  line(3, kBrown, u"No resp.  ", totals.answers.unanswered);
  Show(trainer, {top_row + 4, 55}, percentage_colour, RightAligned(totals.percentage, 4) + u" %");
}

void ScoldForLaziness(Trainer& trainer, TextView second_line) {
  trainer.Beep(3);
  Say(trainer, {13, 9}, kCyan, trainer.first_name + u" VAAGOOOOOOOOO !!!");
  Show(trainer, {14, 9}, kCyan, second_line);
}

void AnnounceStatistics(const Trainer& trainer, const DrillTotals& totals) {
  Show(trainer, {17, 9}, kCyan,
       totals.DeservesStatistics() ? u"A no aflojar, va la estadística..!!"
                                   : u"para vos ni estadística ..!!");
}

// After the idle screen a prompt goes back to the step that draws what it stood under.
void DrillEnd(Trainer& trainer, const DrillTotals& totals, bool all_signs, EndStep first) {
  // The caller may enter at a later step, for instance past the summary. Starting at kGrade skips
  // the loop and shows just the grade.
  for (EndStep step = first; step != EndStep::kGrade;) {
    if (step == EndStep::kSummary) {
      step = ShowSummary(trainer, totals);
    } else if (step == EndStep::kStatisticsPrompt) {
      step = Prompt(trainer, kPromptPlace, u"pres.  <enter>") ? EndStep::kTable : EndStep::kSummary;
    } else if (step == EndStep::kTable) {
      step = ShowTable(trainer, totals.sign_stats, all_signs);
    } else {
      step = Prompt(trainer, kPromptPlace, u" pres. <enter> ") ? EndStep::kGrade : EndStep::kTable;
    }
  }
  ShowGrade(trainer, totals.percentage);
}

}  // namespace krt
