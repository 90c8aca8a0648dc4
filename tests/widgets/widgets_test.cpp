/*
 * Runs single widgets on a scripted machine and checks picture, colours, cursor, tones and
 * results. Show wraps a widget in a small program. A widget that waits for input is still running
 * when Show returns, and the test then types, lets time pass and looks at the screen. Results come
 * back through variables captured by reference, which are set once the widget returns.
 */
#include <gmock/gmock.h>

#include "support/scripted_machine.h"
#include "widgets/category_picker.h"
#include "widgets/contest_grid.h"
#include "widgets/contest_kind_chooser.h"
#include "widgets/line_input.h"
#include "widgets/popup.h"
#include "widgets/screen_saver.h"

namespace krt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Widgets : public testing::Test {
 protected:
  void Show(const std::function<void(Ui&)>& widget) {
    // The widget is copied into the program because that can go on after Show has returned.
    // Variables a widget captures by reference must live as long.
    machine.Start([widget](Machine& devices) {
      Ui ui(devices);
      ui.sound_length = 1;
      widget(ui);
      return Program::kNone;
    });
  }

  ScriptedMachine machine;
};

TEST_F(Widgets, APopupLooksTheSameWhicheverEndItsLinesStartFrom) {
  // Row 2, column 1, width 10: row 1 stays blank, and four lines with two borders fill rows 2 to
  // 7.
  Show([](Ui& ui) { StartPopupBox(ui, {2, 1, 10}, kYellow, {u"uno", u"dos", u"", u"señal"}); });
  EXPECT_THAT(machine.Picture(), testing::StartsWith("\n"
                                                     "╔════════╗\n"
                                                     "║ uno    ║\n"
                                                     "║ dos    ║\n"
                                                     "║        ║\n"
                                                     "║ señal  ║\n"
                                                     "╚════════╝\n"));
  EXPECT_THAT(machine.TakeTones(), ElementsAre(Tone{300, 1}, Tone{400, 1}));
}

TEST_F(Widgets, ALoggerFrameBlanksOnlyWithinItsSidesAndSoundsHalfTheSoundLength) {
  for (const int sound_length : {0, 1}) {
    Show([&](Ui& ui) {
      ui.sound_length = sound_length;
      ui.screen.Print({24, 1}, kWhite, u"xxxxxxxxxx");
      // The numbers are top, bottom, left and right. Column 3 lies between the two boxes and keeps
      // its x, as do columns 9 and 10.
      BoxDraw(ui, kLoggerFrame, {23, 25, 1, 2}, kCyan);  // No room inside: corners and sides.
      BoxDraw(ui, kLoggerFrame, {23, 25, 4, 8}, kCyan);
    });
    EXPECT_EQ(machine.Row(23), "╔╗ ╔═══╗");
    EXPECT_EQ(machine.Row(24), "║║x║   ║xx");
    EXPECT_EQ(machine.Row(25), "╚╝ ╚═══╝");
    const std::vector<Tone> heard = machine.TakeTones();
    if (sound_length == 0) {
      EXPECT_THAT(heard, testing::IsEmpty());
    } else {
      EXPECT_THAT(heard,
                  ElementsAre(Tone{100, 0.5}, Tone{150, 0.5}, Tone{100, 0.5}, Tone{150, 0.5}));
    }
  }
}

TEST_F(Widgets, TextPastAnEdgeAndControlCharactersGoNowhere) {
  // From column 77, a, a blank for the escape, b and c reach column 80, and def is lost. Each @
  // starts a new line, so g lands on row 25 and h falls below the screen.
  Show([](Ui& ui) { SlowPrint(ui, {24, 77}, kWhite, u"a\033bcdef@g@h"); });
  EXPECT_EQ(machine.TextAt({24, 77}, 4), "a bc");
  EXPECT_EQ(machine.Row(25), "g");
}

TEST_F(Widgets, LineInputUncoversTheDotsAndStopsAtTheEdge) {
  Text answer;
  Show([&](Ui& ui) { answer = DottedLineInput(ui, {1, 74}, kWhite); });
  // Escape clears xyz, the backspace takes the x, and F1 does nothing. Three characters and four
  // dots fill columns 74 to 80.
  machine.Type(u"xyz\033 añx\b");
  machine.Press(Key::kF1);
  EXPECT_EQ(machine.TextAt({1, 74}, 7), " añ....");
  EXPECT_EQ(machine.screen.cursor(), (Position{1, 77}));

  // Only 123 fits, because the text stops at column 79. The leading blank is not part of the
  // answer.
  machine.Type(u"12345\r");
  EXPECT_EQ(answer, u"añ123");
  EXPECT_EQ(machine.screen.cursor(), std::nullopt);
}

