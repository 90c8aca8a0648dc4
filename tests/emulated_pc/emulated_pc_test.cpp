#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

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
constexpr int kPageContacts = 49;  // The most that one page of the sheet holds.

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

  // From the menu to the CW logger's chooser, and back.
  Duration TimeToChooser() {
    const Instant start = Now();
    Step("4C", kChooser);
    const Duration taken = Now() - start;
    Step("\r", kMenu);
    return taken;
  }

  // A process in the guest that takes all the time it is given, and ends with the object.
  class Hog {
   public:
    explicit Hog(EmulatedPc& pc) : pc_(pc) {
      pc_.Guest("sh -c 'while :; do :; done' </dev/null >/dev/null 2>&1 & echo $! >/tmp/hog");
    }
    Hog(const Hog&) = delete;
    Hog& operator=(const Hog&) = delete;
    ~Hog() { pc_.Guest("kill $(cat /tmp/hog)"); }

   private:
    EmulatedPc& pc_;
  };

  std::string Path(const std::string& name) const { return (pc.path() / name).string(); }

  std::size_t PaperSize() const { return std::filesystem::file_size(Path("paper")); }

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

  // The values written to the data register so far, with the time of each, as the host's clock
  // has it.
  const std::vector<RecordedPort::Entry>& DataWrites() {
    static const std::regex kWrite(
        R"(\d+@(\d+)\.(\d+):parallel_ioport_write write \[\w+\] addr 0x0(\d) val 0x([0-9a-f]+))");
    std::ifstream trace(Path("trace"));
    trace.seekg(static_cast<std::streamoff>(traced_));
    // QEMU may be in the middle of a line.
    for (std::string line; std::getline(trace, line) && !trace.eof();) {
      traced_ += line.size() + 1;
      std::smatch match;
      if (!std::regex_search(line, match, kWrite) || std::stoi(match[3]) != kDataRegister) continue;
      const auto time = std::chrono::seconds(std::stoll(match[1])) +
                        std::chrono::microseconds(std::stoll(match[2]));
      writes_.push_back(
          {Instant(time), static_cast<std::uint8_t>(std::stoi(match[4], nullptr, 16))});
    }
    return writes_;
  }

  std::vector<RecordedPort::Entry> DataWritesSince(std::size_t count) {
    const std::vector<RecordedPort::Entry>& writes = DataWrites();
    return {writes.begin() + static_cast<std::ptrdiff_t>(count), writes.end()};
  }

  // The data lines as the last write left them.
  std::optional<std::uint8_t> DataLines() {
    const std::vector<RecordedPort::Entry>& writes = DataWrites();
    if (writes.empty()) return std::nullopt;
    return writes.back().value;
  }

  bool IsKeyed() { return (DataLines().value_or(0) & kKeyingLine) != 0; }

  // On the clock of QEMU's trace.
  static Instant Now() {
    return Instant(
        std::chrono::duration_cast<Duration>(std::chrono::system_clock::now().time_since_epoch()));
  }

  ScratchFolder pc;

 private:
  Descriptor commands_;
  Descriptor replies_;
  std::string replied_;
  std::size_t answered_ = 0;  // The replies up to here have been returned.
  std::size_t traced_ = 0;
  std::vector<RecordedPort::Entry> writes_;
};

// The keyer's dot at the speed shown: the word PARIS with its blank lasts 19.48 base delays, and a
// minute at one word a minute; a dot is a third of a base delay.
Duration KeyerDot() {
  return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(60) /
                                              (19.48 * 3 * kKeyerSpeed));
}

