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

struct ProgramUnderTest {
  const char* name;
  ProgramEntry entry;
  TextView way_in;  // The keys from its start to where it works with the contest TEST, if it does.
  const char* refusal;
};

inline constexpr ProgramUnderTest kPrograms[] = {
    {"krtmenu", MenuStartup, u"63 C\rA", "LEAME (L)"},
    {"krtconcw", CwLoggerStartup, u"test\r\r", "  correr el MENU, gracias..."},
    {"krtconfo", PhoneLoggerStartup, u"test\r\r", "  correr el MENU, gracias..."},
    {"krtplani", SheetEntryStartup, u" F\rtest\r\r", "   correr el MENU, gracias..."},
    {"krtvisua", ViewerStartup, u"C\r", "momento......."},
    {"krtprint", PrinterStartup, u"F\r", "Juan ==> aguante !!!!"},
    {"krtmorse", MorseStartup, u"Ana\r\r", "  llamando al MENU..."},
    {"krthelp", HelpStartup, u"", "  correr el MENU, gracias..."},
    {"krtmemo", MemoEditor, u"", "momento......."},
};

inline void PrintTo(const ProgramUnderTest& program, std::ostream* out) { *out << program.name; }

// Runs once for each of the nine programs, in a station with everything that they read.
class EveryProgram : public testing::TestWithParam<ProgramUnderTest>, protected StationMachine {
 protected:
  EveryProgram() {
    disk.Put("MENSAJES", DataFile("MENSAJES"));
    disk.Put("leame", DataFile("leame"));
    disk.Put("datmorse", " 800  1    80  ");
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
