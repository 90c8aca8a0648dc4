/*
 * Drives the start menu as an operator would: the tests set the virtual clock, type keys, and
 * compare the screen, the tones, the station file and the program handed over to. The fixture has
 * the menu running at 12:34:50 before a test begins, and Start runs it anew where a case has ended
 * it. Keys and waits let the program run until it needs another key, so the checks see it at rest.
 * Tones gather until TakeTones empties them, so its place decides which sounds a check covers.
 */
#include "start/main_menu.h"

#include <gmock/gmock.h>

#include "support/station_machine.h"

namespace krt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MainMenu : public testing::Test, protected StationMachine {
 protected:
  MainMenu() {
    SetTime(12h + 34min + 50s);
    Start(MenuStartup);
    // Drops the tones of the start, so that a test sees only those that came after it.
    TakeTones();
  }

  int Stamp() const { return Station().Integer(station_record::kLaunchStamp); }
};

std::string Edge(int length) { return ToUtf8(Repeat(u'═', length)); }

TEST_F(MainMenu, ShowsTheStationAndARunningClock) {
  // 12:34:50 and 20 seconds make the 12:35:10 at the foot of the picture.
  Wait(20s);
  EXPECT_EQ(Picture(),
            " ╔════════════════════════════════════════════════════════════════════════╗\n"
            " ║   Zorvaldi          Kalumar                                            ║\n"
            " ║   Nublavia - Dir Edivi          Velmorante -1999-                      ║\n"
            " ╚════════════════════════════════════════════════════════════════════════╝\n"
            "    ╔═══════════════════════════════════════════════════════════════════╗\n"
            "    ║ ╔══════════════════════════════════════════╗         ╔════════╗   ║\n"
            "    ║ ║  1 ==>> Inicialización del Programa      ║         ║ LU1ZZV ║   ║\n"
            "    ║ ║  2 ==>> Visualiza Planillas de Concursos ║         ╚════════╝   ║\n"
            "    ║ ║  3 ==>> Imprime Planillas de Concursos   ║                      ║\n"
            "    ║ ║  4 ==>> Inicia Concurso de FONIA o CW    ║                      ║\n"
            "    ║ ║  5 ==>> Ajusta la Hora de su P.C.        ║                      ║\n"
            "    ║ ║  6 ==>> Administrador de Archivos        ║                      ║\n"
            "    ║ ║  7 ==>> Práctica de CW (A1A)             ║                      ║\n"
            "    ║ ║  8 ==>> Descripción del programa (HELP)  ║                      ║\n"
            "    ║ ║  9 ==>> Al Sistema Operativo             ║                      ║\n"
            "    ║ ║    LEAME (L) - CONSEJOS (C)              ║                      ║\n"
            "    ║ ╚══════════════════════════════════════════╝                      ║\n"
            "    ║                                                                   ║\n"
            "    ║                                                                   ║\n"
            "    ║                                                                   ║\n"
            "    ╚═══════════════════════════════════════════════════════════════════╝\n"
            "      Juan Perez                                           12:35:10\n"
            "\n\n\n");
  EXPECT_EQ(ColourAt({7, 10}), kBrightWhite);
  EXPECT_EQ(ColourAt({7, 62}), kBlinkingYellow);
  EXPECT_EQ(ColourAt({16, 19}), kBrightWhite);
  EXPECT_EQ(ColourAt({16, 34}), kBrightWhite);
}

TEST_F(MainMenu, HandsOverWithAFreshStamp) {
  // An octal escape takes at most three digits, so "\0334" is ESC and then a 4: the choice is left
  // once and made again.
  const std::pair<TextView, Program> cases[] = {
      {u"2", Program::kViewer},       {u"3", Program::kPrinter},
      {u"4f", Program::kPhoneLogger}, {u"4\0334C", Program::kCwLogger},
      {u"7", Program::kMorseTrainer}, {u"8", Program::kHelp},
      {u"64", Program::kSheetEntry},  {u"67", Program::kMemoryAid}};
  for (const auto& [keys, program] : cases) {
    Start(MenuStartup);
    // Puts the hand-over 30 seconds after the start, so a stamp written at the start would miss
    // the tolerance of one second.
    Wait(30s);
    Type(keys);
    EXPECT_EQ(successor(), program);
    EXPECT_NEAR(Stamp(), clock.Time().ClockSeconds(), 1);
    EXPECT_EQ(TextAt({15, 15}, 17), "momento..... Juan");
    EXPECT_EQ(TextAt({7, 7}, 53), std::string(53, ' '));
    EXPECT_EQ(TextAt({7, 60}, 13), "║ LU1ZZV ║   ");  // The callsign box stays.
  }
}

