/*
 * Prints the help pages as one document. HelpPrintout asks for the printer, and PrintedHelp builds
 * the whole text with its printer codes before any of it is sent. Sheets break at fixed places,
 * given by page numbers and one line number, so a change to the help text can call for new numbers
 * here.
 */
#include "help_memo/help_printout.h"

#include <set>

#include "help_memo/help_text.h"
#include "text/paper.h"
#include "widgets/printer_output.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kMargin = 15;
constexpr FaultBox kHelpFaultBox{kStartFrame, 14};

void Title(Paper& paper) {
  paper.Line(kMargin, u"Descripción Programa Velmorante").Line(kMargin, Repeat(u'=', 47));
}

void PrintedPageBreak(Paper& paper) {
  paper.EndLines(2).Line(50, kGroupName).Code(printer_code::kFormFeed).EndLines();
  Title(paper.EndLines(4));
  paper.EndLines(3);
}

// Each page of the screen is a paragraph on paper.
void StartParagraph(Paper& paper, int page) {
  // Pages count from 1 in the order of HelpPageTable, so inserting one there shifts these numbers.
  const std::set<int> starting_a_sheet{5, 9, 17, 22};
  const std::set<int> set_close{8, 10};
  if (starting_a_sheet.contains(page)) return PrintedPageBreak(paper);
  // Page 1 needs no gap, since PrintedHelp has already left one below the title.
  if (page > 1) paper.EndLines(set_close.contains(page) ? 1 : 2);
}

Bytes PrintedHelp() {
  constexpr int kLineThatStartsASheet = 101;  // In the middle of its paragraph.
  Paper paper;
  Title(paper.Code(printer_code::kPageSetUp).EndLines().EndLines(6));
  paper.EndLines(4);
  int line_number = 0;
  for (int page = 0; const HelpPage& help_page : HelpPageTable()) {
    StartParagraph(paper, ++page);
    for (const TextView line : help_page.lines) {
      if (++line_number == kLineThatStartsASheet) {
        PrintedPageBreak(paper);
        paper.EndLines(2);
      }
      paper.Line(kMargin, line);
    }
  }
  paper.EndLines(4).Line(kMargin, u"73 y DX ......");
  return paper.Code(printer_code::kFormFeed).EndLines().bytes();
}

}  // namespace

void HelpPrintout(const Ui& ui) {
  // A false result from SendToPrinter leads back to the prompt, where Escape gives up.
  do {
    BoxDraw(ui, kStartFrame, {11, 15, 25, 48}, kYellow);
    ui.screen.Print({12, 27}, kYellow, u"prepare la impresora");
    ui.screen.Print({13, 27}, kBlinkingYellow, u"y pres. <ENTER>");
    if (ui.keyboard.Wait() == Key::kEscape) return;

    BoxDraw(ui, kStartFrame, {12, 14, 26, 47}, kYellow);
    ui.screen.Print({13, 28}, kBlinkingYellow, u" IMPRIMIENDO");
  } while (!SendToPrinter(ui, kHelpFaultBox, kYellow, PrintedHelp()));
}

}  // namespace krt
