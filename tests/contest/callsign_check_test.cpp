/*
 * Runs a table of typed callsigns through CallsignCheck and compares the area and the warning each
 * one gets. A call may have both: LU1ABCD is given area 1 and still warned about.
 */
#include "contest/callsign_check.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace krt {
namespace {

// A row that leaves out the last two fields expects no warning under the logger's rules.
struct Case {
  TextView typed;
  AreaNumber area;
  TextView warning = u"";
  CallsignRules rules = kLoggerCallsignRules;
};

// Some calls appear twice because the rules change the verdict: YW5AA is area 34 for the logger
// but 50, with a warning, at the start.
const Case kCases[] = {
    {u" lu1abc", 1},
    {u"LW2GAA", 4},
    {u"LU2GP", 5},
    {u"AZ3XPA", 23},
    {u"LU1G", 0, u"G que mas ?"},
    {u"LU1ABCD", 1, u" suf. largo"},
    {u"LU1ABCD/QRP", 1},
    {u"LU1ABC/W", 21},
    {u"LU1HH/QRP", 6},
    {u"LU/CX1AA/V", 20},
    {u"LU/CX1AA", 0, u" prov. ?"},
    {u"LU/CX1AA/", 0, u" prov. ?"},
    {u"LU12AB", 1, u" más de 1 Nro. ?"},
    {u"LU12ABC", 1, u" suf. largo"},
    {u"LU12AB", 0, u" más de 1 Nro. ?", kSheetEntryCallsignRules},
    {u"LU1AB/2H", 6},
    {u"LU1AB/2H", 0, u"", kSheetEntryCallsignRules},
    {u"LU1/H", 6, u" QRA ??? "},
    {u"LU1AB/", 1, u" / qué ?"},
    {u"LU1 ", 0, u" sufijo ?"},
    {u"LUXHA", 6},
    {u"PY2AA", 26},
    {u"CE3AA", 27},
    {u"CF3AA", 50, u" DXCC ??? "},
    {u"CX/LU1AA", 28},
    {u"VP8AA", 35},
    {u"VP2AA", 50, u" DXCC ??? "},
    {u"K1AA", 38},
    {u"KA1AA", 50, u" DXCC ??? "},
    {u"9A1AA", 50, u" DXCC ??? "},
    {u"YW5AA", 34},
    {u"YW5AA", 50, u" DXCC ??? ", kStartCallsignRules},
    {u"LU1", 0, u" QRA corto"},
    {u"LU1AAAAAAAAAAAAAAAAAAA", 0, u" max.=21 Díg."},
    {u"LU1-AA", 0, u" signos ?"},
};

TEST(CallsignCheck, GivesEachCallItsAreaAndWarning) {
  for (const Case& c : kCases) {
    const CallsignVerdict verdict = CallsignCheck(c.typed, c.rules);
    // The call is added to the message, since one test covers all the rows.
    EXPECT_EQ(verdict.area, c.area) << ToUtf8(c.typed);
    EXPECT_EQ(ToUtf8(verdict.warning_text), ToUtf8(c.warning)) << ToUtf8(c.typed);
  }
}

}  // namespace
}  // namespace krt