TEST_F(MainMenu, KeepsTheScreenOnlyRightAfterAHandBack) {
  Type(u"2");
  screen.Print({25, 1}, kWhite, u"left behind");
  Start(MenuStartup);
  EXPECT_TRUE(Shows("left behind"));
  // The stamp holds for ten seconds, so a start right after the hand-over keeps the screen and one
  // 11 seconds later clears it.
  Wait(11s);
  Start(MenuStartup);
  EXPECT_FALSE(Shows("left behind"));
}

TEST_F(MainMenu, TheArrowsWrapAndTheFarewellEndsAcrossTheHour) {
  SetTime(12h + 59min + 57s);
  Type(u"0");
  // From item 1, Up goes round to item 9, which Enter then chooses. The one tone is the arrow's;
  // the 0 was silent.
  Press(Key::kUp);
  EXPECT_THAT(TakeTones(), ElementsAre(Tone{550, 0.25}));
  Type(u"\r");
  EXPECT_EQ(Row(1), " ╔" + Edge(77) + "╗");
  EXPECT_EQ(Row(2),
            " ║3 & DX 73 & DX 73 & DX 73 & DX 73 & DX 73 & DX 73 & DX 73 & DX 73 & DX 73 & D║");
  EXPECT_EQ(TextAt({14, 40}, 16), "║ chau.... Juan ");
  EXPECT_EQ(ColourAt({14, 42}), kBlinkingYellow);
  // The joints fit the frame: 32 + 1 + 39 + 1 + 4 is the 77 of row 1, and the first joint is in
  // column 35, above the corner in row 24.
  EXPECT_EQ(Row(22), " ╚" + Edge(32) + "╦" + Edge(39) + "╦" + Edge(4) + "╝");
  EXPECT_EQ(Row(24), "           12:59:57               ╚" + Edge(39) + "╝");
  Wait(6s);
  EXPECT_EQ(successor(), Program::kNone);
  EXPECT_EQ(Stamp(), 0);
}

TEST_F(MainMenu, APopupGoesAfterTwoSecondsAlsoAtTheTurnOfTheHour) {
  // The popup is due to go at 13:00:01. On the way the seconds within the hour fall from 3599 to
  // 0, so comparing those alone would not end it in time.
  SetTime(12h + 59min + 59s);
  Type(u"h");
  EXPECT_TRUE(Shows("HELP por 8 por favor !!!"));
  Wait(1s);
  EXPECT_TRUE(Shows("HELP por 8"));
  TakeTones();
  Wait(1s);
  EXPECT_FALSE(Shows("HELP por 8"));
  EXPECT_THAT(TakeTones(), ElementsAre(Tone{1300, 1}));
}

TEST_F(MainMenu, TheIdleScreenComesAfterThreeMinutesAlsoAtMidnight) {
  SetTime(23h + 58min);
  Press(Key::kDown);
  // 179 seconds after the key it is 00:00:59, one second short of the limit.
  Wait(179s);
  EXPECT_FALSE(Shows("que pasa ????"));
  Wait(3s);
  EXPECT_TRUE(Shows("que pasa ????"));
  Type(u"99");  // Neither key reaches the menu.
  EXPECT_TRUE(Shows("9 ==>> Al Sistema Operativo"));
}

TEST_F(MainMenu, EachMissingProgramHasItsOwnMessage) {
  launcher.missing = {Program::kViewer};
  Type(u"2");
  EXPECT_EQ(TextAt({12, 41}, 24), " Se produjo ERROR =  53 ");
  // The 9 only closes the error box. Taken as a choice it would have left the program, and Alt+0
  // would reach nothing.
  Type(u"9");
  Press(Key::kAlt0);
  EXPECT_TRUE(Shows("NO encuentro el MENUKV.EXE"));
  Type(u" 68B");
  EXPECT_TRUE(Shows("NO encuentro el KRTRESUL.EXE"));

  launcher.outside_programs["dev/b/krtresul.exe"] = 1s;
  // No 6 is needed, since the submenu is still open after the error; in the main menu 8 would be
  // the help.
  Type(u" 8B");
  EXPECT_THAT(launcher.outside_runs, ElementsAre("dev/b/krtresul.exe"));
}

// Without a callsign nothing is drawn above the menu, which keeps the colour of what came before
// it: the title's, or the error box's.
TEST_F(MainMenu, AMenuWithoutACallsignKeepsTheColourLeftBeforeIt) {
  struct Case {
    TextView callsign;
    Colour first, after_error_box;
  };
  const Case cases[] = {{u"LU1ZZV", kWhite, kWhite}, {u"", kYellow, kCyan}};
  for (const Case& c : cases) {
    SetStation(station_record::kCallsign, c.callsign);
    Start(MenuStartup);
    EXPECT_EQ(ColourAt({6, 7}), c.first);
    EXPECT_EQ(ColourAt({8, 10}), c.first);
    // Alt+0 finds no MENUKV.EXE and opens the error box; once the space has closed it, the menu
    // shows the colour that the box left.
    Press(Key::kAlt0);
    Type(u" ");
    EXPECT_EQ(ColourAt({6, 7}), c.after_error_box);
    EXPECT_EQ(ColourAt({8, 10}), c.after_error_box);
    EXPECT_EQ(ColourAt({16, 19}), kBrightWhite);
    EXPECT_EQ(ColourAt({7, 10}), kBrightWhite);
  }
}

