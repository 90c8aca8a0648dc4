/*
 * Works the file manager of the main menu on a simulated disk: renaming, deleting one log or a
 * whole kind, and copying a log for the club. The tests type the keys, then compare the screen and
 * the files, often the whole disk against an earlier snapshot. Snapshots are taken after the
 * manager or the form is open, because opening may itself write files such as the list "archivow".
 * Most failure tests demand that an operation that does not finish leaves the disk as it was.
 */
#include <gmock/gmock.h>

#include "start/contest_header_form.h"
#include "start/main_menu.h"
#include "support/station_machine.h"

namespace krt {
namespace {

class FileManager : public testing::Test, protected StationMachine {
 protected:
  // The member log is declared last but is already built here, since members are initialised
  // before the constructor's body runs.
  FileManager() { disk.Put("TEST.CW", log); }

  void Open() {
    Start(MenuStartup);
    Type(u"6");
  }

  // The first CW contest, for drive A:.
  void ReachHeaderForm() {
    Open();
    Type(u"3 C\rA");
    // Forgets the tones made on the way, so that Buzzed speaks for the form alone.
    TakeTones();
  }

  const Bytes log = MakeLog(MakeContacts({u"LU1AA", u"CX2BB"}));
};

TEST_F(FileManager, RenamesButNeverOverAnotherLog) {
  disk.Put("zeta.cw", "other");
  Open();
  // A name with a slash is refused and the question stays open, so "Zeta" is typed into the same
  // field. It collides with zeta.cw although the case differs.
  Type(u"2C\rA/B\r");
  EXPECT_TRUE(Shows("verifique !!!"));
  Type(u"Zeta\r");
  EXPECT_TRUE(Shows("ERROR =  58"));
  EXPECT_EQ(disk.Get("zeta.cw"), "other");

  Type(u"  2C\rnuevo\r");
  EXPECT_EQ(TextAt({9, 7}, 8), " 1 NUEVO");
  EXPECT_EQ(disk.Get("NUEVO.CW"), log);
  // The list is rewritten after the renaming, with names in capitals, in order, one to a line.
  EXPECT_EQ(disk.Get("archivow"), "NUEVO.CW\r\nZETA.CW\r\n");
}

TEST_F(FileManager, DeletesOnlyOnSiAndCelebratesOnlyThen) {
  Open();
  // The answer in small letters does not count as consent.
  Type(u"5C\rsi\r");
  // Lets one disk operation through and fails the next, so the deletion breaks off after it has
  // begun.
  disk.FailAfter(1, MemoryDisk::Failing::kOnce, FaultCode::kDiskError);
  Type(u"5C\rSI\r ");
  EXPECT_FALSE(Shows("un borrado de lujo"));
  EXPECT_EQ(disk.Get("TEST.CW"), log);

  Type(u" 5C\rSI\r");
  EXPECT_TRUE(Shows("un borrado de lujo"));
  EXPECT_EQ(disk.Get("TEST.CW"), std::nullopt);
  EXPECT_EQ(disk.Get("archivow"), "");
}

TEST_F(FileManager, ALogThatIsGoneIsReportedNotCelebrated) {
  const std::pair<TextView, const char*> cases[] = {{u"5C\rSI\r", "un borrado de lujo"},
                                                    {u"6SI\rC", "lavandina"}};
  for (const auto& [keys, celebration] : cases) {
    Open();
    // Erased after the manager has opened, so the log is still offered when it is no longer there.
    disk.Erase("TEST.CW");
    Type(keys);
    EXPECT_TRUE(Shows("ERROR =  53")) << celebration;
    Type(u" ");
    EXPECT_FALSE(Shows(celebration));
    EXPECT_EQ(disk.Get("archivow"), "");
    disk.Put("TEST.CW", log);
  }
}

TEST_F(FileManager, DeletesAllLogsOfAKindAndNothingElse) {
  disk.Erase("TEST.CW");
  for (const char* name : {"TEST.FO", "my-notes.CW", "TEST.BKC", "dev/a/LU1ZZV.CW"})
    disk.Put(name, "keep");
  // This first opening writes what the manager writes by itself, so the snapshot already contains
  // it. The 60 logs come after it and must all be gone at the end, while my-notes.CW stays despite
  // its extension.
  Open();
  const auto others = disk.Everything();
  for (int n = 0; n < 60; ++n) disk.Put("n" + std::to_string(n) + ".cw", "");
  Open();
  Type(u"6SI\rC");
  EXPECT_TRUE(Shows("NO quedó ni un misero archivo"));
  EXPECT_EQ(disk.Everything(), others);
}

TEST_F(FileManager, TheClubGetsTwoCopiesOfTheStampedLog) {
  ReachHeaderForm();
  // The answer "x" is no category and is refused, so the 9 goes into the same question; 8 then
  // makes the copies.
  Type(u"1lu/cx1ab/h\r\rAna\r6x\r9\r8");
  EXPECT_TRUE(Shows("CX1AB.CW   y CX1AB.BKC"));

  Bytes stamped = log;
  // Records are 47 bytes long. This one, the second, holds the numbers in its first 13 bytes and
  // then the callsign; the operator's name is at byte 13 of the third, padded to ten.
  stamped.replace(47, 47, " 0    9   6  LU/CX1AB/H               00 00 kvt");
  stamped.replace(2 * 47 + 13, 10, "Ana       ");
  // The original is stamped as well, and the copies take their name from CX1AB, the callsign
  // without its prefix and ending.
  for (const char* path : {"TEST.CW", "dev/a/CX1AB.CW", "dev/a/CX1AB.BKC"})
    EXPECT_EQ(disk.Get(path), stamped) << path;
  EXPECT_EQ(Station().Number(station_record::kCategory), 9);
  // Of the form's answers the category is saved for the station, but the name and the callsign
  // belong to this log alone.
  EXPECT_EQ(Station().Trimmed(station_record::kOperatorName), u"Juan Perez");
  Type(u" ");
  EXPECT_EQ(TextAt({7, 62}, 6), "LU1ZZV");
}

TEST_F(FileManager, APhoneLogIsCopiedUnderItsOwnExtension) {
  ContestLog phone(log);
  phone.SetInfo({.zone_bonus_pct = 20, .category = 2, .own_area = 25, .callsign = u"LU1ZZV"},
                InfoForm::kWithPrefix);
  disk.Put("NOCHE.FO", phone.bytes());
  Open();
  Type(u"3 F\rA");
  EXPECT_EQ(TextAt({13, 41}, 2), "0 ");  // The number text of a phone log is no percentage.
  Type(u"8");
  EXPECT_TRUE(Shows("LU1ZZV.FO  y LU1ZZV.BKF"));
  // The 20 set above has become 0 in the saved log too, while category 2 and area 25 are kept.
  EXPECT_EQ(disk.Get("NOCHE.FO")->substr(47, 13), " 0    2   25 ");
  for (const char* path : {"dev/a/LU1ZZV.FO", "dev/a/LU1ZZV.BKF"})
    EXPECT_EQ(disk.Get(path), disk.Get("NOCHE.FO")) << path;
}

TEST_F(FileManager, ACopyThatFailsChangesNothingAndSaysSo) {
  disk.Put("dev/a/LU1ZZV.CW", "last year's");
  constexpr int kStepsBeforeTheFirstRename = 9;
  for (int steps = 0; steps <= kStepsBeforeTheFirstRename; ++steps) {
    // Clears a fault that may still be waiting, which would otherwise strike while the form is
    // being reached.
    disk.StopFailing();
    ReachHeaderForm();
    const auto before = disk.Everything();
    // The number is that of the operations let through: 0 fails the first one and 9 the tenth.
    // Last year's copy must survive each of these failures.
    disk.FailAfter(steps, MemoryDisk::Failing::kOnce);
    Type(u"8");
    EXPECT_TRUE(Shows("ERROR =  61"));
    Type(u" ");
    EXPECT_FALSE(Shows("Se copiaron"));
    EXPECT_EQ(disk.Everything(), before) << steps;
  }

  disk.StopFailing();
  disk.MakeReadOnly("dev/a/LU1ZZV.CW");
  ReachHeaderForm();
  const auto before = disk.Everything();
  Type(u"8");
  EXPECT_TRUE(Shows("ERROR =  70"));
  Type(u" ");
  EXPECT_EQ(disk.Everything(), before);

  // Takes away drive B:, so the copy has nowhere to go and the original must not be stamped
  // either.
  disk.Erase("dev/b");
  Type(u" 63 C\rB8");
  EXPECT_TRUE(Shows("ERROR =  76"));
  EXPECT_EQ(disk.Get("TEST.CW"), log);
}

TEST_F(FileManager, EscapeAtAnyStepOfTheCopyWritesNothing) {
  const std::pair<TextView, const char*> cases[] = {
      {u"3 \033", "1 ==> Visualiza Nombre de Concursos"},
      {u"3 C\033", "1 ==> Visualiza Nombre de Concursos"},
      {u"3 C\r\033", "1 ==> Visualiza Nombre de Concursos"},
      {u"3 C\rA2Ana\r1lu2hh\r7\033", "LEAME (L)"},
      {u"3 C\rA6x\r7\r8\r\033", "LEAME (L)"},  // Neither 0, 7 nor 8 is a category.
  };
  for (int i = 0; const auto& [keys, where] : cases) {
    Open();
    const auto before = disk.Everything();
    Type(keys);
    EXPECT_TRUE(Shows(where)) << i;
    // The index is raised here, after its last use, so both messages of a round name the same
    // case.
    EXPECT_EQ(disk.Everything(), before) << i++;
  }
}

TEST_F(FileManager, ACategoryOffTheListIsKeptButNeverSaved) {
  // Puts 10 into the four bytes of the category, which start at byte 5 of the second record.
  disk.Put("TEST.CW", Bytes(log).replace(47 + 5, 4, " 10 "));
  const Bytes station = Station().bytes();
  ReachHeaderForm();
  EXPECT_EQ(TextAt({12, 41}, 20), std::string(20, ' '));
  Type(u"8");
  EXPECT_EQ(Log("dev/a/LU1ZZV.CW").Info()->category, 10);
  EXPECT_EQ(Station().bytes(), station);
}

TEST_F(FileManager, ADamagedCallsignNamesNoFile) {
  // Used in a file name, this callsign would lead out of the drive's folder; key 8 must buzz and
  // write nothing.
  const Bytes damaged = Bytes(log).replace(47 + 13, 6, "../../");
  disk.Put("TEST.CW", damaged);
  ReachHeaderForm();
  const auto before = disk.Everything();
  Type(u"8");
  EXPECT_TRUE(Buzzed());
  Type(u"6\033");
  EXPECT_TRUE(Shows("LEAME (L)"));
  EXPECT_EQ(disk.Everything(), before);
}

TEST_F(FileManager, ALogWithoutIdentityTakesTheStations) {
  // Fills the whole second record with zeros, so the log has neither callsign nor numbers of its
  // own.
  disk.Put("TEST.CW", Bytes(log).replace(47, 47, 47, '\0'));
  SetStation(station_record::kCallsign, u"LU9XYZ");
  ReachHeaderForm();
  Type(u"8");
  EXPECT_EQ(Log("dev/a/LU9XYZ.CW").Info()->own_area, 25);
}

TEST(BaseCallsign, DropsPrefixAndPortablePart) {
  // The callsign is found alone, first, last and in the middle, so its position cannot decide
  // which part is kept.
  for (const TextView callsign : {u"LU1AB", u"LU1AB/H", u"CX/LU1AB", u"K/LU1AB/QRP"}) {
    EXPECT_EQ(BaseCallsign(callsign), u"LU1AB");
  }
}

}  // namespace
}  // namespace krt
