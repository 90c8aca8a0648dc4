/*
 * Browses logs in the viewer on a simulated station and checks the text and colours on its screen.
 * View stores a log, launches the program and picks it, which leaves the cursor on the last
 * contact, in screen row 23. From there the tests press keys or let time pass. After each test
 * that used View, the log must be unchanged.
 */
#include "sheets/viewer.h"

#include <gmock/gmock.h>

#include "support/station_machine.h"

namespace krt {
namespace {

class Viewer : public testing::Test, protected StationMachine {
 protected:
  // However it was browsed, the log is as it was.
  void TearDown() override {
    if (log_) {
      EXPECT_EQ(disk.Get("TEST.CW"), log_);
    }
  }

  void View(const Bytes& log) {
    log_ = log;
    disk.Put("TEST.CW", log);
    // Any attempt of the viewer to write to the log would therefore fail during the test, before
    // TearDown compares the bytes.
    disk.MakeReadOnly("TEST.CW");
    Launch(ViewerStartup);
    Type(u"C\r");
    // Drops the tones of starting up, so that Buzzed reports only what the test's own keys cause.
    TakeTones();
  }

  // Gives the first five characters only, so a longer callsign comes back without its ending.
  std::string CursorCallsign() const { return TextAt({23, 28}, 5); }

