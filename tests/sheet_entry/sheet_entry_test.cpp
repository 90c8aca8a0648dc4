/*
 * Plays the program that enters a contest from a paper sheet, and compares its log with what the
 * live loggers write. The fixture launches it, answers the questions up to the first entry line,
 * and leaves the rest to typed keys; results are read from the screen, the buzzer and the log on
 * disk. In the log lines * marks the first contact with a province, # with a country and X with a
 * prefix, while -D- is a repeat and ANU an annulled contact. Deleting, inserting or annulling a
 * contact can therefore change the marks of those after it.
 */
#include "sheet_entry/sheet_entry.h"

#include <gmock/gmock.h>

#include "keyer/cw_logger.h"
#include "phone/phone_logger.h"
#include "support/station_machine.h"

namespace krt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr const char* kLog = "TEST.FO";

class SheetEntry : public testing::Test, protected StationMachine {
 protected:
  // The space brings up the choice of kind and F takes phone. No contest is named yet, so the form
  // can still be changed.
  void ReachHeaderForm() {
    Launch(SheetEntryStartup);
    Type(u" F");
  }

  // The contest of that name and kind, which is in the file at `path`.
  void Open(TextView name = u"test", TextView kind_key = u"F", const char* path = kLog) {
    const bool exists = disk.Get(path).has_value();
    Launch(SheetEntryStartup);
    Type(Concat(u" ", kind_key, u"\r", name, exists ? u"\r\r" : u"\r"));
    TakeTones();
  }

  void OpenWithThree() {
    Open();
    // The hour stays in the field after the first contact, so 02 and 03 are minutes and make 22:02
    // and 22:03.
    Type(u"2201LU1AA\r1\r02LU2HH\r2\r03LU3AB\r3\r");
  }
};

TEST_F(SheetEntry, ASheetScoresAsTheLiveContestAndContinuesIt) {
  SetTime(22h + 10min);
  Launch(PhoneLoggerStartup);
  Type(u"live\rLU1AA\r1\rCE3AA\r2\rLU1AA\r3\rKA1AA\r4\r");
  Press(Key::kAltX);
  const Bytes live = *disk.Get("LIVE.FO");

  Open();
  // The bare Enter takes over 22:10 from the contact before, and the later 10 is only the minutes.
  // All three times thus equal that of the live clock, and the lines can be compared whole.
  Type(u"2210LU1AA\r1\r\rCE3AA\r2\r10LU1AA\r3\r");
  const auto all = Logged("LIVE.FO");
  EXPECT_EQ(Logged(kLog), std::vector(all.begin(), all.begin() + 3));
  // LU1AA and CE3AA give a point, a prefix and a country each, and only LU1AA a province. The
  // repeated LU1AA adds nothing.
  EXPECT_EQ(Log(kLog).SavedScore().totals,
            (Totals{.points = 2, .province_mults = 1, .prefix_mults = 2, .dxcc_mults = 2}));
  Type(u"\rKA1AA\r4\r");
  EXPECT_EQ(Logged(kLog).size(), 3U);  // Only listed countries can be typed from a sheet,

  disk.Put(kLog, live);
  Open();
  EXPECT_EQ(disk.Get(kLog), live);  // but one that is in the log stays.
}

