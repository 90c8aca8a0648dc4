/*
 * Checks the logger's screen, its file and how it stands disk failures. The helpers bring the
 * program through calibration and the name chooser to a new log or one put on the simulated disk;
 * the tests then type contacts and compare the picture, the stored records and the tones. Contacts
 * are saved as they are entered or edited, while the header is written on leaving with Alt+X. The
 * file is made of 47-byte records, with the contacts from record 51 on, and several tests check it
 * byte by byte.
 */
#include <gmock/gmock.h>

#include "keyer/cw_logger.h"
#include "support/station_machine.h"

namespace krt {
namespace {

using namespace std::string_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr const char* kLog = "TEST.CW";

// The clock is set to 20:10 before each test. Continue gives its old contacts the time 20:01, so a
// test can tell an old time that was kept from a new one.
class Logging : public testing::Test, protected StationMachine {
 protected:
  Logging() { SetTime(20h + 10min); }

  void ReachChooser() {
    Launch(CwLoggerStartup);
    Wait(6s);
  }

  void OpenNew() {
    ReachChooser();
    Type(u"test\r");
    TakeTones();
  }

  // The file must be on the disk before the chooser opens. The first ENTER gives its name and the
  // second agrees to continue it.
  void ContinueFile(const Bytes& log) {
    disk.Put(kLog, log);
    ReachChooser();
    Type(u"test\r\r");
    TakeTones();
  }

  void Continue(const std::vector<Text>& callsigns) {
    ContinueFile(MakeLog(MakeContacts(callsigns, u"20:01")));
  }