// The call's dot is the median of its dot-sized marks, which a mark or two that a busy machine held
// up or cut short do not move. It must be the keyer's own, within a twentieth; and every length of
// the call, in those dots, within a fifth of a dot of the nearest of the keyer's proportions: dot,
// dash, and the gaps within a sign, between signs and between words.
void ExpectKeyerTiming(const std::vector<Mark>& marks) {
  std::vector<Duration> lengths;
  for (const Mark& mark : marks) lengths.push_back(mark.end - mark.start);
  const Duration shortest = *std::min_element(lengths.begin(), lengths.end());
  std::vector<Duration> dots;
  std::copy_if(lengths.begin(), lengths.end(), std::back_inserter(dots),
               [&](Duration length) { return length < 2 * shortest; });
  std::nth_element(dots.begin(), dots.begin() + std::ssize(dots) / 2, dots.end());
  const Duration dot = dots[dots.size() / 2];
  EXPECT_NEAR(static_cast<double>(dot.count()) / static_cast<double>(KeyerDot().count()), 1, 0.05)
      << "dot of " << dot.count() << " µs";

  const MorseTiming timing = KeyerSpeed(kKeyerSpeed, 1000).Timing();
  const double dot_passes = timing.dot;
  const std::vector<double> sizes{1, timing.dash / dot_passes,
                                  1 + timing.character_gap / dot_passes,
                                  1 + 2 * timing.character_gap / dot_passes};
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
    lengths.push_back(marks[i + 1].start - marks[i].end);
  }
  std::vector<double> misses;
  for (const Duration length : lengths) {
    const double dots_long = static_cast<double>(length.count()) / static_cast<double>(dot.count());
    double miss = dots_long;
    for (const double size : sizes)
      miss = std::abs(dots_long - size) < std::abs(miss) ? dots_long - size : miss;
    misses.push_back(miss);
  }
  EXPECT_THAT(misses, Each(AllOf(Ge(-0.2), Le(0.2)))) << "dot of " << dot.count() << " µs";
}