// Each live logger and the sheet take turns at one log, and every turn keeps what the others wrote:
// the sheet's own annulment too.
TEST_F(SheetEntry, ALogContinuesInTheLiveLoggerOfItsKind) {
  struct Case {
    ProgramEntry live_logger;
    Duration live_time;
    TextView kind_key;
    const char* path;
    TextView sheet_time;
  };
  const Case cases[] = {
      {PhoneLoggerStartup, 22h + 10min, u"F", "BOTH.FO", u"2215"},
      {CwLoggerStartup, 20h + 10min, u"C", "BOTH.CW", u"2015"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Works one turn in the live logger and leaves it with Alt+X, then returns the lines as they
    // are on the disk.
    const auto work_live = [&](Duration time, TextView keys) {
      SetTime(time);
      Launch(c.live_logger);
      Wait(6s);
      Type(keys);
      Press(Key::kAltX);
      return Logged(c.path);
    };
    const auto live = work_live(c.live_time, u"both\rLU1AA\r1\rCE3AA\r2\r");
    ASSERT_EQ(live.size(), 2U);

    Open(u"both", c.kind_key, c.path);
    // A received number of 0000 annuls LU3AB. The contact stays in the log and keeps its place.
    Type(Concat(c.sheet_time, u"LU2HH\r3\r\rLU3AB\r0000\r"));
    Press(Key::kF9);
    const auto sheet = Logged(c.path);
    ASSERT_EQ(sheet.size(), 4U);
    EXPECT_EQ(std::vector(sheet.begin(), sheet.begin() + 2), live);
    EXPECT_THAT(sheet.back(), EndsWith("0000 ANU"));

    const auto both = work_live(c.live_time + 10min, u"both\r\rLU3AB\r5\r");
    ASSERT_EQ(both.size(), 5U);
    EXPECT_EQ(std::vector(both.begin(), both.begin() + 4), sheet);
    // LU3AB counts as new here and not as a repeat, because the one before it was annulled.
    EXPECT_THAT(both.back(), EndsWith(" 005 X"));
    // Five contacts less the annulled one make four points. The prefixes are LU1, CE3, LU2 and
    // LU3, and the countries those of LU and CE.
    EXPECT_EQ(Log(c.path).SavedScore().totals,
              (Totals{.points = 4, .province_mults = 2, .prefix_mults = 4, .dxcc_mults = 2}));
  }
}

TEST_F(SheetEntry, TimesMustFitTheContestAndTheSheet) {
  Open();
  // There is no earlier contact yet whose time a bare Enter could take over.
  Type(u"\r");
  EXPECT_TRUE(Shows("ERROR EN LA"));
  Type(u"2275");
  EXPECT_TRUE(Shows("HORA: 22:75"));
  Type(u"2460");
  EXPECT_TRUE(Buzzed());
  Type(u"2230LU1AA\r1\r");
  EXPECT_EQ(EntryLine(), "22__");

  // Behind the hour that stayed, 25 makes 22:25, which is before the 22:30 of the last contact.
  // 23:10 is past the end of the contest, while 23:00 is still accepted below.
  Type(u"25");
  EXPECT_TRUE(Shows("HORA: 22:25"));
  Type(u"\0332310");
  EXPECT_TRUE(Shows("HORA: 23:10"));
  Press(Key::kDown);
  Type(u"2300LU2BB\r2\r");
  EXPECT_THAT(Logged(kLog),
              ElementsAre("22:30 LU1AA 59 001 59 001 *#X", "23:00 LU2BB 59 002 59 002 X"));
}

TEST_F(SheetEntry, AStoredTimeStaysUntilANewOneIsAccepted) {
  OpenWithThree();
  // Up opens the last contact and six steps to the left lead back into its time.
  const auto open_time_of_last = [&] {
    Press(Key::kUp);
    Press(Key::kLeft, 6);
  };
  open_time_of_last();
  EXPECT_EQ(EntryLine(), "2203_");
  // The four digits are all there, so a fifth is refused.
  Type(u"5");
  EXPECT_TRUE(Buzzed());
  // Escape clears the field and 22:99 is no time. Leaving with End must then bring back the stored
  // 22:03.
  Type(u"\0332299");
  Press(Key::kEnd);
  EXPECT_THAT(Logged(kLog).back(), StartsWith("22:03"));

  open_time_of_last();
  Press(Key::kLeft);
  Type(u"00\r\r");
  // A contact that is already logged may get a time before that of the one above it: 22:00 stands
  // after 22:02, and the order stays.
  EXPECT_EQ(Logged(kLog).back(), "22:00 LU3AB 59 003 59 003 X");
}

TEST_F(SheetEntry, ReportsAreReachedWithFunctionKeysAndCanGrow) {
  Open();
  Type(u"2201LU1AA\r");
  EXPECT_EQ(EntryLine(), "22:01 LU1AA»     59   001 59  _");  // The echo is marked as if cut.
  // A space does not lead from the number to the reports here. F3 opens the sent one and F4 the
  // received one.
  Type(u"1 ");
  EXPECT_TRUE(Buzzed());
  Press(Key::kF3);
  Type(u"579");
  Press(Key::kF4);
  Type(u"\b4\r\r");
  // The new reports replace the 59 and need not be as long: one has three digits, the other a
  // single one.
  EXPECT_THAT(Logged(kLog), ElementsAre("22:01 LU1AA 579 001 4 001 *#X"));
}

TEST_F(SheetEntry, DeletionInsertionAndAnnulmentRenumberAndRescore) {
  OpenWithThree();
  Press(Key::kHome);
  Press(Key::kAltB);
  // Only SI in capitals confirms, so all three contacts are still there.
  Type(u"si\r");
  EXPECT_EQ(Logged(kLog).size(), 3U);
  Press(Key::kHome);
  Press(Key::kAltB);
  Type(u"SI\r");
  // The sent numbers close up to 001 and 002, while the received 002 and 003 belong to the other
  // stations and stay. LU3AB gains its * because LU1AA, which had the same province, is gone.
  EXPECT_THAT(Logged(kLog),
              ElementsAre("22:02 LU2HH 59 001 59 002 *#X", "22:03 LU3AB 59 002 59 003 *X"));

  Press(Key::kUp);
  Press(Key::kAltI);
  // The second Enter takes 22:02 from the contact above the insertion. The LU3AB that was there
  // before becomes 003 and a repeat.
  Type(u"SI\r\rLU3AB\r9\r");
  EXPECT_THAT(Logged(kLog),
              ElementsAre("22:02 LU2HH 59 001 59 002 *#X", "22:02 LU3AB 59 002 59 009 *X",
                          "22:03 LU3AB 59 003 59 003 -D-"));

  Press(Key::kUp, 2);
  Type(u"\r\b0000\r");
  // Annulling the inserted contact makes the later LU3AB the first valid one, so it has its marks
  // back.
  EXPECT_THAT(Logged(kLog), ElementsAre(EndsWith("*#X"), EndsWith("0000 ANU"), EndsWith("*X")));
  const ContestLog log = Log(kLog);
  // An annulled contact still counts as a contact, though it gives no points.
  EXPECT_EQ(log.QsoCount(), 3);
  EXPECT_EQ(log.SavedScore().totals,
            (Totals{.points = 2, .province_mults = 2, .prefix_mults = 2, .dxcc_mults = 1}));
}

TEST_F(SheetEntry, AnAbandonedInsertionLeavesNoTrace) {
  OpenWithThree();
  const auto before = Logged(kLog);
  Press(Key::kHome);
  Press(Key::kAltI);
  Type(u"SI\r2200CX1");
  Press(Key::kAltB);  // Deletes the insertion, not the contact behind it.
  Type(u"SI\r");
  Press(Key::kHome);
  Press(Key::kAltI);
  Type(u"SI\r");
  // Leaves with the second insertion still open, which must not reach the log either.
  Press(Key::kF9);
  EXPECT_EQ(successor(), Program::kMenu);
  EXPECT_EQ(Logged(kLog), before);
}

TEST_F(SheetEntry, DeletingTheOnlyContactLeavesAnEmptyLog) {
  Open();
  Type(u"2201LU1AA\r1\r");
  Press(Key::kUp);
  Press(Key::kAltB);
  Type(u"SI\r");
  EXPECT_EQ(Log(kLog).QsoCount(), 0);
  // The first contact stood behind 49 records of 47 bytes, at offset 2303. Its place has to be
  // zeroed, or the deleted contact could still be read there.
  EXPECT_EQ(disk.Get(kLog)->substr(49 * 47, 47), Bytes(47, '\0'));
}

TEST_F(SheetEntry, TheSheetHolds250) {
  disk.Put(kLog, MakeLog(MakeContacts(ManyCallsigns(249), u"22:01")));
  Open();
  // CX1AA becomes number 250, at the 22:01 taken over from the contact before. CX2BB would be
  // number 251 and is refused, as is an insertion below.
  Type(u"\rCX1AA\r1\r\rCX2BB\r");
  EXPECT_TRUE(Buzzed());
  Press(Key::kUp);
  Press(Key::kAltI);
  EXPECT_TRUE(Buzzed());
  EXPECT_EQ(Logged(kLog).back(), "22:01 CX1AA 59 250 59 001 #X");

  // A log that is already too long is turned away whole: the program returns to the menu and
  // leaves the file as it was.
  const Bytes too_long = MakeLog(MakeContacts(ManyCallsigns(251), u"22:01"));
  disk.Put(kLog, too_long);
  Open();
  EXPECT_TRUE(Shows("Este ARCHIVO tiene 251 contactos y aquí entran 250"));
  Type(u"\r");
  EXPECT_EQ(successor(), Program::kMenu);
  EXPECT_EQ(disk.Get(kLog), too_long);
}

TEST_F(SheetEntry, AnOldModelLogIsLoadedAfterANotice) {
  // Here the count is a binary 12, low byte first, and the marker at offset 44 is in capitals.
  // Once the notice is confirmed, the log is stored in the current model with all its contacts.
  disk.Put(kLog,
           MakeLog(MakeContacts(ManyCallsigns(12))).replace(0, 2, {12, 0}).replace(44, 3, "KVT"));
  Open();
  EXPECT_TRUE(Shows("Hay datos incompletos en este ARCHIVO"));
  Type(u"\r");
  EXPECT_TRUE(Log(kLog).IsCurrentModel());
  EXPECT_EQ(Logged(kLog).size(), 12U);
}

TEST_F(SheetEntry, ALogCutShortIsSaidToBeSoOnceAndLosesNoContact) {
  struct Case {
    int claimed;
    int held;
    const char* marker;
    std::string last;
  };
  // The log has four whole contacts and then the first `held` bytes of a fifth. With 27 bytes most
  // of LU3FFQ is left, with 3 only the "22:" of its time. With none the fourth contact is the
  // last, even though the header claims 15.
  const Case cases[] = {
      {5, 27, "kvt", "22:15 LU3FFQ  005  105 *"},
      {5, 27, "   ", "22:15 LU3FFQ  005  105 *"},
      {5, 3, "kvt", "22:              X"},
      {15, 0, "kvt", "20:10 LU4DAA 599 004 599 104 *X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held << " bytes, marker \"" << c.marker << '"');
    disk.Put(kLog, ShortLog(c.claimed, c.held).replace(44, 3, c.marker));
    Open();
    EXPECT_EQ(Row(4), "      Hay datos incompletos en este ARCHIVO");
    Type(u"\r");
    EXPECT_FALSE(Shows("Hay datos incompletos"));
    Type(u"2230LU9ZZ\r9\r");
    const std::vector<std::string> logged = Logged(kLog);
    ASSERT_GE(logged.size(), 2U);
    // The new contact goes behind the damaged one, which must keep what was left of it.
    EXPECT_EQ(logged[logged.size() - 2], c.last);
    EXPECT_THAT(logged.back(), StartsWith("22:30 LU9ZZ"));
  }

  disk.Put(kLog, ShortLog(5, 3));
  Open();
  Type(u"\r");
  Press(Key::kUp);
  // The remains of the cut contact can be deleted like any other, which leaves the four whole
  // ones.
  Press(Key::kAltB);
  Type(u"SI\r");
  EXPECT_THAT(Logged(kLog), ElementsAre(StartsWith("20:10 LU1AAA"), StartsWith("20:10 LU2BAA"),
                                        StartsWith("20:10 LU3CAA"), StartsWith("20:10 LU4DAA")));
}

TEST_F(SheetEntry, TheIntroductionStaysUntilTheKindIsChosen) {
  Launch(SheetEntryStartup);
  Type(u" ");
  EXPECT_TRUE(Shows("si da ENTER toma la hora anterior..."));
  EXPECT_TRUE(Shows("F   ==> Fonia"));
  Type(u"F");
  EXPECT_FALSE(Shows("si da ENTER"));
  EXPECT_TRUE(Shows("<<< IMPORTANTE >>>"));
}

// The sheet's zone bonus is always 0: a phone contest stores that, a CW contest has none to store.
TEST_F(SheetEntry, TheZoneBonusItemStoresZeroInPhoneOnly) {
  struct Case {
    TextView kind_key;
    int stored;
    const char* shown;
    bool buzzes;
  };
  const Case cases[] = {{u"F", 0, " 0", false}, {u"C", 50, "0 ", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetStation(station_record::kZoneBonusPct, u" 50");
    // Stops at the form, since the fixture's Open would go on into the contest. Dropping the tones
    // before the 3 makes the buzzer check answer for that key alone.
    Launch(SheetEntryStartup);
    Type(Concat(u" ", c.kind_key));
    TakeTones();
    Type(u"3");
    EXPECT_EQ(Buzzed(), c.buzzes);
    EXPECT_EQ(TextAt({10, 38}, 2), c.shown);
    EXPECT_EQ(Station().Number(station_record::kZoneBonusPct), c.stored);
  }
}

TEST_F(SheetEntry, TheHeaderFormNamesTheStationOfTheSheet) {
  ReachHeaderForm();
  Wait(1min);
  Type(u"\033 F");  // Starts again, however old the launch stamp is by now.
  // The callsign that stands in the end is the second one, stored in capitals though typed in
  // small letters. In item 2 the x has no effect and 4 becomes the category.
  Type(u"1LU12AB\rlw2hh\r2x4\r");
  EXPECT_EQ(TextAt({11, 38}, 7), "Córdoba");
  Type(u"4test\r2201LW2HH\r");
  // The own callsign is now LW2HH, that of the sheet, and no longer the station's LU1ZZV.
  EXPECT_TRUE(Shows("es tu QRA"));
  Press(Key::kAltX);

  const ContestInfoRecord info = Log(kLog).Info().value();
  EXPECT_EQ(std::tuple(info.callsign, info.category, info.own_area), std::tuple(u"LW2HH", 4, 6));
  EXPECT_EQ(disk.Get(kLog)->substr(3 * 47 + 13, 25), Bytes(25, ' '));
  // The callsign of the sheet goes into its log only, while the category is stored in the station
  // as well.
  EXPECT_EQ(Station().Trimmed(station_record::kCallsign), u"LU1ZZV");
  EXPECT_EQ(Station().Number(station_record::kCategory), 4);
}

}  // namespace
}  // namespace krt
