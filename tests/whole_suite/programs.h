#pragma once

#include <gtest/gtest.h>

#include "help_memo/help_viewer.h"
#include "help_memo/memo_editor.h"
#include "keyer/cw_logger.h"
#include "morse_trainer/morse_main_menu.h"
#include "phone/phone_logger.h"
#include "sheet_entry/sheet_entry.h"
#include "sheets/sheet_printer.h"
#include "sheets/viewer.h"
#include "start/main_menu.h"
#include "support/station_machine.h"

namespace krt {

// What a program does deep inside, which random keys must get it to do at least once: otherwise
// surviving them would prove little.
inline constexpr unsigned kHandsOver = 1U << 0;
inline constexpr unsigned kLogsContacts = 1U << 1;  // A log holds more contacts than it was given.
inline constexpr unsigned kKeys = 1U << 2;          // The keying line goes down.
inline constexpr unsigned kPrints = 1U << 3;
inline constexpr unsigned kPlaysMorse = 1U << 4;  // At the pitch of the trainer's settings.
inline constexpr unsigned kShowsLog = 1U << 5;    // The contacts of the log on screen.
inline constexpr unsigned kSavesStation = 1U << 6;

struct ProgramUnderTest {
  const char* name;
  ProgramEntry entry;
  TextView way_in;  // The keys from its start to where it works with the contest TEST, if it does.
  const char* refusal;
  unsigned deeds;
};

inline constexpr ProgramUnderTest kPrograms[] = {
    {"krtmenu", MenuStartup, u"63 C\rA", "LEAME (L)", kHandsOver},
    {"krtconcw", CwLoggerStartup, u"test\r\r", "  correr el MENU, gracias...",
     kLogsContacts | kKeys | kShowsLog},
    {"krtconfo", PhoneLoggerStartup, u"test\r\r", "  correr el MENU, gracias...",
     kLogsContacts | kShowsLog},
    {"krtplani", SheetEntryStartup, u" F\rtest\r\r", "   correr el MENU, gracias...",
     kLogsContacts | kShowsLog},
    {"krtvisua", ViewerStartup, u"C\r", "momento.......", kShowsLog | kHandsOver},
    {"krtprint", PrinterStartup, u"F\r", "Juan ==> aguante !!!!", kPrints},
    {"krtmorse", MorseStartup, u"Ana\r\r", "  llamando al MENU...", kPlaysMorse},
    {"krthelp", HelpStartup, u"", "  correr el MENU, gracias...", kPrints},
    {"krtmemo", MemoEditor, u"", "momento.......", kSavesStation},
};

inline constexpr double kTrainerPitch = 800;

inline void PrintTo(const ProgramUnderTest& program, std::ostream* out) { *out << program.name; }

// Runs once for each of the nine programs, in a station with everything that they read.
class EveryProgram : public testing::TestWithParam<ProgramUnderTest>, protected StationMachine {
 protected:
  EveryProgram() {
    disk.Put("MENSAJES", DataFile("MENSAJES"));
    disk.Put("leame", DataFile("leame"));
    disk.Put("datmorse", " 800  1    80  ");  // At kTrainerPitch.
    PutLogs(20);
  }

  void PutLogs(int contacts) {
    for (const char* path : {"TEST.CW", "TEST.FO"}) {
      disk.Put(path, MakeLog(MakeContacts(ManyCallsigns(contacts), u"22:01")));
    }
  }

  void GoIn() {
    Wait(6s);
    Type(GetParam().way_in);
  }
};

}  // namespace krt