TEST_F(MainMenu, TheErrorBoxNamesNoPrinterFaultAndLeavesItsFrame) {
  const std::pair<FaultCode, bool> cases[] = {{FaultCode::kDiskFull, true},
                                              {FaultCode::kDeviceFault, false},
                                              {FaultCode::kOutOfPaper, false}};
  for (const auto& [code, is_named] : cases) {
    Start(MenuStartup);
    // Only creating a file fails, so reads go on working and the fault arises when the form saves
    // the name.
    disk.before_operation = [code](std::string_view operation, const Path& path) {
      if (operation == "create") throw Fault(code, path);
    };
    Type(u"12Ana\r");
    EXPECT_EQ(TextAt({11, 40}, 1), "╔");
    EXPECT_EQ(Shows("Se produjo ERROR =  61"), is_named);
    EXPECT_THAT(TakeTones(), Contains(Tone{50, 4}));
    // The disk outlives the program, so without this the next Start would run against a failing
    // disk.
    disk.StopFailing();
  }

  launcher.missing = {Program::kViewer};
  // The first ESC closes the last error box, the second leaves the form, and 2 then asks for the
  // missing viewer.
  Type(u"\033\0332");
  // The frame spans columns 40 to 71, so this mark is in the last column inside it. Closing the
  // box blanks the message but neither the mark nor the frame.
  screen.Print({12, 70}, kWhite, u"+");
  Type(u" ");
  EXPECT_EQ(TextAt({11, 40}, 32), "╔══════════════════════════════╗");
  EXPECT_EQ(TextAt({12, 40}, 32), "║                             +║");
}

TEST_F(MainMenu, TheStationFormSavesWhatItAccepts) {
  Type(u"11KA1AA\r");
  EXPECT_TRUE(Shows(" DXCC ??? "));
  // A bare Enter opens the lit field, here the name and then the address. There 21 letters are one
  // more than a record holds, so record 3 keeps its old text.
  Type(u"lu2hh\r\rAna María\r\r" + Repeat(u'x', 21) + u"\r9");
  EXPECT_EQ(TextAt({17, 42}, 7), "Córdoba");
  EXPECT_EQ(TextAt({16, 42}, 4), "<NO>");
  TakeTones();
  Type(u"\r");
  EXPECT_THAT(TakeTones(), testing::IsEmpty());
  EXPECT_EQ(TextAt({7, 62}, 5), "LU2HH");

  const StationFile file = Station();
  EXPECT_EQ(file.Trimmed(1), u"LU2HH");
  EXPECT_EQ(file.Trimmed(2), u"Ana María");
  EXPECT_EQ(file.Trimmed(3), u"Calle 1");
  // The area follows from the callsign, whose H is the letter of Córdoba. In the delivered file
  // that is record 26, six after Argentina in record 20.
  EXPECT_EQ(file.Stored(10), PadRight(u" 6", 20));
  EXPECT_EQ(file.Stored(61), PadRight(u"0", 20));
}

TEST_F(MainMenu, TheStationFormFollowsItsKeys) {
  SetStation(8, u" 7");
  SetStation(61, u"2");
  Type(u"1");
  EXPECT_EQ(TextAt({16, 42}, 4), "<NO>");  // Only a length of 1 counts as on.
  Press(Key::kUp);
  EXPECT_EQ(ColourAt({17, 12}), kBrightWhite);

  Type(u"3Calle 9\r");
  EXPECT_EQ(ColourAt({11, 12}), kBrightWhite);
  Press(static_cast<Key>(kExtendedKey + 49));  // Alt+N, whose scan code is the digit 1.
  Type(u"lu2hh\r");
  EXPECT_EQ(ColourAt({12, 12}), kBrightWhite);
  Type(u"2" + Repeat(u'n', 20) + u"\r89");

  const StationFile file = Station();
  EXPECT_EQ(file.Trimmed(1), u"LU2HH");
  EXPECT_EQ(file.Trimmed(2), Repeat(u'n', 20));
  EXPECT_EQ(file.Trimmed(3), u"Calle 9");
  EXPECT_EQ(file.Stored(8), PadRight(u" 0", 20));
  EXPECT_EQ(file.Stored(61), PadRight(u"0", 20));
}