  // Records count from 1, so record 51, the first contact, starts at byte 2350. The last record
  // may come back shorter than 47 bytes. The file must exist.
  Bytes Record(int number) const { return disk.Get(kLog)->substr((number - 1) * 47, 47); }
};

TEST_F(Logging, AContestGivesItsScreen) {
  OpenNew();
  // The second LU1GAA is a duplicate, which leaves 4 points. One province and three countries make
  // 4, the prefixes LU1, VK2 and K1 make 3, and 4 x 4 x 3 gives the 48 shown. The space after
  // LU1GB moves to the number as ENTER does.
  Type(u"lu1gaa\r45\rLU1GB 7\rVK2AA/PORTABLE\r1234\rK1AA\r1\rLU1GAA\r2\rLW");
  Wait(6s);
  EXPECT_EQ(Picture(),
            "╔══════════════════════════════════════════════════════════════════════════════╗\n"
            "║    Capital   ABC  ╔══════════════════════════════════════╗    Catamarca R    ║\n"
            "║    Bs.As     DE   ║   Puntos por QSO.........        4   ║    La Rioja  S    ║\n"
            "║    Sta. Fe   F    ║   Mult. DPA(*)+DXCC(#)...      1+3   ║    Jujuy     T    ║\n"
            "║  2 Chaco     GA-O ║   Mult. Prefijos (X).....        3   ║    La Pampa  U    ║\n"
            "║    Formosa   GP-Z ║   Total de Puntos........       48   ║    Dir Edivi V    ║\n"
            "║    Córdoba   H    ╠══════════════════════════════════════╣    Chubut    W    ║\n"
            "║    Misiones  I    ║                                      ║    Sta.Cruz  XA-O ║\n"
            "║    En. Ríos  J    ║                                      ║    T.del Fgo XP-Z ║\n"
            "║    Tucumán   K    ║                                      ║    Neuquen   Y    ║\n"
            "║    Corrien.  L    ║                                      ║    Antártida Z    ║\n"
            "║    Mendoza   M    ║                                      ║    Brasil    PP-Y ║\n"
            "║    S.del Est N    ║                                      ║    Chile     CE   ║\n"
            "║    Salta     O    ║                                      ║    Uruguay   CX   ║\n"
            "║    San Juan  P    ║                                      ║    Paraguay  ZP   ║\n"
            "║    San Luis  Q    ║                                      ║    Bolivia   CP   ║\n"
            "╠═══════════════════╣                                      ║    Perú      OA   ║\n"
            "║  * provincia      ║                                      ║    Ecuador   HC   ║\n"
            "║  # país           ║20:10 LU1GAA     599  001 599  045 *#X║    Colombia  HK   ║\n"
            "║  X prefijo        ║20:10 LU1GB      599  002 599  007 -1-║    Venezuela YV   ║\n"
            "║  ╔═══════════╗    ║20:10 VK2AA/POR» 599  003 599 1234 #X ║    I del Sur VP   ║\n"
            "║  ║  LU1ZZV   ║    ║20:10 K1AA       599  004 599  001 #X ║  1 Australia VK   ║\n"
            "╠══╩═══╦═══════╩══╗ ║20:10 LU1GAA     599  005 599  002 -D-║    Na.Zeland ZL   ║\n"
            "║ 0: 6 ║ 20:10:13 ║ ║LW_                   006             ║  1 Otros DXCC     ║\n"
            "╚══════╩══════════╩═╩══════════════════════════════════════╩═══════════════════╝\n");
  EXPECT_EQ(ColourAt({2, 6}), kDarkGrey.On(kWhite));
  EXPECT_EQ(ColourAt({5, 6}), kBrightWhite);
  EXPECT_EQ(ColourAt({24, 24}), kBlinkingYellow);
}

TEST_F(Logging, AContestGivesItsFile) {
  OpenNew();
  Type(u"LU1GAA\r45\rPY2AA\r7\r");
  const Bytes never_written(47, '\0');
  // Fifty records come before the two contacts. Only the totals and counts are kept up to date
  // with each contact; the header in record 2 stays zero until the log is left.
  EXPECT_EQ(disk.Get(kLog)->size(), 52U * 47);
  EXPECT_EQ(Record(1), " 2    2   1   2                        2    kvt");
  EXPECT_EQ(Record(2), never_written);
  EXPECT_EQ(Record(20), " 0    0   0   1                        0  0  0 ");
  EXPECT_EQ(Record(23), " 0    0   0   0                        1  0  0 ");
  EXPECT_EQ(Record(51), "20:10 045 001LU1GAA                   599599*#X");
  EXPECT_EQ(Record(52), "20:10 007 002PY2AA                    599599#X ");

  Press(Key::kAltX);
  EXPECT_EQ(successor(), Program::kMenu);
  EXPECT_EQ(Row(15), "              Juan, ya VAAAA !!!!");
  // The s suffix is needed here: the record starts with two zero bytes, where a plain literal
  // would end.
  EXPECT_EQ(Record(2), "\0\0    1   25 LU1ZZV                    2    KVT"s);
  EXPECT_EQ(Record(3), " \xAF\xAF Z.V.RT K.Juan Perez                Negro \xAE\xAE");
  EXPECT_EQ(Record(6), " \xAF\xAF Z.V.RT K.Ant\xA0rtida                 Negro \xAE\xAE");
  for (const int filler : {7, 19, 28, 49}) {
    EXPECT_EQ(Record(filler), " \xAF\xAF Z.V.RT K. ==>> Nublavia - Rio      Negro \xAE\xAE");
  }
  EXPECT_EQ(Record(50), never_written);
}

TEST_F(Logging, AContestLeftWithoutContactsGetsItsHeaderButNoCounts) {
  OpenNew();
  Press(Key::kAltX);
  // With no contact to store in record 51, the file ends at the filler in record 49.
  EXPECT_EQ(disk.Get(kLog)->size(), 49U * 47);
  EXPECT_EQ(Record(1), " 0    0   0   0                        0    kvt");
  EXPECT_EQ(Record(2), "\0\0    1   25 LU1ZZV                    0    KVT"s);
  for (const int filler : {7, 19, 28, 49}) EXPECT_THAT(Record(filler), EndsWith("Negro \xAE\xAE"));
  for (int counts = 20; counts <= 27; ++counts) EXPECT_EQ(Record(counts), Bytes(47, '\0'));
}

// Only the radio club's copy takes a bonus outside 0 to 100 for none.
TEST_F(Logging, TheZoneBonusIsSavedAsTheNearestWholeNumber) {
  // The bonus takes two bytes, the low one first: 12.6 becomes 13, 150 is 96 00, and -3 is FD FF
  // in two's complement. 40000 does not fit a signed 16-bit number and is saved as 0, as is text
  // that is no number.
  const std::pair<const char16_t*, std::string> cases[] = {
      {u"12.6", "\x0D\x00"s}, {u" 12.4", "\x0C\x00"s}, {u"150", "\x96\x00"s},
      {u"-3", "\xFD\xFF"s},   {u"40000", "\x00\x00"s}, {u"x", "\x00\x00"s},
  };
  for (const auto& [stored, bytes] : cases) {
    SetStation(station_record::kZoneBonusPct, stored);
    disk.Erase(kLog);
    OpenNew();
    Press(Key::kAltX);
    EXPECT_EQ(Record(2).substr(0, 5), bytes + "   ") << ToUtf8(stored);
  }
}

TEST_F(Logging, BytesThatTheLoggerDoesNotOwnAreKept) {
  // One contact fills record 51, the x's fill record 52 and the trailer starts record 53. The new
  // contact may overwrite the x's, but nothing behind them.
  Bytes log = MakeLog(MakeContacts({u"LU1AA"})) + Bytes(47, 'x') + "trailer";
  // Bytes 41 to 43 of the first record lie between the totals and the closing kvt, and must
  // survive each rewrite of the totals.
  log.replace(41, 3, "abc");
  log.replace(49 * 47, 5, "fifty");
  ContinueFile(log);
  Type(u"LU2BB\r2\r");
  Press(Key::kAltX);
  EXPECT_THAT(Record(1), EndsWith("abckvt"));
  EXPECT_EQ(Record(50).substr(0, 5), "fifty");
  EXPECT_EQ(Record(53), "trailer");
}

TEST_F(Logging, ALogCutShortKeepsItsLastContactWhenContinued) {
  // The fifth contact lacks its end. The new one must become the sixth, neither replacing the
  // short one nor running into it.
  ContinueFile(ShortLog(5, 27));
  Type(u"LU9ZZ\r9\r");
  EXPECT_THAT(Logged(kLog), ElementsAre(StartsWith("20:10 LU1AAA"), StartsWith("20:10 LU2BAA"),
                                        StartsWith("20:10 LU3CAA"), StartsWith("20:10 LU4DAA"),
                                        "22:15 LU3FFQ  005  105 *", StartsWith("20:10 LU9ZZ")));
}

TEST_F(Logging, TheCallFieldOverwritesAndRefuses) {
  OpenNew();
  Type(u"LU1ABC%");
  EXPECT_TRUE(Buzzed());
  // Four steps back from the end of LU1ABC reach the 1, which the 2 replaces instead of pushing it
  // along.
  Press(Key::kLeft, 4);
  Type(u"2");
  EXPECT_EQ(EntryLine(), "LU2ABC                001");
  EXPECT_EQ(ColourAt({24, 25}), kBlinkingCyan);
  // Backspace removes the 2 and closes the gap, but the marked column stays 25, now on the B.
  Type(u"\b");
  EXPECT_EQ(EntryLine(), "LUABC                 001");
  EXPECT_EQ(ColourAt({24, 25}), kBlinkingCyan);
  EXPECT_FALSE(Buzzed());

  // The field holds 21 characters, so just the last of the 22 gives an error tone.
  Type(u"\033" + Repeat(u'A', 22));
  EXPECT_EQ(EntryLine(), "AAAAAAAAAAAAAAAAAAAAA 001");
  EXPECT_THAT(TakeTones(), ElementsAre(kErrorTone));
}

TEST_F(Logging, TheSpaceBarGoesRoundTheFields) {
  OpenNew();
  // The space bar leads from the callsign to the received number, then to the two reports. The
  // number takes four digits and refuses the 5, 33 overwrites the start of 599, and the full 579
  // returns the cursor to the callsign.
  Type(u"LU1AA 12345 33 579");
  EXPECT_EQ(EntryLine(), "LU1AA_                001 339 1234");
  Type(u"\r");
  Type(u"LU2BB\r5\t4\033");  // ESC drops the report and does not commit.
  Press(Key::kF3);
  Type(u"4\033\t5A9");
  EXPECT_TRUE(Buzzed());
  EXPECT_EQ(Logged(kLog).size(), 1U);
  Type(u"\r");
  EXPECT_THAT(Logged(kLog),
              ElementsAre("20:10 LU1AA 579 001 3391234 *#X", "20:10 LU2BB 5A9 002 599 005 X"));
}

TEST_F(Logging, EscapeStepsBackAndForgetsTheAbandonedStation) {
  Continue({u"LU1AA"});
  Type(u"LU2BB\r12\033\033");
  EXPECT_EQ(EntryLine(), "LU2BB_                002");

  // The 34 and the 111 belong to LU2BB. When LU3CC replaces it, the number must be empty and the
  // report 599 again.
  Type(u"\r34 111");
  Press(Key::kLeft, 3);
  Type(u"\033LU3CC\r");
  EXPECT_EQ(EntryLine(), "LU3CC            599  002 599 _");

  // For a station already in the log, the panel shows the number it gave, 101, and the contact's
  // own, 001.
  Type(u"\033\033LU1AA\r9");
  EXPECT_EQ(TextAt({18, 4}, 11), "LU1AA=> 101");
  EXPECT_EQ(TextAt({19, 3}, 14), " QSO  Nro. 001");
  Type(u"\033");
  EXPECT_EQ(EntryLine(), "_                     002");
  EXPECT_EQ(Logged(kLog).size(), 1U);
}

TEST_F(Logging, TheOwnCallsignAndOneWithoutAnAreaAreRefused) {
  OpenNew();
  Type(u"LU1ZZV\r");
  EXPECT_TRUE(Shows(" es tu QRA!!"));
  EXPECT_EQ(EntryLine(), "_                     001");

  Type(u"LU1G\r");
  EXPECT_TRUE(Shows("G que mas ?"));
  // Going on to the number does not get round the check: LU1G returns to the entry line and
  // nothing is stored.
  Type(u"\r1\r");
  EXPECT_EQ(EntryLine(), "LU1G_                 001");
  EXPECT_THAT(Logged(kLog), IsEmpty());

  // With no callsign of its own to compare with, the logger takes LU1ZZV like any other station.
  SetStation(station_record::kCallsign, u"");
  ContinueFile(Bytes());
  Type(u"LU1ZZV\r1\r");
  EXPECT_EQ(Logged(kLog).size(), 1U);
}

TEST_F(Logging, ACommittedEditKeepsItsTimeAndRescoresTheLog) {
  Continue({u"LU1AA", u"LU2HH", u"LU3AB"});
  Press(Key::kUp, 2);
  EXPECT_EQ(ContactRow(23), "20:01 LU1AA      599  001 599  101 *#X");
  // LU2HH becomes LU3AB. The third contact, unchanged itself, is now the duplicate, and Córdoba
  // loses its count, so marks and totals must be worked out again for the whole log.
  Type(u"\b\b\b3AB");
  Press(Key::kDown);
  EXPECT_THAT(Logged(kLog),
              ElementsAre("20:01 LU1AA 599 001 599 101 *#X", "20:01 LU3AB 599 002 599 102 X",
                          "20:01 LU3AB 599 003 599 103 -D-"));
  EXPECT_EQ(EntryLine(), "_                     004");
  EXPECT_EQ(TextAt({7, 3}, 10), "   Córdoba");
  EXPECT_EQ(ColourAt({7, 6}), kDarkGrey.On(kWhite));
}

TEST_F(Logging, AnEarlierNumberComesBackAsItsValueUnlessItIsWorthNothing) {
  struct Case {
    TextView stored;
    std::string shown;
    int underscore_column;
  };
  // Leading blanks and zeros go when the number is worth something; 000 is kept as stored, blank
  // included. The field starts in column 52, so the cursor after 7 is in column 53.
  const Case cases[] = {{u" 007", "7_", 53}, {u"0012", "12_", 54}, {u" 000", " 000_", 56}};
  for (const Case& c : cases) {
    auto contacts = MakeContacts({u"LU1AA"});
    contacts[0].received_number = c.stored;
    ContinueFile(MakeLog(contacts));
    Press(Key::kUp);
    Type(u" ");
    EXPECT_EQ(EntryLine(), "LU1AA            599  001 599 " + c.shown) << ToUtf8(c.stored);
    EXPECT_EQ(ColourAt({24, c.underscore_column}), kBlinkingYellow);
  }
}

TEST_F(Logging, AnEditThatIsNotCommittedIsDropped) {
  Continue({u"LU1AA", u"LU2HH"});
  const auto before = Logged(kLog);
  // LW is a new contact not yet finished. It must still be there after the visit to the first
  // contact, while the X typed there is dropped.
  Type(u"LW");
  Press(Key::kHome);
  Type(u"\033");
  EXPECT_TRUE(Buzzed());
  Type(u"X");
  Press(Key::kEnd);
  EXPECT_EQ(EntryLine(), "LW_                   003");

  Press(Key::kUp);
  Type(u"\r");  // A rescore, with nothing changed.
  Press(Key::kUp);
  Type(u"Y");
  Press(Key::kAltX);
  EXPECT_EQ(Logged(kLog), before);
}

TEST_F(Logging, AnAnnulledContactStaysSoUntilItGetsARealNumber) {
  auto contacts = MakeContacts({u"LU1AA"});
  contacts[0].received_number = kAnnullingNumber;
  contacts[0].marks = kAnnulledMark;
  ContinueFile(MakeLog(contacts));
  Press(Key::kUp);
  // Two ENTERs commit the annulled contact unchanged. It counts for nothing, so the second LU1AA
  // is no duplicate and earns all the marks.
  Type(u"\r\rLU1AA\r2\r");
  EXPECT_THAT(Logged(kLog), ElementsAre(EndsWith("0000 ANU"), EndsWith("*#X")));

  Press(Key::kHome);
  // Once the first contact has a real number it counts again, and the later one turns into the
  // duplicate.
  Type(u"\r\0331\r");
  EXPECT_THAT(Logged(kLog), ElementsAre(EndsWith("001 *#X"), EndsWith("-D-")));
}

TEST_F(Logging, TheClockCountsTenMinutesAndAnnouncesTheEnd) {
  SetTime(20h + 46min);
  OpenNew();
  Type(u"LU1AA\r1\r");
  Wait(59s + 600ms);
  EXPECT_EQ(TextAt({24, 2}, 5), " 1: 0");
  Wait(9min);
  EXPECT_EQ(TextAt({24, 2}, 5), " 9:59");
  TakeTones();
  Wait(1min);
  // The tones before were taken already, so this minute holds a single one: the end of the ten
  // minutes is announced once and not repeated.
  EXPECT_THAT(TakeTones(), ElementsAre(Tone{50, 1}));
  EXPECT_EQ(ColourAt({3, 6}), kBlack.Blinking().On(kWhite));
  EXPECT_EQ(ColourAt({2, 6}), kBrightWhite);

  SetTime(21h);
  Wait(2s);
  EXPECT_TRUE(Shows(" HORARIO ???? "));
  Type(u"LU2");
  EXPECT_FALSE(Shows(" HORARIO ???? "));
  Wait(5s);
  EXPECT_THAT(TakeTones(), ElementsAre(Tone{5000, 5}, Tone{5000, 5}));
}

TEST_F(Logging, AFullLogRefusesMoreButCanBeEdited) {
  // CX1AA is the 240th contact and still fits; CX2BB would be the 241st. Editing the last one adds
  // no record and so remains possible.
  Continue(ManyCallsigns(239));
  Type(u"CX1AA\r1\rCX2BB\r");
  EXPECT_TRUE(Buzzed());
  EXPECT_TRUE(Shows("LOG COMPLETO"));
  Press(Key::kUp);
  Type(u"A\r");
  EXPECT_EQ(Logged(kLog).size(), 240U);
  EXPECT_EQ(Logged(kLog).back(), "20:10 CX1AAA 599 240 599 001 #X");
}

TEST_F(Logging, ASaveCutOffAtAnyStepLeavesTheOldLogOrTheNew) {
  // What is on the disk after a power cut, when only so many steps of the save were made.
  const auto save = [&](Key move, TextView keys, int steps, MemoryDisk::UnsyncedNames names) {
    // Each run starts with a working disk and the same log, so that its result depends on the
    // number of steps alone.
    disk.StopFailing();
    SetTime(20h + 10min);
    Continue({u"LU1AA", u"LU2HH"});
    // The cursor moves before the steps are counted, so that they belong to the save that the keys
    // bring about.
    Press(move);
    disk.FailAfter(steps, MemoryDisk::Failing::kFromThenOn);
    Type(keys);
    // The notice must appear exactly when a step failed, neither missing nor shown for a save that
    // went through.
    EXPECT_EQ(Shows("NO SE GRABO"), disk.has_failed());
    disk.CutPower(names);
    return *disk.Get(kLog);
  };
  for (const auto names : {MemoryDisk::UnsyncedNames::kLost, MemoryDisk::UnsyncedNames::kKept}) {
    // The first case adds a contact at the end, the second edits the last one, so both kinds of
    // save are cut off.
    for (const auto& [move, keys] : {std::pair(Key::kEnd, u"CX1AA\r1\r"), {Key::kUp, u"X\r"}}) {
      const Bytes new_log = save(move, keys, 100, names);
      // This run must come last before the loop: it fails at once, and the loop starts only
      // because has_failed tells of the latest run. The loop ends with the first number of steps
      // that is enough for the whole save.
      const Bytes old_log = save(move, keys, 0, names);
      EXPECT_NE(old_log, new_log);
      for (int steps = 1; disk.has_failed(); ++steps) {
        EXPECT_THAT(save(move, keys, steps, names), AnyOf(old_log, new_log));
      }
    }
  }
}

TEST_F(Logging, TheScreenConfirmsNothingBeforeItIsOnTheDisk) {
  OpenNew();
  // The row is looked at before each disk operation, thus while the save is still under way, when
  // the contact may not yet stand among the logged ones.
  disk.before_operation = [&](std::string_view, const Path&) {
    EXPECT_THAT(ContactRow(23), IsEmpty());
  };
  Type(u"LU1AA\r1\r");
  EXPECT_THAT(ContactRow(23), Not(IsEmpty()));
  disk.StopFailing();
}

TEST_F(Logging, ContactsThatCouldNotBeSavedGoWithTheNextSave) {
  OpenNew();
  disk.FailAfter(0, MemoryDisk::Failing::kFromThenOn);
  // Both saves fail, but the contacts stay in memory, and the third contact's save writes all
  // three.
  Type(u"LU1AA\r1\rLU2BB\r2\r");
  EXPECT_TRUE(Shows("ERROR = 61"));
  EXPECT_TRUE(Buzzed());
  Press(Key::kAltX);
  EXPECT_FALSE(successor());

  disk.StopFailing();
  Type(u"LU3CC\r3\r");
  EXPECT_EQ(Logged(kLog).size(), 3U);

  disk.MakeReadOnly(kLog);
  // The first Alt+X tells of the failure and stays; a second one leaves even so.
  Press(Key::kAltX);
  EXPECT_TRUE(Shows("ERROR = 70"));
  Press(Key::kAltX);
  EXPECT_EQ(successor(), Program::kMenu);
}

TEST_F(Logging, TheChooserChecksNamesAndAsksTheDisk) {
  SetTime(12h);
  ReachChooser();
  // The file appears after the chooser has read the folder. The name must be looked up on the disk
  // itself, and test must find test.cw whatever the case of its letters.
  disk.Put("test.cw", MakeLog(MakeContacts({u"LU1AA"})));  // Not in the list.
  EXPECT_TRUE(Shows("VERIFIQUE LA HORA !!!!"));
  EXPECT_TRUE(Shows("My Dear Juan"));
  Type(u"A/B\r");
  EXPECT_TRUE(Shows("verifique !!!"));
  TakeTones();
  // Nine characters are one more than a DOS file name may have before its extension.
  Type(u"NINECHARS\r");
  EXPECT_TRUE(Buzzed());

  Type(u" test \r");
  EXPECT_TRUE(Shows("TEST EXISTENTE,  =>> continua: <N> o <ENTER>"));
  // After the refusal the chooser asks for a name again; the same name and ENTER then continue the
  // file.
  Type(u"n\rtest\r\rLU2BB\r2\r");
  EXPECT_EQ(Logged("test.cw").size(), 2U);
}

TEST_F(Logging, ALogThatMustNotBeChangedIsRefusedUntouched) {
  const Bytes good = MakeLog(MakeContacts({u"LU1AA"}));
  // Each log has one reason to be refused: a mark at the start of record 7, KVT in capitals where
  // a usable log has kvt, one contact above 240, and a disk error. The literal after AE is split
  // because the A of ARCHIVO would be read as one more hex digit.
  const std::pair<Bytes, const char*> cases[] = {
      {Bytes(good).replace(6 * 47, 9,
                           "\xAE"
                           "ARCHIVO "),
       "Archivo PROCESADO por el Radio Club"},
      {Bytes(good).replace(44, 3, "KVT"), "Este archivo es modelo 1988"},
      {MakeLog(MakeContacts(ManyCallsigns(241))), "241 contactos"},
      {good, "No se puede abrir"},
  };
  for (const auto& [log, notice] : cases) {
    // Only the unaltered log gets the disk error, as nothing in its bytes would have it refused.
    disk.before_operation = [unreadable = log == good](std::string_view, const Path& path) {
      if (unreadable && path == kLog) throw Fault(FaultCode::kDiskError, path);
    };
    ContinueFile(log);
    EXPECT_TRUE(Shows(notice)) << Picture();
    Type(u"\r");
    EXPECT_EQ(successor(), Program::kMenu);
    EXPECT_EQ(disk.Get(kLog), log);
  }
}

}  // namespace
}  // namespace krt
