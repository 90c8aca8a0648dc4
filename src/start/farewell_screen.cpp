/*
 * Paints a wallpaper, lays frames and a goodbye over it, resets the launch stamp, and clears the
 * screen once the wait ends.
 */
#include "start/farewell_screen.h"

#include "station/launch_stamp.h"
#include "widgets/frame.h"
#include "widgets/key_wait.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr int kWallpaperRows = 21;
constexpr int kFarewellSeconds = 5;

void DrawWallpaper(Screen& screen) {
  screen.Clear();
  for (int row = 1; row <= kWallpaperRows; ++row) {
    for (Position at{row, 1}; at.column <= Screen::kColumns;)
      at = screen.Print(at, kCyan, u" 73 & DX");
  }
}

void DrawFrames(const Ui& ui) {
  BoxDraw(ui, kStartOutline, {1, 22, 2, 80}, kYellow);
  BoxDraw(ui, kStartFrame, {10, 12, 10, 72}, kYellow);
  ui.screen.Print({11, 31}, kYellow, kGroupName);
  BoxDraw(ui, kStartFrame, {13, 15, 40, 72}, kYellow);

  // The tees stand over the corners of the row printed at column 34: its leading blank puts ╚ at
  // 35, and 39 dashes put ╝ at 75.
  for (const int column : {35, 75}) ui.screen.Print({22, column}, kYellow, u'╦');
  ui.screen.Print({24, 34}, kYellow, Concat(u" ╚", Repeat(u'═', 39), u"╝ "));
}

}  // namespace

void FarewellScreen(const StartUi& ui) {
  DrawWallpaper(ui.screen);
  DrawFrames(ui);
  ui.Click(kPromptClick);
  ui.screen.Print({14, 42}, kBlinkingYellow, u"chau.... " + ui.station.FirstName());
  // With no stamp left, the next start of the menu does not pass for a return from another program
  // and clears the screen.
  Attempt(ui, [&] { WriteLaunchStamp(ui.files, kNoLaunchStamp); });
  KeyWaitWithClock(ui, kCyan, ui.clock.AfterSecondChanges(kFarewellSeconds), {24, 12});
  ui.screen.Clear();
}

}  // namespace krt
