/*
 * Checks the help pages, their printout and the notes editor. The HelpText tests read the page
 * table directly, while the HelpMemo tests launch a program on a simulated machine, type keys, let
 * time pass and compare the screen, the paper and the station's records. The two groups are tied
 * by numbers: items are counted through all the pages, and the printout's line feeds are reckoned
 * from the table's 192 lines.
 */
#include <gmock/gmock.h>

#include "contest/callsign_check.h"
#include "help_memo/help_text.h"
#include "help_memo/help_viewer.h"
#include "help_memo/memo_editor.h"
#include "station/memo_entry.h"
#include "support/station_machine.h"

namespace krt {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class HelpMemo : public testing::Test, protected StationMachine {};

TEST(HelpText, EveryLineFitsItsFrame) {
  int lines = 0;
  for (const HelpPage& page : HelpPageTable()) {
    EXPECT_LE(page.Outline().bottom, 20);
    for (const TextView line : page.lines) {
      // The strict comparison leaves at least one free column before the right edge of the frame:
      // a line that starts at left + 1 must end short of right - 1.
      EXPECT_LT(page.left + 1 + Length(line), page.right) << ToUtf8(line);
      EXPECT_EQ(Decode(Encode(line)), line);
      ++lines;
    }
  }
  // These totals guard the item numbers of the next test and the line count of the printout. A
  // line added or taken out shifts both.
  EXPECT_EQ(HelpPageTable().size(), 28U);
  EXPECT_EQ(lines, 192);
}

// Our own lines among the fixed ones: each run keeps the count and the width of what it replaced.
TEST(HelpText, OurOwnLinesKeepTheirPlaces) {
  // All pages are joined into one list, so that an item number runs on from page to page. Items
  // count from 1, hence the item - 1 below.
  std::vector<TextView> items;
  for (const HelpPage& page : HelpPageTable())
    items.insert(items.end(), page.lines.begin(), page.lines.end());
  struct Run {
    int first;
    int count;
    int width;
  };
  // Run{11, 4, 52}, for instance, covers items 11 to 14, each of which must be 52 characters wide.
  for (const Run run : {Run{11, 4, 52}, Run{15, 9, 20}, Run{33, 1, 48}, Run{123, 10, 56},
                        Run{150, 7, 40}, Run{158, 1, 44}, Run{189, 1, 49}}) {
    for (int item = run.first; item < run.first + run.count; ++item)
      EXPECT_EQ(Length(items.at(item - 1)), run.width) << "item " << item;
  }
  // The examples of good callsigns are taken as such.
  for (const int item : {158, 189}) {
    const TextView line = items.at(item - 1);
    // The callsign is what follows the line's last space. Without a space, rfind's npos becomes -1
    // as an int, and the whole line would be checked.
    const CallsignVerdict verdict =
        CallsignCheck(After(line, static_cast<int>(line.rfind(u' ')) + 1), kLoggerCallsignRules);
    EXPECT_NE(verdict.area, kNoArea) << "item " << item;
    EXPECT_EQ(verdict.warning_text, u"") << "item " << item;
  }
}

TEST_F(HelpMemo, KeysTurnThePagesAlsoWhileOneSlidesIn) {
  Launch(HelpStartup);
  Press(Key::kUp);
  Type(u"\r");
  Wait(2s);
  EXPECT_EQ(TextAt({11, 11}, 17), "No somos expertos");
  Press(Key::kEnd);
  Wait(2s);
  EXPECT_TRUE(Shows("la forma correcta es la señal COMPLETA"));
  Type(u"x");
  EXPECT_TRUE(Buzzed());

  Press(Key::kDown, 7);
  EXPECT_TRUE(Shows("Imprimimos TODO"));
  // ESC after i must leave the page as it was, without a byte having gone to the paper.
  Type(u"i\033");
  EXPECT_TRUE(Shows("Imprimimos TODO"));
  EXPECT_TRUE(printer.paper.empty());
  Type(u"l\033\033");
  EXPECT_EQ(successor(), Program::kMenu);
}

// Sliding in, pages 2 and 3 would take some three seconds.
TEST_F(HelpMemo, KeysTypedAheadAreAllKeptAndCutTheSlidingShort) {
  Launch(HelpStartup);
  // All three keys wait before any time passes. Page 4 can be up after 1.5 seconds only if no key
  // was lost and each one ended the slide before it.
  for (int i = 0; i < 3; ++i) TypeAhead(Key::kDown);
  Wait(1500ms);
  EXPECT_TRUE(Shows("paso practicar CW !!"));
}

TEST_F(HelpMemo, ThePrintoutHasItsParagraphsAndSheetsDespiteAFault) {
  Launch(HelpStartup);
  // The expectations below make no allowance for this interruption. A line lost or printed twice
  // when the space bar resumes would upset the count of line feeds at the end.
  printer.fault_at = 1234;
  Type(u"\033i ");
  EXPECT_EQ(TextAt({15, 41}, 29), " dije:  PREPARE IMPRESORA !!!");
  Type(u" ");

  const Bytes& paper = printer.paper;
  const Bytes margin(14, ' ');
  const auto empty_lines = [](int count) { return Bytes(count, '\n'); };
  // The layout is compared without carriage returns, so that the expected text needs only line
  // feeds. The paper itself stays whole for the check of its last bytes.
  Bytes plain = paper;
  std::erase(plain, '\r');
  const Bytes title =
      margin + "Descripci\xA2n Programa Velmorante\n" + margin + Bytes(47, '=') + "\n";
  // A break has 13 line feeds: 2 empty lines, 1 after the name, 1 after the form feed, 4 more
  // empty lines, 2 in the title and 3 below it. The total at the end counts on this.
  const Bytes page_break =
      empty_lines(2) + Bytes(49, ' ') + "Zorvaldi\n\f\n" + empty_lines(4) + title + empty_lines(3);
  // The s suffix keeps the zero bytes in the printer's opening codes; a plain literal would end at
  // the first of them.
  EXPECT_THAT(plain, StartsWith("\033p\0\033CF\033t\1\0\n"s + empty_lines(6) + title +
                                empty_lines(4) + margin + "En primer"));
  for (const char* first :
       {"Su directorio", "CONTROL DE", "LA BARRA", "                 RECUERDE\n"}) {
    EXPECT_THAT(plain, HasSubstr(page_break + margin + first));
  }
  EXPECT_THAT(plain,
              HasSubstr("son: !!!\n" + page_break + empty_lines(2) + margin + "Con F1 y F2"));
  EXPECT_THAT(plain, HasSubstr("??????\n\n" + margin + "Desde el"));
  EXPECT_THAT(paper, EndsWith("73 y DX ......\r\n\f\r\n"));
  // The top, the lines, their separators, the five breaks and the end.
  EXPECT_EQ(std::count(paper.begin(), paper.end(), '\n'), 13 + 192 + 21 * 2 + 2 + 5 * 13 + 2 + 6);
}

TEST_F(HelpMemo, NotesAreCheckedBeforeTheyReplaceAnything) {
  Launch(MemoEditor);
  // ab is refused as a callsign, so the field is still waiting when lu1aa comes.
  Type(u"\rab\rlu1aa\rPedro\r");
  Press(Key::kUp);
  // The new callsign is taken, but a note of 21 characters is one too long for its record, and
  // Pedro stays.
  Type(u"\rLU2BB\r" + Repeat(u'x', 21) + u"\r\r");
  EXPECT_EQ(TextAt({6, 12}, 38), "LU2BB        Pedro                    ");
  Type(u"\rCX1AA\rnota\r");
  // The second note is emptied again by ENTER in both of its fields, and is then stored as dots,
  // 11 for the callsign and 20 for the text.
  Press(Key::kUp);
  Type(u"\r\r");
  // Read before the five seconds pass, so that a save that renewed the stamp would show a
  // different one.
  const auto stamp = Station().Integer(station_record::kLaunchStamp);
  Wait(5s);
  Type(u"\033");

  EXPECT_TRUE(Shows("un segundo, Juan ya estamos..."));
  EXPECT_EQ(Station().Trimmed(70), u"LU2BB");
  EXPECT_EQ(Station().Trimmed(90), u"Pedro");
  EXPECT_EQ(Station().Trimmed(71), Dots(11));
  EXPECT_EQ(Station().Trimmed(91), Dots(20));
  EXPECT_EQ(Station().Integer(station_record::kLaunchStamp), stamp);
}

// A second ESC tries again, and leaves even when that fails too; the file then holds all the old
// notes or all the new ones.
TEST_F(HelpMemo, AFailedSaveIsSaidAndCanBeTriedAgain) {
  for (const bool fails_again : {false, true}) {
    // Each pass takes the records as the last one left them: the second starts from LU1AA and
    // Pedro, which the first saved at its second try.
    const MemoEntry before{Station().Trimmed(70), Station().Trimmed(90)};
    const MemoEntry typed =
        fails_again ? MemoEntry{u"LU2BB", u"Ana"} : MemoEntry{u"LU1AA", u"Pedro"};
    Launch(MemoEditor);
    Type(Concat(u"\r", typed.memo_call, u"\r", typed.memo_note, u"\r"));
    // One disk step succeeds before the failure, so the save breaks off after it has begun.
    disk.FailAfter(1, fails_again ? MemoryDisk::Failing::kFromThenOn : MemoryDisk::Failing::kOnce);
    Type(u"\033");
    EXPECT_TRUE(Shows("NO SE GRABO"));
    EXPECT_FALSE(successor());
    Type(u"\033");
    EXPECT_EQ(successor(), Program::kMenu);
    disk.StopFailing();
    const MemoEntry& kept = fails_again ? before : typed;
    EXPECT_EQ(Station().Trimmed(70), kept.memo_call) << fails_again;
    EXPECT_EQ(Station().Trimmed(90), kept.memo_note) << fails_again;
  }
}

}  // namespace
}  // namespace krt