TEST_F(EmulatedPc, ThePortAndThePrinterThroughTheKernelsDrivers) {
  station.SetUpStation();
  station.Put("TEST.CW", MakeLog(MakeContacts(std::vector<Text>(kPageContacts, u"LU2HH"))));
  Boot();
  Step("krtconcu /station\r", kMenu);

  // Another program holds the port: the CW logger leaves it alone and comes as soon as with the
  // port free, also where the kernel does not say who holds it and the claim must give up.
  const Duration free = TimeToChooser();
  Guest("krtportholder /dev/parport0 &");
  ASSERT_TRUE(Eventually([&] { return Replies().find("held\n") != std::string::npos; }))
      << Replies();
  const std::size_t writes_before_held = DataWrites().size();
  EXPECT_LT(TimeToChooser(), free + 2s);
  Guest("mount -t tmpfs unsaid /proc/sys/dev/parport");
  EXPECT_LT(TimeToChooser(), free + 2s);
  Guest("umount /proc/sys/dev/parport");
  EXPECT_EQ(DataWrites().size(), writes_before_held);

  // The printer says so.
  ReachPrintMenu();
  Step("2", "Prepare la Impresora");
  Step("\r", kPrinterFault);
  EXPECT_EQ(PaperSize(), 0U);

  // Once it lets go, a key prints, and the data lines are left at 0.
  Guest("killall krtportholder");
  Step("\r", "Imprime Contactos", false);
  ASSERT_TRUE(Eventually([&] { return Shows("Radio Club: Del Sur") && !Shows(kPrinterFault); }));
  const Bytes page = pc.Get("paper");
  EXPECT_THAT(page, testing::HasSubstr("LU2HH"));
  EXPECT_EQ(DataLines(), 0);

  // A regular file at dev/prn gets the same bytes.
  Guest("rm dev/prn && : >dev/prn");
  Step("9", "Imprime Contactos");
  Step("2", "Prepare la Impresora");
  Type("\r");
  ASSERT_TRUE(
      Eventually([&] { return Guest("wc -c <dev/prn") == std::to_string(page.size()) + '\n'; }));
  EXPECT_EQ(Guest("od -An -tx1 -v dev/prn | tr -d ' \\n'"), Hex(page));
  Guest("rm dev/prn && ln -s /dev/lp0 dev/prn");
  EscapeTo(kMenu);

  // The printer ended by a signal in the middle of a page leaves the data lines at 0, and the
  // paper with the page's beginning. A process that takes the guest's time slows the printout.
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    const std::size_t before = PaperSize();
    ReachPrintMenu();
    Step("2", "Prepare la Impresora");
    {
      Guest("renice -n 19 $(pidof krtprint)");
      const Hog hog(*this);
      Type("\r");
      ASSERT_TRUE(Eventually([&] { return PaperSize() > before; }));
      Guest(std::string("killall -") + signal + " krtprint");
    }
    // The terminal is given back before the printer is closed.
    ASSERT_TRUE(Eventually([&] { return Guest("pidof krtprint").empty(); }));
    Await("guest$");
    EXPECT_EQ(DataLines(), 0) << signal;
    const Bytes printed = pc.Get("paper").substr(before);
    EXPECT_LT(printed.size(), page.size()) << signal;
    EXPECT_TRUE(page.starts_with(printed)) << signal;
    Step("krtconcu /station\r", kMenu);
  }

  // While lp prints another program's long file, the logger leaves the port alone: the printout
  // goes on while the logger is open, and every byte reaches the paper.
  constexpr std::size_t kLongFile = 150'000;
  Guest("head -c " + std::to_string(kLongFile) + " /dev/urandom >/tmp/long");
  const std::size_t before_long = PaperSize();
  Guest("cat /tmp/long >/dev/lp0 &");
  ASSERT_TRUE(Eventually([&] { return PaperSize() > before_long; }));
  Step("4C", kChooser);
  const std::size_t at_chooser = PaperSize();
  ASSERT_LT(at_chooser, before_long + kLongFile) << "The printout ended before the logger came.";
  EXPECT_EQ(Guest("echo answering"), "answering\n");
  ASSERT_TRUE(Eventually([&] { return PaperSize() > at_chooser; }));
  ASSERT_TRUE(Eventually([&] { return PaperSize() == before_long + kLongFile; }, 90s));
  EXPECT_EQ(Shell("tail -c " + std::to_string(kLongFile) + ' ' + Path("paper") + " | md5sum"),
            Guest("md5sum </tmp/long"));
  Step("\r", kMenu);

  // Another program left every data line high. The CW logger clears them, and F1 keys the call at
  // the speed shown.
  Guest("krtportholder /dev/parport0 0xff &");
  ASSERT_TRUE(Eventually([&] { return DataLines() == 0xff; }));
  Guest("killall krtportholder");
  Step("4C", kChooser);
  Step("noche\r", "V= " + std::to_string(kKeyerSpeed));
  EXPECT_EQ(DataLines(), 0);
  std::size_t writes_before = DataWrites().size();
  Press("F1");
  Await("transmitiendo...");
  Await("transmitiendo...", false);
  const std::vector<Mark> marks = KeyedMarks(DataWritesSince(writes_before));
  ASSERT_FALSE(marks.empty());
  const Mark dot = *std::min_element(
      marks.begin(), marks.end(), [](Mark a, Mark b) { return a.end - a.start < b.end - b.start; });
  EXPECT_EQ(DecodeMorse(marks, dot.end - dot.start), "CQ TEST LU1ZZV K");
  ExpectKeyerTiming(marks);

  // ESC in the call's first element, a dash, ends the call within its first sign, and the line
  // falls at once.
  writes_before = DataWrites().size();
  Press("F1");
  ASSERT_TRUE(Eventually([&] { return IsKeyed(); }));
  const Instant escaped = Now();
  Press("Escape");
  ASSERT_TRUE(Eventually([&] { return !IsKeyed(); }));
  Await("transmitiendo...", false);
  const std::vector<RecordedPort::Entry> call = DataWritesSince(writes_before);
  EXPECT_LE(KeyedMarks(call).size(), 4U);
  EXPECT_LT(call.back().time - escaped, 500ms);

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
