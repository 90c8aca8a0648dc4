/*
 * Checks what the CW logger sends, by reading the keying line of a simulated parallel port. Open
 * brings the logger to a new log and forgets all writes and tones so far; a test then presses
 * keys, lets simulated time pass, and has the recorded writes turned into marks and decoded as
 * Morse. Other tests measure the marks themselves, since the speed, the gaps and the moment of
 * release matter as much as the text. Messages, exchange form and speed live in the station's
 * records, which the tests set beforehand or read afterwards.
 */
#include <gmock/gmock.h>

#include "keyer/cw_logger.h"
#include "keyer/keyer_speed.h"
#include "platform/timing_passes.h"
#include "support/morse_decoder.h"
#include "support/station_machine.h"

namespace krt {
namespace {

using testing::Contains;

class Keyer : public testing::Test, protected StationMachine {
 protected:
  // The dot in simulated time, which has no jitter: one test below compares a gap with it for
  // equality. It is also the unit that Sent decodes by, so speed changes in those tests must stay
  // small.
  static constexpr Duration kDotAt15 = 68'600us;

  // Keys are dropped during the calibration, so the name may be typed only after the six seconds.
  // For a file that exists already, the logger still waits for an answer when this returns.
  void Open() {
    Launch(CwLoggerStartup);
    Wait(6s);
    Type(u"test\r");
    port.writes.clear();
    TakeTones();
  }

  // Lets the sending end, and reads what went out since the last time.
  std::string Sent() {
    // The line must be low at the end, or the last mark would have no end to measure.
    Wait(2min);
    EXPECT_EQ(port.data & kKeyingLine, 0);
    // The exchange empties the record, so that the next call decodes only what was sent after this
    // one.
    return DecodeMorse(KeyedMarks(std::exchange(port.writes, {})), kDotAt15);
  }

  std::string SentBy(Key key) {
    Press(key);
    return Sent();
  }