TEST_F(MainMenu, AValueThatCouldNotBeSavedIsNotShownAsKept) {
  disk.MakeReadOnly(kStationFileName);
  Type(u"12Ana\r");
  EXPECT_TRUE(Shows("ERROR =  70"));
  Type(u" ");
  EXPECT_FALSE(Shows("Ana"));
}

TEST_F(MainMenu, TheClockIsSetHourFirst) {
  // A single digit, an hour of 24 and a minute of 60 are refused. The box stays open, so only the
  // first entry needs the 5.
  for (const TextView refused : {u"5H7\r", u"H24\r", u"M60\r"}) {
    Type(refused);
    EXPECT_TRUE(Buzzed());
  }
  Type(u"H1x\r");
  EXPECT_TRUE(Shows("ERROR =  5"));
  // The hour takes effect at once, 12:34 becoming 07:34, and the box goes on to the minutes
  // without an M. Those set the seconds to zero and close it.
  Type(u" \rH07\r");
  EXPECT_EQ(clock.Time().HoursMinutes(), u"07:34");
  Type(u"05\r");
  EXPECT_EQ(clock.Time().HoursMinutesSeconds(), u"07:05:00");
  EXPECT_FALSE(Shows("Minutos"));
}

TEST_F(MainMenu, TheClockBoxClosesOnlyWhenDoneOrLeft) {
  Type(u"5\r\rM\r");  // Empty entries only draw the box again.
  EXPECT_TRUE(Shows("Minutos"));
  EXPECT_FALSE(Buzzed());
  Press(Key::kUp);
  Type(u"\r");
  EXPECT_FALSE(Shows("Minutos"));
  EXPECT_EQ(ColourAt({7, 10}), kBrightWhite);
  // Item 5 is in row 11, four below item 1, and does not stay lit after its box has closed.
  EXPECT_EQ(ColourAt({11, 10}), kWhite);

  Type(u"5m07\r");
  EXPECT_EQ(clock.Time().HoursMinutesSeconds(), u"12:07:00");
  EXPECT_FALSE(Shows("Minutos"));
  Type(u"5\033");
  EXPECT_FALSE(Shows("Minutos"));
}

TEST_F(MainMenu, HiddenKeysJokeMirrorAndDropTheCallsign) {
  Type(u"g");
  EXPECT_EQ(TextAt({19, 45}, 13), "Nublavia (RN)");
  Wait(2s);
  EXPECT_FALSE(Shows("(RN)"));

  Type(u"r");
  EXPECT_TRUE(Shows("ovitarepO ametsiS lA >>== 9"));
  // The inside of the box runs from column 8 to 49, so column c is mirrored to 57 - c: the lit
  // letters in 19 and 34 move to 38 and 23.
  EXPECT_EQ(ColourAt({16, 23}), kBrightWhite);
  EXPECT_EQ(ColourAt({16, 38}), kBrightWhite);

  Type(u"RS");
  EXPECT_EQ(TextAt({20, 62}, 6), "LU1ZZV");
  EXPECT_EQ(TextAt({7, 62}, 6), "      ");
  EXPECT_THAT(TakeTones(), Contains(Tone{218, 2.75}));
  Type(u"ss");
  EXPECT_EQ(TextAt({7, 62}, 6), "LU1ZZV");
}

TEST_F(MainMenu, ANewPopupFirstClearsTheOldOne) {
  Type(u"A");
  EXPECT_TRUE(Shows("mejor pres. (7)"));
  Type(u"h");
  EXPECT_EQ(TextAt({19, 20}, 23), std::string(23, ' '));
  EXPECT_EQ(TextAt({19, 45}, 24), "HELP por 8 por favor !!!");
}

TEST_F(MainMenu, FRunsTheFourShowsInTurn) {
  for (const char* show : {"frumb1.exe", "frumb2.exe", "frumb3.exe", "frumb4.exe"})
    launcher.outside_programs[show] = 1s;
  // One key runs all four, beginning with the last. The launcher records only programs that exist,
  // so each needs its entry above.
  Type(u"f");
  EXPECT_THAT(launcher.outside_runs,
              ElementsAre("frumb4.exe", "frumb1.exe", "frumb2.exe", "frumb3.exe"));
  EXPECT_TRUE(Shows("LEAME (L)"));
}

TEST_F(MainMenu, ThePagerWaitsAfterEveryPage) {
  // The 24 empty lines fill the first page, so the next line opens the second. The literal is
  // split because "\xA4a" would be read as one longer escape.
  disk.Put("CONSEJOS", Bytes(24, '\n') +
                           "\tSe\xA4"
                           "al\r\n");
  Type(u"c ");
  EXPECT_EQ(Row(1), "        Señal");
  // The space ends the wait after the last page, and ESC leaves the second reading early.
  Type(u" c\033l");  // There is no leame here.
  EXPECT_TRUE(Shows("LEAME (L)"));
}

}  // namespace
}  // namespace krt
