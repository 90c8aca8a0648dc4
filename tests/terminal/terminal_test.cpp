/*
 * Checks the suite in a real terminal kept by tmux: its clock, keys, window sizes, hand-overs
 * between programs, and the ways it can end. The tests act through keys, signals and tmux
 * commands, then poll the screen, the station folder or the port's writes until the expected state
 * appears. The WhileKeyed tests first put a long dash on the air and interrupt it, to see that the
 * line is released early.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>

#include "platform/key_decoder.h"
#include "terminal/tmux.h"

namespace krt {
namespace {

using testing::HasSubstr;

class RealTerminal : public Tmux {
 protected:
  // With the station filled in beforehand, the tests can count on LU1ZZV in the menu and Juan in
  // the farewell.
  RealTerminal() { station.SetUpStation(); }
};

TEST_F(RealTerminal, TheClockRunsAndTheFarewellGivesTheTerminalBack) {
  OpenTerminal();
  StartSuite();
  // With flow control left on, Ctrl-S would freeze the output, and the clock could not change the
  // picture below.
  Press("C-s");
  const std::string first = Picture();
  EXPECT_TRUE(Eventually([&] { return Picture() != first; }));
  EXPECT_THAT(Command("capture-pane -p -e"), HasSubstr("\033[93m"));  // Yellow.
  Type("9");
  Await("chau.... Juan");
  ExpectTerminalAsFound();
}

// What tmux really sends for the keys that the programs use, each between two bars.
TEST_F(RealTerminal, EveryKeyFromTheTerminalIsDecodedToItsScanCode) {
  const std::pair<const char*, Key> keys[] = {
      {"F1", Key::kF1},        {"F4", Key::kF4},          {"F5", Key::kF5},
      {"F10", Key::kF10},      {"F11", Key::kF11},        {"F12", Key::kF12},
      {"S-F1", Key::kShiftF1}, {"S-F3", Key::kShiftF3},   {"S-F9", Key::kShiftF9},
      {"M-F9", Key::kAltF9},   {"M-F10", Key::kAltF10},   {"M-x", Key::kAltX},
      {"M-k", Key::kAltK},     {"M-b", Key::kAltB},       {"M-i", Key::kAltI},
      {"M-0", Key::kAlt0},     {"Home", Key::kHome},      {"End", Key::kEnd},
      {"PPage", Key::kPageUp}, {"NPage", Key::kPageDown}, {"IC", Key::kInsert},
      {"DC", Key::kDelete},    {"Up", Key::kUp},          {"Down", Key::kDown},
      {"Left", Key::kLeft},    {"Right", Key::kRight},    {"BSpace", Key::kBackspace},
      {"Enter", Key::kEnter},  {"Escape", Key::kEscape}};
  OpenTerminal();
  // Raw mode passes the bytes to cat unchanged. The quoted blank keeps the typed command from
  // matching "reading keys", so the wait ends only when echo has run, after stty.
  Type("stty raw -echo; echo reading' 'keys; exec cat >keys\r");
  Await("reading keys");
  for (const auto& [name, key] : keys) {
    Press(name);
    Type("|");
  }
  Type("ñ|");
  // One bar follows each key of the table, and one more follows the ñ.
  ASSERT_TRUE(Eventually(
      [&] { return std::ranges::count(station.Get("keys"), '|') == std::ssize(keys) + 1; }));

  std::deque<Key> decoded;
  const Bytes typed = station.Get("keys");
  for (std::size_t start = 0, end = 0; (end = typed.find('|', start)) != Bytes::npos;
       start = end + 1) {
    // A fresh decoder for each key keeps an unfinished sequence from spilling into the next one.
    KeyDecoder decoder;
    decoder.Feed(BytesView(typed).substr(start, end - start), Instant(0ms), decoded);
    // A lone ESC may be the start of a longer sequence. Feeding nothing at the deadline makes the
    // decoder settle what it still holds.
    if (decoder.deadline() != kNever) decoder.Feed("", decoder.deadline(), decoded);
  }
  std::vector<Key> expected;
  for (const auto& [name, key] : keys) expected.push_back(key);
  // The ñ arrives as two UTF-8 bytes but must come out as the single key 164.
  expected.push_back(Key{164});
  EXPECT_THAT(decoded, testing::ElementsAreArray(expected)) << testing::PrintToString(typed);
}

// One row too few brings the notice, and enlarging the window brings the menu. Shrinking it to 40
// columns brings the notice back with the current size, and exactly 80 by 25 is enough.
TEST_F(RealTerminal, ASmallTerminalIsToldWhatIsNeeded) {
  OpenTerminal(80, 24);
  Type(kLauncher + std::string(" .\r"));
  Await("80 columnas y 25 filas");
  Command("resize-window -x 100 -y 30");
  Await("LEAME (L)");
  Command("resize-window -x 40 -y 25");
  Await("Ahora hay 40 y 25");
  Command("resize-window -x 80 -y 25");
  Await("Velmorante -1999-                      ║");
}

TEST_F(RealTerminal, ThePictureTheKeysAndTheLockPassThroughAHandOver) {
  OpenTerminal();
  StartSuite();
  // The name is sent together with the menu choice, so its first letters may arrive while one
  // program hands over to the next; none may be lost.
  Type("4Fahead");
  Await("Nombre del nuevo archivo: ahead...");
  EXPECT_THAT(Picture(), HasSubstr("║ LU1ZZV ║"));  // The menu's.
  Command("resize-window -x 90 -y 30");
  Type("\b");
  Await("ahea....");
  EXPECT_THAT(Picture(), HasSubstr("║ LU1ZZV ║"));

  // A second suite in the same folder must be turned away. The sleep keeps its window open, as
  // tmux would otherwise close it with its message.
  Command("new-window -c " + station.path().string() + " '" + kLauncher +
          " .; echo status $?; sleep 60'");
  Await("status 1");
  EXPECT_THAT(Picture(), HasSubstr("ya está abierto"));
}

TEST_F(RealTerminal, WithoutATerminalThereIsOneLine) {
  // Input comes from /dev/null and output goes to a pipe, so the launcher finds no terminal; echo
  // adds its exit status as the last line.
  EXPECT_EQ(
      Shell(std::string("(") + kLauncher + ' ' + station.path().string() + " </dev/null; echo $?)"),
      "KRTCONCU: hace falta una terminal de 80 columnas y 25 filas\n1\n");
}

TEST_F(RealTerminal, AnOutsideProgramGetsTheTerminalAsItWasFound) {
  station.Put("FRUMB1.EXE", "#!/bin/sh\nstty -g >lent; echo the show; read key\n");
  permissions(station.path() / "FRUMB1.EXE", std::filesystem::perms::owner_all);
  OpenTerminal();
  StartSuite();
  Type("f");
  Await("the show");
  EXPECT_EQ(station.Get("lent"), station.Get("found"));
  Press("C-c");
  Await("LEAME (L)");
}

TEST_F(RealTerminal, TheLauncherAddsOnlyWhatIsMissing) {
  station.Put("LEAME", "mine");
  const Bytes data = station.Get("datos.krt");
  Shell(kLauncher + (' ' + station.path().string()) + " </dev/null");
  EXPECT_EQ(station.Get("datos.krt"), data);
  // LEAME counts as leame whatever its case, so nothing is put under the lower-case name.
  EXPECT_EQ(station.Get("leame"), "");
  EXPECT_THAT(station.Get("consejos"), HasSubstr("CONSEJOS"));
  EXPECT_TRUE(is_directory(station.path() / "dev/b"));
  EXPECT_FALSE(is_symlink(station.path() / "dev/lpt"));
}

// At one word a minute, so that the dash that is on the air lasts long enough to act in.
class WhileKeyed : public RealTerminal, public testing::WithParamInterface<const char*> {
 protected:
  explicit WhileKeyed(Job job = Job::kRecorded) : job_(job) {}

  void SetUp() override {
    OpenTerminal();
    StartSuite(kLauncher, job_);
    Type("4C");
    Await("Nombre del nuevo archivo");
    Type("test\r--------------T");
    // The speed must have reached 1 before F5 sends, or the dash would be over too soon.
    Await("V=  1");
    Press("F5");
    ASSERT_TRUE(Eventually([&] { return station.IsKeyed(); }));
  }

  // The dash would last 3.3 s.
  void ExpectReleasedEarly() {
    ASSERT_TRUE(Eventually([&] { return !station.IsKeyed(); }));
    const auto writes = station.PortWrites();
    // The first nonzero write keys the line, and the write after it is taken as the release. A gap
    // under 3 s cannot be the whole dash.
    const auto keyed = std::find_if(writes.begin(), writes.end(),
                                    [](const auto& write) { return write.value != 0; });
    EXPECT_LT(keyed[1].time - keyed[0].time, 3s);
  }

 private:
  Job job_;
};

// The shell reports a job stopped once the process that it started has stopped. Were that a
// script around the suite, the report could come before the suite had left its screen, and go
// with it.
class WhileKeyedAlone : public WhileKeyed {
 protected:
  WhileKeyedAlone() : WhileKeyed(Job::kAlone) {}
};

TEST_P(WhileKeyed, ASignalReleasesTheLineAndTheTerminal) {
  Signal(GetParam());
  ExpectReleasedEarly();
  ExpectTerminalAsFound();
}
// By default each of these signals ends a process at once, without a chance to release anything.
INSTANTIATE_TEST_SUITE_P(Signals, WhileKeyed, testing::Values("TERM", "HUP", "SEGV", "PROF"));

// Runs once without a parameter, so GetParam must not be called here.
TEST_F(WhileKeyed, CtrlCDoesToo) {
  Press("C-c");
  ExpectReleasedEarly();
  ExpectTerminalAsFound();
}

// Stopping must bring back the shell's own screen, with the text from before the suite, and fg
// must draw the logger again.
TEST_F(WhileKeyedAlone, CtrlZReleasesTheLineAndFgBringsThePictureBack) {
  Press("C-z");
  ExpectReleasedEarly();
  Await("before the suite");
  Await("Stopped");
  Type("fg\r");
  Await("Total de Puntos");
}

TEST_F(WhileKeyed, ATerminalThatShrinksReleasesTheLine) {
  Command("resize-window -x 80 -y 10");
  ExpectReleasedEarly();
}

TEST_F(WhileKeyed, ATerminalThatClosesEndsTheProgram) {
  Command("kill-server");
  ExpectReleasedEarly();
  // An ended process has an empty command line in /proc while it waits for its parent, and no
  // entry after that; both read as empty here.
  const std::string command_line =
      "/proc/" + std::to_string(std::stoi(station.Get("pid"))) + "/cmdline";
  EXPECT_TRUE(Eventually([&] { return station.Get(command_line).empty(); }));
}

}  // namespace
}  // namespace krt
