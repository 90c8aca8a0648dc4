/*
 * Checks the conversions between text and the bytes of files, terminal and printer. The tests
 * share no state and call the functions directly, comparing whole byte strings or values, so that
 * a change in padding, rounding or character mapping shows up as a difference.
 */
#include <gmock/gmock.h>

#include "text/code_page.h"
#include "text/number_text.h"
#include "text/paper.h"
#include "text/record_file.h"

namespace krt {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(CodePage, EveryByteSurvivesTheWayToTheTerminalAndBack) {
  Bytes all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Encode(FromUtf8(ToUtf8(Decode(all))).value()), all);
  EXPECT_EQ(Encode(u"ñé«»°╔═╗║╝╚"), "\xA4\x82\xAE\xAF\xF8\xC9\xCD\xBB\xBA\xBC\xC8");
}

TEST(CodePage, TextFilesAreUtf8WhenValidAndOldOtherwise) {
  EXPECT_THAT(TextFileLines("\xEF\xBB\xBFseñal\r\n\nÁ€"), ElementsAre(u"señal", u"", u"A?"));
  // A lone A4 is not valid UTF-8, so the code page decides and gives ñ. The literal is split
  // because \xA4 would take the a as another hex digit.
  EXPECT_THAT(TextFileLines("se\xA4"
                            "al\r\nfin\r\n\x1A"),
              ElementsAre(u"señal", u"fin"));
}

TEST(NumberText, ReadsOnlyTheNumberAtTheStart) {
  const std::pair<TextView, int> cases[] = {
      {u" 12  ", 12}, {u"-3", -3}, {u"+7x", 7}, {u"2.5", 2},
      {u"x1", 0},     {u"", 0},    {u"- 1", 0}, {u"99999999999999999999", 999'999'999}};
  for (const auto& [text, number] : cases) EXPECT_EQ(TextNumber(text), number) << ToUtf8(text);
}

TEST(NumberText, RoundsDecimalsWhenAskedTo) {
  const std::pair<TextView, int> cases[] = {{u" 49.5 ", 50}, {u"49.49", 49}, {u"-2.5", -3},
                                            {u".7", 1},      {u"3.", 3},     {u"8.x", 8}};
  for (const auto& [text, number] : cases)
    EXPECT_EQ(RoundedTextNumber(text), number) << ToUtf8(text);
}

TEST(NumberText, KeepsAPlaceForTheSignAndMarksAnOverflow) {
  EXPECT_EQ(NumberText(3), u" 3");
  EXPECT_EQ(NumberText(-1), u"-1");
  EXPECT_EQ(RightAligned(7, 2), u" 7");
  EXPECT_EQ(RightAligned(100, 2), u"%100");
}

TEST(RecordFile, GapsAreZeroBytesThatReadAsNothing) {
  RecordFile file(4, "");
  file.SetText(2, {0, 2}, u"abc");
  file.SetText(3, {0, 4}, IntegerText(-2));
  // Record 1 was never written and stays zero, abc is cut to its field of two bytes, and spaces
  // fill the rest. The s keeps the literal from ending at its first zero byte.
  EXPECT_EQ(file.bytes(), "\0\0\0\0ab  \xFE\xFF  "s);
  EXPECT_EQ(file.GetText(1, {0, 4}), u"");
  EXPECT_EQ(file.GetInteger(1, {0, 4}), 0);
  EXPECT_EQ(file.GetInteger(3, {0, 4}), -2);
  EXPECT_EQ(file.GetText(99, {0, 4}), u"");
}

TEST(Paper, CodesTakeNoColumnAndTextsCannotSmuggleThemIn) {
  Paper paper;
  // The code fills no column, so At(3) adds two spaces; column 4 is already past, so Line adds
  // none.
  paper.Code(printer_code::kDoubleStrikeOn).At(3).Write(u"a\033ñ").Line(4, u"past");
  EXPECT_EQ(paper.bytes(), "\x1BG  a \xA4past\r\n");
}

}  // namespace
}  // namespace krt