  Text Stored(int record) const { return Station().Trimmed(record); }
};

TEST_F(Keyer, StartsWithAllLinesLowAndDropsKeysWhileItCalibrates) {
  port.data = 0xFF;
  Launch(CwLoggerStartup);
  EXPECT_EQ(port.data, 0);
  EXPECT_EQ(port.writes.size(), 8U);
  // These keys come during the calibration. Had they been kept, the file would be called
  // XXTEST.CW.
  Type(u"XX");
  Wait(6s);
  Type(u"test\r");
  EXPECT_TRUE(disk.Get("TEST.CW"));
}

TEST_F(Keyer, EachKeySendsItsMessage) {
  Open();
  // With no callsign typed, Insert has nobody to address and buzzes, while Delete puts a question
  // mark in its place.
  Press(Key::kInsert);
  EXPECT_TRUE(Buzzed());
  EXPECT_EQ(SentBy(Key::kDelete), "? 599 TT1 TT1 *");

  Type(u"CX1AA");
  const std::pair<Key, const char*> cases[] = {{Key::kF1, "CQ TEST LU1ZZV K"},
                                               {Key::kF2, "599 TT1 TT1 *"},
                                               {Key::kF3, "R TUEE"},
                                               {Key::kF4, "LU1ZZV"},
                                               {Key::kF5, "CX1AA"},
                                               {Key::kF6, "CX1AA?"},
                                               {Key::kF7, "PSE QRS K"},
                                               {Key::kF8, "TNX QSL BURO"},
                                               {Key::kF9, "QSO B4"},
                                               {Key::kInsert, "CX1AA 599 TT1 TT1 *"},
                                               {KeyOf(u'?'), "?"},
                                               {Key::kShiftF5, ""}};
  for (const auto& [key, text] : cases) EXPECT_EQ(SentBy(key), text);
  EXPECT_THAT(TakeTones(), Contains(Tone{700, 1}));

  // CX1AA is logged with number 1 and then entered again, so Insert now answers that it was worked
  // before instead of sending the exchange.
  Type(u"\r1\rCX1AA\r");
  EXPECT_EQ(SentBy(Key::kInsert), "CX1AA QSO B4");
}

TEST_F(Keyer, TheExchangeHasFiveForms) {
  // Nine contacts make the next number 010, which has both figures that are shortened: it goes out
  // as TAT where 1 becomes A, and as T1T where only the zeros change.
  disk.Put("TEST.CW", MakeLog(MakeContacts(ManyCallsigns(9))));
  Open();
  Type(u"\r");
  // The answers also try the edges: 6 is refused and 02 is then taken as 2, an empty answer keeps
  // form 4, and 5.5 counts as 5.
  const std::pair<TextView, const char*> cases[] = {
      {u"6\r02\r", "5NN TAT TAT *"}, {u"3\r", "5NN TAT *"},     {u"4\r", "HC TAT *"},
      {u"\r", "HC TAT *"},           {u"1\r", "599 T1T T1T *"}, {u"5.5\r", "HC TAT TAT *"}};
  for (const auto& [answer, text] : cases) {
    Press(Key::kShiftF2);
    Type(answer);
    EXPECT_EQ(SentBy(Key::kF2), text);
  }
  EXPECT_EQ(Stored(112), u"5");
}

TEST_F(Keyer, TheSpeedSentIsTheSpeedShown) {
  // From the start of the P to the start of the lone E is the word PARIS with its blank, so 60
  // seconds divided by that time is the speed in words per minute.
  SetStation(117, u"PARIS E");
  for (const int speed : {10, 15, 30, 65}) {
    SetStation(station_record::kKeyerSpeed, u"10");
    // An existing file would make the logger ask whether to continue it, and the keys after the
    // name would go astray.
    disk.Erase("TEST.CW");
    Open();
    Type(Repeat(u'+', speed - 10));
    EXPECT_EQ(TextAt({24, 67}, 5), "V= " + std::to_string(speed));
    Press(Key::kF7);
    Wait(10s);
    const std::vector<Mark> marks = KeyedMarks(port.writes);
    EXPECT_NEAR(60.0s / (marks.back().start - marks.front().start), speed, speed * 0.01);
    // The P starts with a dot and a dash, so the first two marks give the ratio of dash to dot.
    EXPECT_NEAR(1.0 * (marks[1].end - marks[1].start) / (marks[0].end - marks[0].start), 3.21,
                0.04);
  }
}

TEST_F(Keyer, TheSpeedWrapsAndIsSavedOnLeaving) {
  Open();
  // From 15, fourteen steps down reach 1. Of the two that follow, the first wraps to 65 and the
  // second gives the 64 that is saved.
  Type(Repeat(u'-', 14));
  EXPECT_EQ(TextAt({24, 62}, 10), "CW   V=  1");
  Press(Key::kAltF9, 2);
  Press(Key::kAltX);
  EXPECT_EQ(Station().Stored(120), PadRight(u" 64", 20));
}

TEST_F(Keyer, KeysInMidElementNeverSpoilACharacter) {
  Open();
  Press(Key::kF1);
  // Of these keys only F9 and F3 add text, in the order pressed and with only a sign's gap before
  // them, hence KQSO. The others must not disturb the call.
  for (const Key key :
       {Key::kUp, Key::kF9, Key::kAltF10, KeyOf(u'x'), Key::kInsert, Key::kAltF9, Key::kF3}) {
    Wait(77ms);
    Press(key);
  }
  EXPECT_EQ(Sent(), "CQ TEST LU1ZZV KQSO B4 R TUEE");

  TypeAhead(Key::kF1);
  TypeAhead(Key::kF1);
  TypeAhead(Key::kF1);
  Press(Key::kF1);
  EXPECT_EQ(Sent(), "CQ TEST LU1ZZV KCQ TEST LU1ZZV KCQ TEST LU1ZZV KCQ TEST LU1ZZV K");
}

TEST_F(Keyer, ASpeedKeyActsOnTheRunningElement) {
  Open();
  Press(Key::kF1);
  // The C opens with a dash of some 220 ms, so the keys come while it sounds. Its whole length
  // must be that of a dash at 17, the part already sent included.
  Wait(50ms);
  Press(Key::kAltF10, 2);
  Wait(1s);
  const Mark dash = KeyedMarks(port.writes).at(0);
  EXPECT_EQ(dash.end - dash.start,
            KeyerSpeed(17, 25'000 / 18'500.0).Timing().dash * TimingPasses::kPassLength);
  EXPECT_EQ(Sent(), "CQ TEST LU1ZZV K");
}

TEST_F(Keyer, TheTonesOfTheBoxStretchNoGap) {
  Open();
  Press(Key::kF1);
  // Three and a half dots are 240 ms: the first dash, of 3.21 dots, is over, and the one-dot gap
  // is half gone when the keys come.
  Wait(kDotAt15 * 7 / 2);
  Press(Key::kF3, 5);
  Wait(1s);
  const std::vector<Mark> marks = KeyedMarks(port.writes);
  EXPECT_EQ(marks[1].start - marks[0].end, kDotAt15);
}

TEST_F(Keyer, EscapeAndAltKReleaseTheLineAtOnce) {
  Open();
  for (const bool by_keyboard : {false, true}) {
    for (const Key key : {Key::kEscape, Key::kAltK}) {
      if (by_keyboard) {
        Press(Key::kAltK);
        Type(u"T");
      } else {
        Press(Key::kF1);
      }
      // C and T both begin with a dash, which is still sounding after 100 ms, so the key must cut
      // an element short.
      Wait(100ms);
      EXPECT_EQ(TextAt({16, 25}, 16), by_keyboard ? "T               " : "CQ TEST LU1ZZV K");
      EXPECT_EQ(port.data, kKeyingLine);
      const Instant pressed = clock.Now();
      Press(key);
      EXPECT_EQ(port.data, 0);
      EXPECT_EQ(port.writes.back().time, pressed);
      EXPECT_EQ(TakeTones().back(), (Tone{350, 1}));
      EXPECT_FALSE(Shows("transmitiendo"));
      EXPECT_EQ(TextAt({24, 62}, 10), "CW        ");
    }
  }
}

TEST_F(Keyer, KeyboardSendingSendsWhatIsTyped) {
  Open();
  Press(Key::kAltK);
  EXPECT_EQ(TextAt({24, 67}, 7), "TECLADO");
  Press(Key::kAltF10);
  EXPECT_EQ(TextAt({24, 62}, 10), "CW   V= 16");
  const Text backlog = Repeat(u'E', 55);
  // The plus sign is not sent and gives the error tone. The 55 letters are typed far faster than
  // they can go out, and none may be lost.
  Type(u"cq+ (\\*" + backlog);
  EXPECT_EQ(Sent(), "CQ (\\*" + ToUtf8(backlog));
  EXPECT_THAT(TakeTones(), testing::AllOf(Contains(kErrorTone), Contains(Tone{2050, 1})));

  EXPECT_EQ(SentBy(Key::kF1), "");
  // F4 lets the running Q finish, drops the R and the Z that still wait, and ends keyboard
  // sending: the LU typed next lands in the entry line.
  Type(u"qrz");
  EXPECT_EQ(SentBy(Key::kF4), "Q LU1ZZV");
  Type(u"LU");
  EXPECT_EQ(EntryLine(), "LU_                   001");
}

TEST_F(Keyer, EditedMessagesComeBackAtTheNextStart) {
  Open();
  Press(Key::kShiftF7);
  // Ten backspaces more than empty the nine characters of the old text. The plus sign is refused
  // and takes no place, so the equals sign is the twentieth.
  Type(Repeat(u'\b', 10) + u"abcde+fghij klmnop\\*=");  // The twentieth closes the box.
  Press(Key::kShiftF7);
  TakeTones();
  Type(u"X");
  EXPECT_TRUE(Buzzed());
  // ESC drops the change: the character erased here is there again at the next start.
  Type(u"\b\033");
  Press(Key::kShiftF4);
  EXPECT_TRUE(Shows("imposible modificar tu QRA..."));
  Type(u"X");
  Press(Key::kAltX);

  Open();
  // The log exists now, so ENTER is needed to continue it.
  Type(u"\r");
  EXPECT_EQ(SentBy(Key::kF7), "ABCDEFGHIJ KLMNOP\\*=");
  EXPECT_EQ(SentBy(Key::kF4), "LU1ZZV");
}

TEST_F(Keyer, ADefaultLongerThanARecordIsEditedCutAndSentWhole) {
  SetStation(station_record::kCallsign, u"LU1ZZV/MOVIL");
  Open();
  Press(Key::kShiftF1);
  // The full text has 22 characters and a record holds 20, so the box loses the blank and the K.
  // F1 still sends them after the box was left with ESC.
  EXPECT_EQ(TextAt({16, 25}, 22), "CQ TEST LU1ZZV/MOVIL_ ");
  TakeTones();
  Type(u"X");
  EXPECT_TRUE(Buzzed());
  Type(u"\033");
  EXPECT_EQ(Stored(111), u"CQ TEST LU1ZZV/MOVIL");
  EXPECT_EQ(SentBy(Key::kF1), "CQ TEST LU1ZZV/MOVIL K");
}

TEST_F(Keyer, InvalidRecordsTakeTheirDefaults) {
  SetStation(111, u"QRZ");
  SetStation(112, u"7");
  SetStation(113, u"R");
  SetStation(120, u"45");
  Open();
  EXPECT_EQ(Stored(111), u"CQ TEST LU1ZZV K");
  EXPECT_EQ(Stored(112), u"1");
  EXPECT_EQ(Stored(113), u"R TUEE");
  EXPECT_EQ(Stored(120), u"15");
}

TEST_F(Keyer, TheKeyHelpLeadsToTheEndOfTheCallsign) {
  Open();
  // The cursor is in the received number when F10 is pressed, yet the B lands behind LU1AA.
  Type(u"LU1AA\r1");
  Press(Key::kF10);
  EXPECT_EQ(ContactRow(10), "║F2= RST Nro F7/8= Mje   DEL= F5 ?+F2║");
  Type(u"B");
  EXPECT_EQ(TextAt({24, 22}, 7), "LU1AAB_");
}

}  // namespace
}  // namespace krt
