/*
 * Checks the terminal in both directions, and the printer that writes to a text file. The decoder
 * takes bytes together with the time they came and appends keys to a queue, holding back an
 * unfinished sequence until its deadline. The painter remembers what it has painted, so each
 * expected output in its test depends on the calls before it.
 */
#include <gmock/gmock.h>

#include "platform/key_decoder.h"
#include "platform/screen_painter.h"
#include "platform/stand_in_printer.h"
#include "support/memory_disk.h"
#include "text/paper.h"

namespace krt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Terminals spell the same key differently, so Home is here as ESC [ H and as ESC [ 1 ~. In a
// modified key 2 means Shift and 3 means Alt: 20;2 is Shift+F9 and 20;3 is Alt+F9. Letters such as
// ñ arrive as UTF-8 and become one code page value, 164. A sequence without a key of its own must
// give a single kUnknown, or its bytes would end up as typed text.
const std::pair<BytesView, Key> kSequences[] = {
    {"\033[A", Key::kUp},
    {"\033OB", Key::kDown},
    {"\033[H", Key::kHome},
    {"\033[1~", Key::kHome},
    {"\033OF", Key::kEnd},
    {"\033[4~", Key::kEnd},
    {"\033[2~", Key::kInsert},
    {"\033[3~", Key::kDelete},
    {"\033[6~", Key::kPageDown},
    {"\033OP", Key::kF1},
    {"\033[[E", Key::kF5},
    {"\033[21~", Key::kF10},
    {"\033[23~", Key::kF11},
    {"\033[24~", Key::kF12},
    {"\033[1;2R", Key::kShiftF3},
    {"\033O2P", Key::kShiftF1},
    {"\033O1;2Q", Key::kShiftF2},
    {"\033[20;2~", Key::kShiftF9},
    {"\033[33~", Key::kShiftF7},
    {"\033[20;3~", Key::kAltF9},
    {"\033[21;3~", Key::kAltF10},
    {"\033x", Key::kAltX},
    {"\033K", Key::kAltK},
    {"\033b", Key::kAltB},
    {"\033i", Key::kAltI},
    {"\0330", Key::kAlt0},
    {"\177", Key::kBackspace},
    {"\r", Key::kEnter},
    {"ñ", Key{164}},
    {"É", Key{144}},
    {"\033[1;5A", Key::kUnknown},
    {"\033[200~", Key::kUnknown},
    {"\033[<0;3;4M", Key::kUnknown},
    {"\033[12;2R", Key::kUnknown},
    {"\033ñ", Key::kUnknown},
    {"\033\177", Key::kUnknown},
    {"\033[?1;2$y", Key::kUnknown},
    {"€", Key::kUnknown},
    {"\xFF", Key::kUnknown},
};

TEST(KeyDecoder, EverySequenceIsOneKeyHoweverItIsSplit) {
  for (const auto& [bytes, key] : kSequences) {
    // Split 0 passes an empty piece first, then the sequence in one go.
    for (std::size_t split = 0; split < bytes.size(); ++split) {
      KeyDecoder decoder;
      std::deque<Key> keys;
      decoder.Feed(bytes.substr(0, split), Instant(0ms), keys);
      // The z shows that the sequence ended in the right place: reading too far would swallow it,
      // stopping short would add a key. The 5 ms must stay within the decoder's wait, or a lone
      // ESC would become the Escape key.
      decoder.Feed(Bytes(bytes.substr(split)) + "z", Instant(5ms), keys);
      EXPECT_THAT(keys, ElementsAre(key, KeyOf(u'z'))) << testing::PrintToString(bytes);
    }
  }
}

TEST(KeyDecoder, OnlySilenceOrAnotherControlMakesEscapeAKey) {
  KeyDecoder decoder;
  std::deque<Key> keys;
  // The second ESC settles the first one as a key, then waits in its turn, so only one key is out.
  decoder.Feed("\033\033", Instant(0ms), keys);
  EXPECT_THAT(keys, ElementsAre(Key::kEscape));
  EXPECT_LT(decoder.deadline(), Instant(25ms));

  // Time reaches the decoder only through Feed, so an empty piece at the deadline is how silence
  // is reported.
  decoder.Feed("", decoder.deadline(), keys);
  // The sequence breaks off after the semicolon. At its deadline it becomes one kUnknown, and
  // nothing is left to wait for.
  decoder.Feed("x\033[1;", Instant(1s), keys);
  decoder.Feed("", decoder.deadline(), keys);
  EXPECT_THAT(keys, ElementsAre(Key::kEscape, Key::kEscape, KeyOf(u'x'), Key::kUnknown));
  EXPECT_EQ(decoder.deadline(), kNever);
}

TEST(ScreenPainter, WritesOnlyWhatChanged) {
  Screen screen;
  ScreenPainter painter;
  EXPECT_THAT(painter.Paint(screen), HasSubstr("\033[2J"));
  EXPECT_THAT(painter.Paint(screen), IsEmpty());

  // ñ and ╝ fill columns 79 and 80. The x would be in column 81 and is dropped.
  screen.Print({25, 79}, kBlinkingYellow.On(kBrightWhite), u"ñ╝x");
  // 93 is bright yellow, 47 the white background and 5 blinking. The bright background is sent as
  // the plain 47.
  EXPECT_EQ(painter.Paint(screen), "\033[25;79H\033[0;93;47;5mñ╝");
  screen.Print({25, 79}, kBlue, u"a");
  screen.set_cursor(Position{3, 4});
  EXPECT_EQ(painter.Paint(screen), "\033[25;79H\033[0;34;40ma\033[3;4H\033[?25h");
  EXPECT_THAT(painter.Paint(screen), IsEmpty());
  // A painter that is told what the screen already shows has no cell to send. Colour sequences end
  // in m, so no m means no colour was set.
  EXPECT_THAT(ScreenPainter(screen).Paint(screen), testing::Not(HasSubstr("m")));
}

TEST(StandInPrinter, AppendsReadablePages) {
  using namespace printer_code;
  MemoryDisk disk;
  Files files(disk);
  StandInPrinter printer(files);
  printer.Write(Paper()
                    .Code(kPageSetUp)
                    .EndLines()
                    .Code(kDoubleWidthOn)
                    .Code(kDoubleStrikeOn)
                    .Line(3, u"Señal")
                    .bytes());
  printer.Write(Paper().Code(kRomanTypeface).Write(u"fin").Code(kFormFeed).bytes());
  // The line end comes from EndLines, and column 3 becomes two spaces. The typeface and width
  // codes leave no trace, while the form feed is kept, and the second write goes behind the first.
  EXPECT_EQ(disk.Get("impreso.txt"), "\n  Señal\nfin\f");
}

}  // namespace
}  // namespace krt
