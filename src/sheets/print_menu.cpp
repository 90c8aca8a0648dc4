/*
 * Asks what to print and sends it to the printer page by page. Before each page AskForPaper waits
 * for a sheet, and Send passes on the bytes that the page functions build. `page` belongs to the
 * caller: the contact printer starts it at 0 and leaves it at the number of pages sent, and the
 * summary goes on from there for its box position and its number.
 */
#include "sheets/print_menu.h"

#include <algorithm>

#include "sheets/observation_editor.h"
#include "widgets/small_chooser.h"

namespace krt {
namespace {

// Row numbers in kItems, counted from 1; the dotted third row has no name here.
enum Item { kWholeSheetItem = 1, kContactsItem = 2, kSummaryItem = 4 };

constexpr ChooserItem kItems[] = {
    {u" 1    ==> Imprime TODO       ", u'1'},  //
    {u" 2    ==> Imprime Contactos  ", u'2'},  //
    {u" 3    ==> .................. "},        //
    {u" 4    ==> Imprime Resumen    ", u'4'},  //
    {u" ESC  ==> Regresa.....       "},
};

// The box that asks for a sheet of paper, and the smaller one inside it while that is printed.
struct PaperPrompt {
  int right;
  TextView first_line;
  TextView second_line;
  int working_right;
  int working_column;
  TextView working_text;
};

constexpr PaperPrompt kFirstPagePrompt{38, u"Prepare la Impresora", u"   y presione....", 37,
                                       20, u" IMPRIMIENDO"};
constexpr PaperPrompt kNextPagePrompt{40, u"poniendo otra !Please!", u"y presioná....", 38,
                                      18, u"IMPRIMO otra mas !!!"};
constexpr PaperPrompt kSummaryPrompt{42, u"RESUMEN", u"la última............",
                                     41, 18,         u"IMPRIMO esta y listo"};

// Each page's boxes stand a step lower and further right, as far as the screen allows.
constexpr int kMostSteps = 12;

bool AskForPaper(const Ui& ui, const PaperPrompt& prompt, int pages_printed) {
  // With 3 pages printed the box starts at row 11 and column 18. From 12 pages on it stays at row
  // 20 and column 27, with its bottom edge on row 24.
  const int step = std::min(pages_printed, kMostSteps);
  const auto place = [step](int row, int column) { return Position{row + step, column + step}; };
  BoxDraw(ui, kPrinterFrame, {8 + step, 12 + step, 15 + step, prompt.right + step}, kYellow);
  ui.screen.Print(place(9, 17), kYellow, prompt.first_line);
  ui.screen.Print(place(10, 17), kYellow, prompt.second_line);
  ui.screen.Print(place(11, 17), kBlinkingYellow, u"             <ENTER>");
  ui.Beep(2);
  if (ui.keyboard.Wait() == Key::kEscape) return false;

  BoxDraw(ui, kPrinterFrame, {9 + step, 11 + step, 16 + step, prompt.working_right + step},
          kYellow);
  ui.screen.Print(place(10, prompt.working_column), kBlinkingYellow, prompt.working_text);
  return true;
}

bool Send(const Ui& ui, BytesView bytes) {
  return SendToPrinter(ui, kPrinterFaultBox, kCyan, bytes);
}

// Both return false when the operator abandons the printout.

bool QsoSheetPrinter(const Ui& ui, const Sheet& sheet, int& page, bool numbered) {
  // For 120 contacts `page` runs from 0 to 2 and ends at 3, so the summary becomes page 4.
  for (page = 0; page < ContactPageCount(sheet.contest); ++page) {
    if (!AskForPaper(ui, page == 0 ? kFirstPagePrompt : kNextPagePrompt, page)) return false;
    if (!Send(ui, ContactPage(sheet, page + 1, numbered))) return false;
  }
  return true;
}

bool SummaryPagePrinter(const Ui& ui, const Sheet& sheet, int& page, bool numbered) {
  if (!AskForPaper(ui, kSummaryPrompt, page) || !Send(ui, SummaryPageTop(sheet))) return false;
  const Observations observations = AskObservations(ui);
  // The count goes up before the sending, so it includes this page even when the bottom half
  // fails.
  return Send(ui, SummaryPageBottom(sheet, observations, ++page, numbered));
}

}  // namespace

bool PrintMenu(const Ui& ui, const Sheet& sheet, int& page) {
  const std::optional<int> item = Choose(
      ui, kPrinterFrame, {.box = {7, 13, 40, 70}, .items = kItems, .key_clears_highlight = true});
  if (item == kContactsItem) QsoSheetPrinter(ui, sheet, page, false);
  if (item == kSummaryItem) SummaryPagePrinter(ui, sheet, page, false);
  // Printing only a part returns false even when it succeeds, which brings the caller back to the
  // data form. For the whole sheet, abandoning the contacts also cancels the summary.
  return item == kWholeSheetItem && QsoSheetPrinter(ui, sheet, page, true) &&
         SummaryPagePrinter(ui, sheet, page, true);
}

}  // namespace krt
