/*
 * Drives the installed programs through one long session in a real terminal, from setting up the
 * station to leaving the suite. The steps type keys and wait for text on the screen before going
 * on. They share one station folder and must run in order, because later steps expect what earlier
 * ones left: the note appears when its callsign is worked by phone, and the CW log is viewed and
 * copied.
 */
#include <gmock/gmock.h>

#include "contest/contest_log.h"
#include "support/morse_decoder.h"
#include "terminal/tmux.h"

namespace krt {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The installed programs, from an empty folder to the farewell.
class ContestNight : public Tmux {
 protected:
  // A key right behind ESC would be taken for an Alt key, so each ESC is seen to act first.
  void Escape(const std::string& until) {
    Press("Escape");
    Await(until);
  }
  void LeaveLogger() {
    Press("M-x");
    Await(kMenu);
  }

  void SetUpStationAndClock() {
    Type("11lu1zzv\r\rJosé Pérez\r9");
    Await("<NO>");
    Escape("║ LU1ZZV ║");
    // Sets the clock to 20:10, the time that the CW contacts show later.
    Type("5H20\r10\r");
    Await("20:10:0");
  }

  void WriteNote() {
    Type("67\rcx1aa\rRamón, de Salto\r");
    Await("CX1AA        Ramón, de Salto");
    Escape(kMenu);
  }

  void WorkCwContest() {
    Type("4C");
    Await("Nombre del nuevo archivo");
    Type("noche\rLU2HH");
    Press("IC");
    Await("transmitiendo...");
    // Waits for the message to end, since decoding the port's writes earlier could see only part
    // of it.
    Await("transmitiendo...", false);
    // Zeros are sent as T, the usual short form, so the serial number 001 goes out as TT1.
    EXPECT_EQ(DecodeMorse(KeyedMarks(station.PortWrites()), 68'600us), "LU2HH 599 TT1 TT1 *");
    Type("\r7\rPY2AA\r12\r");
    Await("20:10 PY2AA      599  002 599  012 #X");
    LeaveLogger();

    // Opening the log again by name shows that it was kept; the edit then turns PY2AA into PY2AB.
    Type("4C");
    Await("   NOCHE");
    Type("noche\r\r");
    Press("Up BSpace");
    Type("B\r");
    Await("20:10 PY2AB ");
    LeaveLogger();
  }

  void WorkPhoneContest() {
    // The phone log shares the name noche with the CW log but numbers its own contacts, starting
    // again at 001.
    Type("5H22\r05\r4Fnoche\rCX1AA\r");
    Await("║ Ramón, de Salto");
    Type("3\r");
    Await("22:05 CX1AA      59   001 59   003 #X");
    LeaveLogger();
  }

  void TypePaperSheet() {
    // The time is typed from the sheet as 2230 instead of coming from the clock, and the contact
    // follows the phone log's 001 as 002.
    Type("64 F\rnoche\r\r2230LW3DD\r40\r");
    Await("22:30 LW3DD      59   002 59   040 *#X");
    LeaveLogger();
  }

  void ViewAndPrint() {
    Type("2C\r");
    Await("CW NOCHE");
    EXPECT_THAT(Picture(), HasSubstr("Total de Puntos........       12"));
    Escape(kMenu);

    Type("3F\r");
    Press("F1");
    Type("91Del Sur\r5hoy\r\rDipolo\r\r100 W\r\rno\r91  Buena noche\r\r\r");
    // The file is examined only once the second sheet has begun, as the printout is still growing
    // while the test looks on.
    ASSERT_TRUE(
        Eventually([&] { return station.Get("impreso.txt").find("hoja  2") != Bytes::npos; }));
    EXPECT_THAT(
        station.Get("impreso.txt"),
        AllOf(HasSubstr("\n         Estación  : LU1ZZV de José Pérez"),
              HasSubstr("\n         22:30   LW3DD              59   002   59   040     *#X\n"),
              HasSubstr("\n             Buena noche\n")));
    Await(kMenu);
  }

  void CopyForTheClub() {
    Type("63 C\rA8");
    Await("LU1ZZV.CW   y LU1ZZV.BKC");
    EXPECT_EQ(ContestLog(station.Get("dev/a/LU1ZZV.CW")).QsoCount(), 2);
    // The second file must match the station's own log byte for byte.
    EXPECT_EQ(station.Get("dev/a/LU1ZZV.BKC"), station.Get("NOCHE.CW"));
    Type(" ");
  }

  void PractiseAndRead() {
    Type("7José\r\r");
    Press("F2");
    Type("K");
    Await("K      -.-");
    Escape("F12  visualiza");
    Escape(kMenu);

    Type("8");
    Await("a nivel nacional por los Radioclubes.");
    Escape("Imprimimos TODO");
    Escape(kMenu);
    Type("L");
    Await("PRIMEROS PASOS");
    Escape(kMenu);
  }

 private:
  static constexpr const char* kMenu = "LEAME (L) - CONSEJOS (C)";
};

TEST_F(ContestNight, FromAnEmptyFolderToTheFarewell) {
  const ScratchFolder prefix;
  Shell(KRT_CMAKE " --install " KRT_BUILD_FOLDER " --prefix " + prefix.path().string());
  station.Put("dev/lpt", "");
  OpenTerminal();
  StartSuite(prefix.path() / "bin/krtconcu");

  SetUpStationAndClock();
  WriteNote();
  WorkCwContest();
  WorkPhoneContest();
  TypePaperSheet();
  ViewAndPrint();
  CopyForTheClub();
  PractiseAndRead();
  Type("9");
  Await("chau.... José");
  Type(" ");
  ExpectTerminalAsFound();
}

}  // namespace
}  // namespace krt
