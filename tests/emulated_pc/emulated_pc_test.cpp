#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <thread>

#include "keyer/keyer_speed.h"
#include "platform/linux/descriptor.h"
#include "support/morse_decoder.h"
#include "support/station_machine.h"
#include "terminal/tmux.h"

namespace krt {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr const char* kMenu = "LEAME (L) - CONSEJOS (C)";
constexpr const char* kPrinterFault = " dije:  PREPARE IMPRESORA !!!";
constexpr const char* kChooser = "Nombre del nuevo archivo";
constexpr int kKeyerSpeed = 15;  // A new contest's, in words per minute.
constexpr std::uint8_t kDataRegister = 0;

std::string Hex(BytesView bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) {
    for (const int digit : {byte >> 4, byte & 15}) hex += "0123456789abcdef"[digit];
  }
  return hex;
}

// A PC that QEMU emulates, with the kernel's own drivers for the parallel port (ppdev) and the
// printer (lp). Its console is this terminal; everything that leaves its parallel port is seen
// here: each write of the port's registers in QEMU's trace, and each byte that the printer was
// strobed for in a file.
class EmulatedPc : public Tmux {
 protected:
  void Boot() {
    const std::string made = Shell(KRT_SOURCE_FOLDER "/tests/emulated_pc/make_guest.sh " +
                                   std::string(KRT_BUILD_FOLDER) + ' ' + station.path().string() +
                                   ' ' + pc.path().string());
    const std::size_t last_line = made.rfind('\n', made.size() - 2) + 1;
    const std::string kernel = made.substr(last_line, made.size() - last_line - 1);
    ASSERT_TRUE(made.ends_with('\n') && std::filesystem::is_regular_file(kernel)) << made;
    for (const char* end : {"control.in", "control.out"}) mkfifo(Path(end).c_str(), 0600);

    const std::vector<std::string> arguments{
        "-accel tcg -m 256 -display none -monitor none -no-reboot",
        "-kernel " + kernel,
        "-initrd " + Path("initrd.gz"),
        "-append 'console=ttyS0 quiet panic=-1'",
        "-chardev stdio,id=console,signal=off -serial chardev:console",
        "-chardev pipe,id=control,path=" + Path("control") + " -serial chardev:control",
        "-parallel file:" + Path("paper"),
        "-msg timestamp=on -trace parallel_ioport_write -D " + Path("trace"),
    };
    std::string command = "exec qemu-system-x86_64";
    for (const std::string& argument : arguments) command += ' ' + argument;
    OpenTerminal();
    Type(command + '\r');
    Await("guest$");
    commands_ = Descriptor(open(Path("control.in").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    replies_ = Descriptor(open(Path("control.out").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  }

  // Types, and waits for the screen that the keys lead to: keys that come while a program starts
  // are not all kept.
  void Step(const std::string& keys, const std::string& until, bool shown = true) {
    Type(keys);
    Await(until, shown);
  }

  bool Shows(const std::string& text) const { return Picture().find(text) != std::string::npos; }

  void EscapeTo(const std::string& until) {
    for (int tries = 0; tries < 8 && !Shows(until); ++tries) {
      Press("Escape");
      Eventually([&] { return Shows(until); }, 2s);
    }
    Await(until);
  }

  void ReachPrintMenu() {
    Step("3", "ESC ==> Regresa");
    Step("C", "para IMPRIMIR");
    Step("\r", "F1 => PRINT");
    Press("F1");
    Await("CONFIRME ESTOS DATOS");
    Step("9", "DATOS A IMPRIMIR");
    Step("1Del Sur\r53 de abril\r\rDipolo\r\r100 W\r\rno\r", "Amp.Lineal y Watts: no");
    Step("9", "Imprime Contactos");
  }

  std::string Path(const std::string& name) const { return (pc.path() / name).string(); }

  // All that the guest's commands have printed so far. Read often, so that the guest is never held
  // up by a full pipe.
  const std::string& Replies() {
    std::array<char, 4096> block;
    for (ssize_t count = 0; (count = read(replies_.get(), block.data(), block.size())) > 0;)
      replied_.append(block.data(), count);
    return replied_;
  }

  // Runs a shell command in the guest, beside whatever its console is doing, and returns what it
  // printed.
  std::string Guest(const std::string& command) {
    const std::string line = command + '\n';
    EXPECT_EQ(write(commands_.get(), line.data(), line.size()), std::ssize(line));
    const std::string end = "@@ ";
    std::size_t found = std::string::npos;
    if (!Eventually(
            [&] { return (found = Replies().find(end, answered_)) != std::string::npos; })) {
      ADD_FAILURE() << "no reply to " << command;
      return {};
    }
    const std::string reply = replied_.substr(answered_, found - answered_);
    answered_ = replied_.find('\n', found) + 1;
    return reply;
  }

  // The values written to the data register since the last call, with QEMU's time of each.
  std::vector<RecordedPort::Entry> DataWrites() {
    static const std::regex kWrite(
        R"(\d+@(\d+)\.(\d+):parallel_ioport_write write \[\w+\] addr 0x0(\d) val 0x([0-9a-f]+))");
    std::vector<RecordedPort::Entry> writes;
    const std::string trace = pc.Get("trace");
    const std::size_t end = trace.rfind('\n') + 1;  // QEMU may be in the middle of a line.
    std::istringstream lines(trace.substr(traced_, end - traced_));
    traced_ = end;
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, kWrite) || std::stoi(match[3]) != kDataRegister) continue;
      const auto time = std::chrono::seconds(std::stoll(match[1])) +
                        std::chrono::microseconds(std::stoll(match[2]));
      writes.push_back(
          {Instant(time), static_cast<std::uint8_t>(std::stoi(match[4], nullptr, 16))});
    }
    all_writes_.insert(all_writes_.end(), writes.begin(), writes.end());
    return writes;
  }

  // The data lines as the last write left them.
  std::optional<std::uint8_t> DataLines() {
    DataWrites();
    if (all_writes_.empty()) return std::nullopt;
    return all_writes_.back().value;
  }

  bool IsKeyed() { return (DataLines().value_or(0) & kKeyingLine) != 0; }

  ScratchFolder pc;

 private:
  Descriptor commands_;
  Descriptor replies_;
  std::string replied_;
  std::size_t answered_ = 0;  // The replies up to here have been returned.
  std::size_t traced_ = 0;
  std::vector<RecordedPort::Entry> all_writes_;
};

// Every length of the call, in dots, against the nearest of the keyer's own: dot, dash, and the
// gaps within a sign, between signs and between words. Emulated time wanders a little, so a fifth
// of a dot either way counts.
void ExpectKeyerProportions(const std::vector<Mark>& marks) {
  // With many passes to an element, their rounding does not show.
  const MorseTiming timing = KeyerSpeed(kKeyerSpeed, 1000).Timing();
  const double dot = timing.dot;
  const std::vector<double> sizes{1, timing.dash / dot, 1 + timing.character_gap / dot,
                                  1 + 2 * timing.character_gap / dot};
  std::vector<Duration> lengths;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    lengths.push_back(marks[i].end - marks[i].start);
    if (i + 1 < marks.size()) lengths.push_back(marks[i + 1].start - marks[i].end);
  }
  const Duration shortest = *std::min_element(lengths.begin(), lengths.end());
  std::vector<double> misses;
  for (const Duration length : lengths) {
    const double dots = static_cast<double>(length.count()) / static_cast<double>(shortest.count());
    double miss = dots;
    for (const double size : sizes)
      miss = std::abs(dots - size) < std::abs(miss) ? dots - size : miss;
    misses.push_back(miss);
  }
  EXPECT_THAT(misses, Each(AllOf(Ge(-0.2), Le(0.2)))) << "dot of " << shortest.count() << " µs";
}