 private:
  std::optional<Bytes> log_;
};

TEST_F(Viewer, ShowsTheLogAsItWasSaved) {
  View(MakeLog(MakeContacts({u"LU1AA", u"VK2AA", u"CE3AA/PORTABLE"})));
  EXPECT_EQ(Row(2),
            "║  1 Capital   ABC  ╔══════════════════════════════════════╗    Catamarca R    ║");
  EXPECT_EQ(Row(6),
            "║    Formosa   GP-Z ║   Total de Puntos........       36   ║    Dir Edivi V    ║");
  EXPECT_EQ(Row(17),
            "║                   ║                                      ║  1 Otros DXCC     ║");
  EXPECT_EQ(Row(23),
            "║  ╚═══════════╝    ║20:10 CE3AA/POR» 599  003 599  103 #X ║ ESC=SALE          ║");
  EXPECT_EQ(Row(24),
            "║                   ║                                      ║ CW TEST           ║");
  EXPECT_EQ(ColourAt({2, 6}), kWhite);
  EXPECT_EQ(ColourAt({3, 6}), kBrightWhite);
  Press(Key::kEnd);
  EXPECT_EQ(EntryLine(), "      CE3AA/PORTABLE");
  Press(Key::kF12);
  EXPECT_EQ(Row(15), "              momento....... Juan");
}

TEST_F(Viewer, BrowsingStopsAtTheEndsWithANoticeThatGoesByItself) {
  auto contacts = MakeContacts(ManyCallsigns(20));
  contacts[4].rst_sent = u"59";
  View(MakeLog(contacts));
  // The cursor is already on the last contact, so one step down is enough for the notice.
  Press(Key::kDown);
  EXPECT_TRUE(Shows("fin archivo"));
  EXPECT_TRUE(Buzzed());
  Press(Key::kPageUp);
  // A page is 15 contacts: from the twentieth the cursor goes to the fifth, the one with the
  // shorter report.
  EXPECT_EQ(ContactRow(23), "20:10 LU5EAA     59   005 599  105 X");

  // One second before the hour, so the three seconds that the notice lasts run across the change
  // to 13:00.
  SetTime(12h + 59min + 59s);
  Press(Key::kHome);
  EXPECT_TRUE(Shows("primer QSO!"));
  Wait(3s);
  EXPECT_FALSE(Shows("primer QSO!"));
}

TEST_F(Viewer, ASearchMovesOnlyWhenItFinds) {
  View(MakeLog(MakeContacts({u"LU1AA", u"LU2BB/H", u"LU3CC", u"LU2BB", u"LU5EE"})));
  // With nothing searched for yet, F3 has nothing to repeat and must leave the cursor on LU5EE.
  Press(Key::kF3, 3);
  Press(Key::kF1);
  // The beginning of a callsign is no match, although two contacts start with LU2.
  Type(u"LU2\r");
  EXPECT_TRUE(Shows("NO está !!"));
  EXPECT_EQ(CursorCallsign(), "LU5EE");

  Press(Key::kF1);
  // Case and a portable ending do not matter: the first match is LU2BB/H, number 2. F3 then goes
  // on to number 4, and the second F3 finds no more and stays there.
  Type(u"lu2bb\r");
  EXPECT_EQ(TextAt({23, 43}, 4), " 002");
  EXPECT_EQ(ColourAt({23, 28}), kBlinkingYellow);
  Wait(4s);
  EXPECT_EQ(ColourAt({23, 28}), kWhite);
  Press(Key::kF3, 2);
  EXPECT_TRUE(Shows("NO está !!"));
  EXPECT_EQ(TextAt({23, 43}, 4), " 004");
}

TEST_F(Viewer, OldEmptyAndOverlongLogsAreSaidToBeSo) {
  // A binary count of 12 together with "KVT" at byte 44 makes this a log of the 1998 kind, which
  // is still shown in full after the notice.
  View(MakeLog(MakeContacts(ManyCallsigns(12))).replace(0, 2, {12, 0}).replace(44, 3, "KVT"));
  EXPECT_EQ(Row(4), "      este archivo es modelo 1998.....");
  Type(u"\r");
  EXPECT_EQ(TextAt({23, 43}, 4), " 012");

  View(MakeLog(MakeContacts(ManyCallsigns(260))));
  EXPECT_TRUE(Shows("más de 250"));
  Type(u"\r");
  // Of the 260 contacts the first 250 are kept, and the cursor stands on the last of those.
  EXPECT_EQ(TextAt({23, 43}, 4), " 250");

  View("");
  EXPECT_TRUE(Shows("NO TIENE NINGUN QSO!!!"));
  Press(Key::kF12);
  EXPECT_TRUE(Buzzed());
}

TEST_F(Viewer, ALogCutShortShowsEveryContactThatItHoldsAByteOf) {
  View(ShortLog(5, 27));
  EXPECT_EQ(ContactRow(22), "20:10 LU4DAA     599  004 599  104 *X");
  EXPECT_EQ(ContactRow(23), "22:15 LU3FFQ          005      105");

  // With no byte left of a further contact, the list ends at the fourth and shows no blank one
  // after it.
  View(ShortLog(15, 0));
  EXPECT_EQ(ContactRow(23), "20:10 LU4DAA     599  004 599  104 *X");
}

TEST_F(Viewer, AnUnreadableListLeadsBackToTheChoiceOfKind) {
  disk.Put("TEST.CW", MakeLog(MakeContacts({u"LU1AA"})));
  Launch(ViewerStartup);
  // Fails every operation on the list of logs, until StopFailing, while the other files stay
  // readable.
  disk.before_operation = [](std::string_view, const Path& path) {
    if (path == "archivow") throw Fault(FaultCode::kDiskError, path);
  };
  Type(u"C");
  EXPECT_TRUE(Shows("Se ha producido un ERROR ??"));
  disk.StopFailing();
  Type(u" ");
  EXPECT_TRUE(Shows("VISUALIZA CONCURSOS"));
  Type(u"C\r");
  EXPECT_EQ(CursorCallsign(), "LU1AA");
}

TEST_F(Viewer, WritesTheNameTablesEvenWhenLeftAtOnce) {
  // Blanks one name in the station file; it must be filled in again although no log is ever
  // opened.
  SetStation(130, u"");
  Launch(ViewerStartup);
  Type(u"F");
  EXPECT_TRUE(Shows("My Dear Juan"));
  Type(u" \033");
  EXPECT_EQ(successor(), Program::kMenu);
  EXPECT_EQ(Station().Trimmed(130), u"Otros DXCC");
}

}  // namespace
}  // namespace krt
