/*
 * Shows a fixed table of text pages and then offers a menu to print them or read them again.
 * HelpStartup checks the launch stamp before it uses the station data, and a refused launch and a
 * normal end both go out through Leave. While reading, HelpPageDisplay hands the first key to
 * PageAfter, which turns it into the next page number, counted from 1. A number beyond the table
 * ends the reading.
 */
#include "help_memo/help_viewer.h"

#include <algorithm>
#include <cmath>

#include "help_memo/help_printout.h"
#include "help_memo/help_text.h"
#include "station/launch_stamp.h"
#include "station/station_data.h"
#include "widgets/hand_back.h"
#include "widgets/key_wait.h"
#include "widgets/slow_print.h"
#include "widgets/small_chooser.h"
#include "widgets/title_screen.h"
#include "widgets/use_station_data.h"

namespace krt {
namespace {

constexpr int kUpperAreaColumns = 49;

constexpr int kPrintItem = 1;
constexpr ChooserItem kMenuItems[] = {
    {u" Imprimimos TODO ???? ", u'I'},
    {u" Leemos otra vez ???? ", u'L'},
    {u" ESC ==> Regresa "},
};
constexpr SmallChooser kHelpPrintMenu{
    .box = {12, 16, 26, 49}, .items = kMenuItems, .clicks_on_any_extended_key = false};

// A key that comes meanwhile is left in `key`, and from then on nothing pauses.
void SlideInLine(Ui& ui, Position at, TextView text, std::optional<Key>& key) {
  const bool from_right = ui.random.CoinToss();
  Instant due = ui.clock.Now();
  for (int count = 1; count <= Length(text); ++count) {
    // From the right, HOLA shows H at the fourth column, then HO at the third; from the left, A at
    // the first column, then LA there.
    if (from_right) {
      ui.screen.Print(at.Right(Length(text) - count), kCyan, Left(text, count));
    } else {
      ui.screen.Print(at, kCyan, Right(text, count));
    }
    // Each step adds to the previous deadline, so time spent printing does not pile up. The steps
    // grow: 1, 5 and 11 loop steps for counts 1, 2 and 3.
    due += std::lround(std::pow(count, 2.2)) * kLoopStep;
    if (!key) key = ui.keyboard.Read(due);
  }
}

// Returns the first key pressed, be it while the page slides in or afterwards.
Key HelpPageDisplay(Ui& ui, const HelpPage& page) {
  BoxDraw(ui, kStartFrame, page.Outline(), kWhite);
  std::optional<Key> key;
  for (int row = page.top; const TextView line : page.lines)
    SlideInLine(ui, {++row, page.left + 2}, line, key);
  ui.Click(kPromptClick);
  ui.Click(kMoveClick);
  return key ? *key : KeyWaitWithClock(ui, kCyan);
}

// ESC leads past the last page; nothing for a key that leads nowhere.
std::optional<int> PageAfter(const Ui& ui, int page, Key key) {
  switch (key) {
    case Key::kEnter:
    case Key::kDown:
      // On the last page this number is already beyond the table, so it ends the reading just as
      // ESC does.
      return page + 1;
    case Key::kUp:
      ui.Click(kMoveClick);
      return std::max(page - 1, 1);
    case Key::kHome:
      return 1;
    case Key::kEnd:
      return kFirstReminderPage;
    case Key::kEscape:
      return std::ssize(HelpPageTable()) + 1;
    default:
      ui.ErrorTone();
      return std::nullopt;
  }
}

void ShowPages(Ui& ui) {
  for (int page = 1; page <= std::ssize(HelpPageTable());) {
    // The page is drawn once. After a key that leads nowhere, only another key is awaited.
    std::optional<int> next = PageAfter(ui, page, HelpPageDisplay(ui, HelpPageTable()[page - 1]));
    while (!next) next = PageAfter(ui, page, KeyWaitWithClock(ui, kWhite));
    page = *next;
  }
}

Program Leave(const Ui& ui) {
  WorkAreaClear(ui, kUpperAreaColumns);
  return HandBack(ui, kCyan, u"momento....  ", 3);
}

}  // namespace

Program HelpStartup(Machine& machine) {
  Ui ui(machine);
  WorkAreaClear(ui, kUpperAreaColumns);
  SlowPrint(ui, kTitlePlace, kYellow, kSuiteTitle, 30 * kLoopStep);
  ui.screen.Print({7, 8}, kWhite, u"DESCRIPCION DEL PROGRAMA  (usar flechas o enter)");

  const StationFile file = ReadStationFileOrEmpty(ui.files);
  if (!LaunchStampCheck(file, ui.clock.Time())) {
    ShowLaunchRefusal(ui, kWhite, kRunTheMenu);
    return Leave(ui);
  }
  const StationData station = UseStationData(ui, file);
  ui.screen.Print({8, 8}, kWhite, station.version_text);

  ShowPages(ui);
  // No chosen item ends the program; an item other than the first reads the pages again.
  while (const std::optional<int> item = Choose(ui, kStartFrame, kHelpPrintMenu)) {
    if (item == kPrintItem) {
      HelpPrintout(ui);
    } else {
      ShowPages(ui);
    }
  }
  return Leave(ui);
}

}  // namespace krt