TEST_F(EmulatedPc, ThePortAndThePrinterThroughTheKernelsDrivers) {
  station.SetUpStation();
  station.Put("TEST.CW", MakeLog(MakeContacts({u"LU1AA", u"PY2AA", u"LU2HH"})));
  Boot();

  // Another program holds the port: the CW logger gives up on it, and the printer says so.
  Guest("krtportholder /dev/parport0 &");
  ASSERT_TRUE(Eventually([&] { return Replies().find("held\n") != std::string::npos; }))
      << Replies();
  Step("krtconcu /station\r", kMenu);
  Step("4C", kChooser);
  Step("\r", kMenu);
  ReachPrintMenu();
  Step("2", "Prepare la Impresora");
  Step("\r", kPrinterFault);
  EXPECT_EQ(pc.Get("paper"), "");

  // Once it lets go, a key prints, and the data lines are left at 0.
  Guest("killall krtportholder");
  Step("\r", "Imprime Contactos", false);
  ASSERT_TRUE(Eventually([&] { return Shows("Radio Club: Del Sur") && !Shows(kPrinterFault); }));
  const Bytes paper = pc.Get("paper");
  EXPECT_THAT(paper, testing::HasSubstr("LU2HH"));
  EXPECT_EQ(DataLines(), 0);

  // A regular file at dev/prn gets the same bytes.
  Guest("rm dev/prn && : >dev/prn");
  Step("9", "Imprime Contactos");
  Step("2", "Prepare la Impresora");
  Type("\r");
  ASSERT_TRUE(
      Eventually([&] { return Guest("wc -c <dev/prn") == std::to_string(paper.size()) + '\n'; }));
  EXPECT_EQ(Guest("od -An -tx1 -v dev/prn | tr -d ' \\n'"), Hex(paper));
  EscapeTo(kMenu);

  // Another program left every data line high. The CW logger clears them, and F1 keys the call at
  // the speed shown.
  Guest("krtportholder /dev/parport0 0xff &");
  ASSERT_TRUE(Eventually([&] { return DataLines() == 0xff; }));
  Guest("killall krtportholder");
  Step("4C", kChooser);
  Step("noche\r", "V= " + std::to_string(kKeyerSpeed));
  const std::vector<RecordedPort::Entry> cleared = DataWrites();
  ASSERT_FALSE(cleared.empty());
  EXPECT_EQ(cleared.back().value, 0);
  Press("F1");
  Await("transmitiendo...");
  Await("transmitiendo...", false);
  const std::vector<Mark> marks = KeyedMarks(DataWrites());
  ASSERT_FALSE(marks.empty());
  const Mark dot = *std::min_element(
      marks.begin(), marks.end(), [](Mark a, Mark b) { return a.end - a.start < b.end - b.start; });
  EXPECT_EQ(DecodeMorse(marks, dot.end - dot.start), "CQ TEST LU1ZZV K");
  ExpectKeyerProportions(marks);

  // ESC in the call's first element, a dash, lets the line fall.
  Press("F1");
  ASSERT_TRUE(Eventually([&] { return IsKeyed(); }));
  Press("Escape");
  ASSERT_TRUE(Eventually([&] { return !IsKeyed(); }));
  Await("transmitiendo...", false);

  // And so do Alt+X, and SIGTERM while keyed.
  Step("\033x", kMenu);
  EXPECT_EQ(DataLines(), 0);
  Step("4C", kChooser);
  Step("noche\r", "EXISTENTE");
  Step("\r", "Na.Zeland ZL");  // A log continued shows no speed.
  Press("F1");
  ASSERT_TRUE(Eventually([&] { return IsKeyed(); }));
  Guest("killall -TERM krtconcw");
  Await("guest$");
  EXPECT_EQ(DataLines(), 0);
}

}  // namespace
}  // namespace krt
