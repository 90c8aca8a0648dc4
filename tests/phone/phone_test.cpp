/*
 * Plays the phone logger through a scripted station: a test sets station fields or the clock,
 * opens the contest TEST.FO, types keys, and then checks the screen, the buzzer and the log on
 * disk. The shared fixture starts the clock at 22:10 and builds a fresh log on every opening, so
 * one test can run two contests in turn. Station fields have to be set before the opening they are
 * meant for.
 */
#include <gmock/gmock.h>

#include "phone/phone_logger.h"
#include "support/station_machine.h"

namespace krt {
namespace {

using testing::ElementsAre;

class Phone : public testing::Test, protected StationMachine {
 protected:
  Phone() { SetTime(22h + 10min); }

  // A log that exists takes one more Enter after its name, hence the two spellings. The tones of
  // the start are dropped last, so that a later check hears only what the test itself caused.
  void Open(const std::vector<Text>& earlier = {}) {
    disk.Erase("TEST.FO");
    if (!earlier.empty()) disk.Put("TEST.FO", MakeLog(MakeContacts(earlier, u"22:01")));
    Launch(PhoneLoggerStartup);
    Type(earlier.empty() ? u"test\r" : u"test\r\r");
    TakeTones();
  }
};

TEST_F(Phone, HasItsOwnKeysReportsAndIdentity) {
  SetStation(station_record::kZoneBonusPct, u" 50");
  Open();
  Press(Key::kDown);
  Press(Key::kF1);
  Press(Key::kF2);
  Type(u"1DA");
  Press(Key::kRight);
  Type(u"7 57  45\r");
  EXPECT_FALSE(Buzzed());
  // The keys before 1DA supply the LW. 7, 57 and 45 are typed in the reverse of the order in which
  // the line shows them: 45, own number 001, 57, then 7 padded to 007.
  EXPECT_THAT(Logged("TEST.FO"), ElementsAre("22:10 LW1DA 45 001 57 007 *#X"));
  EXPECT_EQ(TextAt({6, 48}, 9), "        3");
  EXPECT_TRUE(port.writes.empty());

  for (const Key key : {KeyOf(u'?'), Key::kTab, Key::kF3}) {
    Press(key);
    EXPECT_TRUE(Buzzed());
  }
  Press(Key::kAltX);
  // Records are 47 bytes long, so this is the second one. It opens with the bonus of 50 that was
  // set before the contest was opened.
  EXPECT_EQ(disk.Get("TEST.FO")->substr(47, 47), " 50   1   25 LU1ZZV                   LU1   kvt");
}

TEST_F(Phone, ThePanelListsCommittedContactsByDigit) {
  std::vector<Text> earlier(16, u"LU3AA");
  earlier.emplace_back(u"LU0AA");
  Open(earlier);
  Press(Key::kF5);
  Type(u"LU1ABCD\r1\rK2AA\r2\rLU9G\r3\r\033");
  // The columns stand eight apart and a callsign is cut to six characters, so LU1ABCD shows as
  // LU1ABC.
  EXPECT_EQ(Row(2),
            "║    LU1ABC  K2AA    LU3AA                                                     ║");
  EXPECT_EQ(Row(4),
            "║                    LU3AA                                                     ║");
  EXPECT_EQ(Row(17),
            "╠═══════════════════╦══════════════════════════════════════╦═══════════════════╣");
  EXPECT_EQ(ContactRow(18), "");
  EXPECT_EQ(TextAt({19, 28}, 5), "LU3AA");

  Press(Key::kF5);
  EXPECT_EQ(Row(3),
            "║    Bs.As     DE   ║   Puntos por QSO.........        4   ║    La Rioja  S    ║");
  EXPECT_EQ(ContactRow(9), "22:01 LU3AA      599  005 599  105 -D-");  // The hidden ones too.
  // Eight rows below contact 5 stands contact 13, so the list has no gap where the panel was.
  EXPECT_EQ(Row(17),
            "╠═══════════════════╣22:01 LU3AA      599  013 599  113 -D-║    Perú      OA   ║");
}

TEST_F(Phone, TheNearEndClosesThePanelAndTheEndIsSilent) {
  // Four minutes are left until 23:00. The first wait ends at 22:57, with the panel gone, and the
  // second at 23:00, with the closing notice up.
  SetTime(22h + 56min);
  Open(std::vector<Text>(16, u"LU3AA"));
  Press(Key::kF5);
  Type(u"LU9");
  Wait(1min);
  EXPECT_EQ(TextAt({24, 22}, 4), "LU9_");  // What is being typed stays.
  EXPECT_TRUE(Shows("Total de Puntos"));
  EXPECT_EQ(ContactRow(9), "22:01 LU3AA      599  002 599  102 -D-");  // The hidden ones too.
  EXPECT_EQ(ColourAt({3, 6}), kBlack.Blinking().On(kWhite));
  // Tones up to 22:57 are dropped here, so the last check covers the final three minutes only.
  TakeTones();
  Wait(3min);
  EXPECT_TRUE(Shows(" HORARIO ???? "));
  EXPECT_THAT(TakeTones(), testing::IsEmpty());
}

TEST_F(Phone, TheFirstNoteShowsForNewContactsUnlessTheFirstEntryIsErased) {
  // Entry 1 is not filled in yet, and that alone keeps the match in entry 5 from showing. An
  // unrelated callsign in entry 1 is enough to change this below.
  SetStation(station_record::MemoCall(5), u"LU1AA");
  SetStation(station_record::MemoNote(5), u"Pedro, de Lanús");
  Open();
  Type(u"LU1AA\r");
  EXPECT_FALSE(Shows("Pedro"));

  SetStation(station_record::MemoCall(1), u"CX1AA");
  SetStation(station_record::MemoCall(9), u"LU1AA");
  SetStation(station_record::MemoNote(9), u"Pedro otra vez");
  Open();
  Type(u"LU1AA\r");
  // Entries 5 and 9 both match LU1AA, and the lower one wins.
  EXPECT_EQ(ContactRow(19), "       ║ Pedro, de Lanús      ║");
  Type(u"1\r");
  // Going back to a contact that is already logged and typing there does not bring the note up
  // again.
  Press(Key::kUp);
  Type(u" ");
  EXPECT_FALSE(Shows("Pedro"));
}

TEST_F(Phone, TheNoteOfTheOwnCallsignShowsBeforeItIsRefused) {
  SetStation(station_record::MemoCall(1), u"LU1ZZV");
  SetStation(station_record::MemoNote(1), u"yo mismo");
  Open();
  Type(u"LU1ZZV\r");
  EXPECT_EQ(ContactRow(19), "       ║ yo mismo             ║");
  EXPECT_EQ(TextAt({18, 4}, 8), "GIL !!!!");
  // The line is empty and still at 001, so the refused callsign used up no number.
  EXPECT_EQ(EntryLine(), "_                     001");
}

}  // namespace
}  // namespace krt