TEST_F(Widgets, TheKindChooserTakesLettersArrowsAndEscape) {
  std::optional<ContestKind> kind;
  const auto choose = [&] { Show([&](Ui& ui) { kind = ContestKindChooser(ui, kStartOutline); }); };
  choose();
  // The x is ignored, and Enter takes the choice marked at the start.
  machine.Type(u"x\r");
  EXPECT_EQ(kind, kPhoneContest);

  choose();
  machine.Type(u"c");
  EXPECT_EQ(kind, kCwContest);
  EXPECT_EQ(machine.ColourAt({18, 39}), kBlinkingYellow);

  choose();
  // Up from the first choice wraps to the last, which leaves without a kind. Until then kind still
  // holds kCwContest, so the nullopt below must come from this run.
  machine.Press(Key::kUp);
  EXPECT_EQ(machine.ColourAt({19, 33}), kBlinkingYellow);
  EXPECT_EQ(machine.ColourAt({17, 31}), kWhite);
  machine.Press(Key::kEnter);
  EXPECT_EQ(kind, std::nullopt);
}

TEST_F(Widgets, TheContestGridWrapsAndRefusesEmptyPlaces) {
  std::optional<int> place;
  Show([&](Ui& ui) {
    const ContestNames names{u"UNO", u"DOS"};
    ContestGridFill(ui, names);
    place = ContestNumberInput(ui, names);
  });
  // Left from place 1 wraps to 50, which is empty: Enter sounds the error and the input goes on.
  // Right wraps back to 1, and P moves on to 2.
  machine.Press(Key::kLeft);
  EXPECT_EQ(machine.TextAt({18, 59}, 12), " 50 ........");
  EXPECT_EQ(machine.ColourAt({18, 63}), kBlinkingYellow.On(kCyan));
  machine.Press(Key::kEnter);
  EXPECT_THAT(machine.TakeTones(), Contains(kErrorTone));

  machine.Press(Key::kRight);
  machine.Type(u"P\r");
  EXPECT_EQ(place, 2);
}

TEST_F(Widgets, TheCategoryPickerConfirmsOnlyRealCategories) {
  for (const bool takes_stray_keys : {false, true}) {
    std::optional<int> category;
    Show([&](Ui& ui) {
      category = CategoryPicker(ui, {.echo = {1, 1}, .takes_stray_keys = takes_stray_keys},
                                CategoryNames(), 10);
    });
    // Had one of these been accepted, the picker would have ended and 9 could not become the
    // result.
    machine.Type(u"7\r8\rx\r");
    EXPECT_EQ(machine.TakeTones().back(), kErrorTone);
    machine.Type(u"9\r");
    EXPECT_EQ(category, 9);
    EXPECT_EQ(machine.Row(1), "CHECK LOG");
  }
}

TEST_F(Widgets, TheIdleScreenIsSilentUntilAKeyAndWakesUpAcrossMidnight) {
  // The key below comes at about 23:59:59.3, so the wake-up box, which stays between two and four
  // seconds, must end although the time of day has started again from 0.
  machine.clock.SetTime(TimeOfDay(23h + 59min + 50s));
  Show([](Ui& ui) { ScreenSaver(ui, u"Juan"); });
  machine.Wait(9s);
  EXPECT_TRUE(machine.Shows("que pasa ????"));
  EXPECT_THAT(machine.TakeTones(), testing::IsEmpty());

  // About four boxes a second, not as many as the machine can draw.
  const std::string before = machine.Picture();
  machine.Wait(100ms);
  EXPECT_EQ(machine.Picture(), before);
  machine.Wait(200ms);
  EXPECT_NE(machine.Picture(), before);

  machine.Type(u" ");
  EXPECT_EQ(machine.TextAt({8, 22}, 4), "Juan");
  const std::string awake = machine.Picture();
  machine.Wait(2s);
  EXPECT_EQ(machine.Picture(), awake);  // No clock while the wake-up box waits.
  machine.Wait(2s);
  EXPECT_TRUE(machine.successor());
}

TEST_F(Widgets, AShowProgramTakesThePlaceOfTheRandomBoxes) {
  machine.launcher.outside_programs["frumb.com"] = 1min;
  // No key is typed and no time is waited for here, yet the closing text must already be on
  // screen.
  Show([](Ui& ui) { ScreenSaver(ui, u"Juan"); });
  EXPECT_FALSE(machine.Shows("que pasa ????"));
  EXPECT_TRUE(machine.Shows("uufffff !!!!"));
}

}  // namespace
}  // namespace krt
