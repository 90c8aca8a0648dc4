#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <thread>

#include "platform/linux/call_deadline.h"
#include "platform/linux/linux_disk.h"
#include "platform/linux/linux_printer.h"
#include "platform/linux/monotonic_now.h"
#include "real/scratch_folder.h"

namespace krt {
namespace {

namespace fs = std::filesystem;

class LinuxDevices : public testing::Test {
 protected:
  LinuxDevices() {
    fs::current_path(station.path());
    fs::create_directory("dev");
  }
  ~LinuxDevices() override { fs::current_path(KRT_BUILD_FOLDER); }

  static std::optional<FaultCode> CodeOf(const std::function<void()>& work) {
    const std::optional<Fault> fault = FaultOf(work);
    return fault ? std::optional(fault->code()) : std::nullopt;
  }

  ScratchFolder station;
  LinuxDisk disk;
  Files files{disk};
  VirtualClock clock;
  PrinterLines printer_lines;
  LinuxPrinter printer{files, clock, printer_lines};
};

TEST_F(LinuxDevices, FilesKeepTheirLinksAndPermissionsAndReportWhatIsInTheWay) {
  station.Put("LOG.CW", "old");
  fs::permissions("LOG.CW", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("LOG.CW", "link");
  files.Replace("LINK", "new");
  EXPECT_EQ(station.Get("LOG.CW"), "new");
  EXPECT_EQ(fs::status("LOG.CW").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::permissions("LOG.CW", fs::perms::owner_read);
  mkfifo("PIPE.CW", 0600);
  fs::create_symlink("unplugged", "dev/a");
  EXPECT_EQ(CodeOf([&] { files.Replace("LOG.CW", ""); }), FaultCode::kPermissionDenied);
  EXPECT_EQ(CodeOf([&] { files.Read("PIPE.CW"); }), FaultCode::kPermissionDenied);
  EXPECT_EQ(CodeOf([&] { files.Replace("dev/a/X.CW", ""); }), FaultCode::kPathNotFound);
  EXPECT_EQ(files.List(".CW"), std::vector<std::string>{"LOG.CW"});
}

TEST_F(LinuxDevices, ThePrinterAppendsExactBytesOrFaults) {
  const auto print_to = [&](const char* device) {
    fs::remove("dev/prn");
    fs::create_symlink(device, "dev/prn");
    return CodeOf([&] { printer.Write("\033G\xA4\r\n"); });
  };
  mkfifo("dev/fifo", 0600);
  station.Put("dev/paper", "old");
  EXPECT_EQ(print_to("unplugged"), FaultCode::kDeviceFault);
  EXPECT_EQ(print_to("fifo"), FaultCode::kDeviceFault);
  EXPECT_EQ(print_to("/dev/full"), FaultCode::kOutOfPaper);
  EXPECT_EQ(print_to("paper"), std::nullopt);
  EXPECT_EQ(station.Get("dev/paper"), "old\033G\xA4\r\n");
  EXPECT_FALSE(fs::exists("impreso.txt"));
}

TEST_F(LinuxDevices, EachPrintoutGoesWhereThePrinterPathLeadsWhenItStarts) {
  const auto printout = [&](BytesView bytes, const std::function<void()>& meanwhile = nullptr) {
    return CodeOf([&] {
      printer.Write(bytes);
      if (meanwhile) meanwhile();
      printer.Write(",");
      printer.Idle();
    });
  };
  const auto replace = [&](const std::function<void()>& make) {
    fs::remove("dev/prn");
    make();
  };
  station.Put("dev/prn", "");
  EXPECT_EQ(printout("one"), std::nullopt);
  fs::rename("dev/prn", "dev/sheet1");
  station.Put("dev/prn", "");
  EXPECT_EQ(printout("two"), std::nullopt);
  EXPECT_EQ(station.Get("dev/sheet1"), "one,");
  EXPECT_EQ(station.Get("dev/prn"), "two,");
  replace([&] { station.Put("dev/prn", ""); });
  EXPECT_EQ(printout("three"), std::nullopt);
  EXPECT_EQ(station.Get("dev/prn"), "three,");

  // Within a printout the printer stays what it was.
  EXPECT_EQ(printout("four",
                     [&] {
                       fs::rename("dev/prn", "dev/sheet2");
                       station.Put("dev/prn", "");
                     }),
            std::nullopt);
  EXPECT_EQ(station.Get("dev/sheet2"), "three,four,");
  EXPECT_EQ(station.Get("dev/prn"), "");

  replace([] { fs::create_directory("dev/prn"); });
  EXPECT_EQ(printout("five"), FaultCode::kDeviceFault);
  replace([] { fs::create_symlink("/dev/full", "dev/prn"); });
  EXPECT_EQ(printout("five"), FaultCode::kOutOfPaper);
  replace([] {});
  EXPECT_EQ(printout("five"), std::nullopt);
  EXPECT_EQ(station.Get("impreso.txt"), "five,");

  // Nor does the reader of a FIFO see an end where one printout of several pages goes idle.
  mkfifo("dev/prn", 0600);
  const Descriptor reader(open("dev/prn", O_RDONLY | O_NONBLOCK));
  std::array<char, 16> read_back{};
  for (const BytesView page : {"six", "seven"}) {
    EXPECT_EQ(printout(page), std::nullopt);
    EXPECT_EQ(read(reader.get(), read_back.data(), read_back.size()), std::ssize(page) + 1);
    EXPECT_EQ(read(reader.get(), read_back.data(), read_back.size()), -1) << "an end";
  }
}

TEST_F(LinuxDevices, APrinterThatStopsTakingBytesFaultsInsteadOfHanging) {
  mkfifo("dev/prn", 0600);
  const Descriptor reader(open("dev/prn", O_RDONLY | O_NONBLOCK));
  const Bytes flood(4 << 20, 'x');
  EXPECT_LT(printer.Write(flood), flood.size());
  EXPECT_EQ(CodeOf([&] { printer.Write(flood); }), FaultCode::kDeviceFault);
}

struct Pipe {
  Pipe() {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    reader = Descriptor(ends[0]);
    writer = Descriptor(ends[1]);
  }

  // True when every copy of the writing end has been closed, within a few seconds.
  bool IsClosed() const {
    pollfd request{.fd = reader.get(), .events = POLLIN};
    char byte = 0;
    return poll(&request, 1, 5000) == 1 && read(reader.get(), &byte, 1) == 0;
  }

  Descriptor reader;
  Descriptor writer;
};

// A connection on the loopback whose peer reads nothing. Its close sleeps, as long as it lingers,
// while data is still unsent.
struct StalledConnection {
  StalledConnection() {
    const Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener.get(), generic, length), 0);
    EXPECT_EQ(listen(listener.get(), 1), 0);
    EXPECT_EQ(getsockname(listener.get(), generic, &length), 0);
    own = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    connect(own.get(), generic, length);
    peer = Descriptor(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    const std::string block(1 << 16, 'x');
    while (write(own.get(), block.data(), block.size()) > 0) {
    }
    const linger lingering{.l_onoff = 1, .l_linger = 60};
    setsockopt(own.get(), SOL_SOCKET, SO_LINGER, &lingering, sizeof lingering);
  }

  Descriptor own;
  Descriptor peer;
};

TEST_F(LinuxDevices, AChildClosesWhatWouldSleepAndKeepsNothingElseOpen) {
  StalledConnection stalled;
  Pipe kept;
  const Instant start = MonotonicNow();
  EXPECT_TRUE(stalled.own.CloseInTheBackground());
  EXPECT_LT(MonotonicNow() - start, 5s);
  EXPECT_FALSE(stalled.own);

  // The child still sleeps, but holds no copy of anything else.
  kept.writer.Close();
  EXPECT_TRUE(kept.IsClosed());
  stalled.peer.Close();  // Which ends its sleep.
}

// The filter names calls by their numbers on the processor that this was built for.
#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kArchitecture = 0;  // Unknown: the test is skipped.
#endif

// From here on, the process's calls of these fail with the error, as a kernel or a filter may make
// them fail.
void Refuse(std::initializer_list<long> calls, int error) {
  std::vector<sock_filter> program{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
  for (const long call : calls) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog filter{.len = static_cast<unsigned short>(program.size()),
                          .filter = program.data()};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    std::perror("seccomp");
    std::_Exit(2);
  }
}

// Each case runs in a process of its own, whose exit says what it found. The processes that it
// makes are its own to end, so that one that a fault leaves waiting for ever holds nothing up.
void BecomeReaper() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

// Plain system calls: the sanitizers' checks of a C++ stream call what the case may have refused.
[[noreturn]] void Report(const char* fault) {
  const std::string path = "/proc/self/task/" + std::to_string(gettid()) + "/children";
  std::array<char, 4096> children{};
  const int file = open(path.c_str(), O_RDONLY);
  const ssize_t count = read(file, children.data(), children.size() - 1);
  close(file);
  for (char* at = children.data(); count > 0 && *at != '\0';) {
    char* end = nullptr;
    const long child = std::strtol(at, &end, 10);
    if (end == at) break;
    kill(static_cast<pid_t>(child), SIGKILL);
    at = end;
  }
  if (fault != nullptr) std::fputs(fault, stderr);
  std::_Exit(fault == nullptr ? 0 : 1);
}

TEST_F(LinuxDevices, ABackgroundCloseNeverWaitsHereNorLeavesACopyOpen) {
  if (kArchitecture == 0) GTEST_SKIP() << "no system call filter for this processor";
  // Without close_range, the child closes the other descriptors one by one.
  EXPECT_EXIT(
      {
        BecomeReaper();
        Refuse({SYS_close_range}, ENOSYS);
        StalledConnection stalled;
        Pipe kept;
        if (!stalled.own.CloseInTheBackground()) Report("not closed");
        kept.writer.Close();
        if (!kept.IsClosed()) Report("the child kept a copy");
        Report(nullptr);
      },
      testing::ExitedWithCode(0), "");

  // Where no child can be made, nothing is closed here, and nothing waits.
  for (const long call : {SYS_pipe2, SYS_clone}) {
    EXPECT_EXIT(
        {
          BecomeReaper();
          StalledConnection stalled;
          Refuse({call, SYS_clone3}, EAGAIN);
          const Instant start = MonotonicNow();
          if (stalled.own.CloseInTheBackground()) Report("closed");
          if (MonotonicNow() - start > 5s) Report("waited");
          if (fcntl(stalled.own.get(), F_GETFD) < 0) Report("not open");
          Report(nullptr);
        },
        testing::ExitedWithCode(0), "")
        << call;
  }
}

TEST_F(LinuxDevices, ADeadlineEndsACallThatSleepsTooLongAndNothingAfterIt) {
  const Pipe pipe;
  const Descriptor& reader = pipe.reader;
  const Descriptor& writer = pipe.writer;
  char byte = 0;
  const Instant start = MonotonicNow();
  {
    const CallDeadline deadline(20ms);
    EXPECT_EQ(read(reader.get(), &byte, 1), -1);
    EXPECT_EQ(errno, EINTR);
  }
  EXPECT_LT(MonotonicNow() - start, 2s);

  // Also when the thread was held up until after the deadline, before its call began to sleep.
  {
    const std::jthread rescue([&](const std::stop_token& stop) {
      std::mutex mutex;
      std::unique_lock lock(mutex);
      if (!std::condition_variable_any().wait_for(lock, stop, 3s, [] { return false; })) {
        ASSERT_EQ(write(writer.get(), "!", 1), 1);
      }
    });
    const CallDeadline deadline(10ms);
    for (const Instant busy_until = MonotonicNow() + 100ms; MonotonicNow() < busy_until;) {
    }
    EXPECT_EQ(read(reader.get(), &byte, 1), -1);
    EXPECT_EQ(errno, EINTR);
  }

  {
    const CallDeadline deadline(20ms);
    ASSERT_EQ(write(writer.get(), "x", 1), 1);
    EXPECT_EQ(read(reader.get(), &byte, 1), 1);
  }
  std::this_thread::sleep_for(50ms);  // The timer's signal would end the test program now.
}

}  // namespace
}  // namespace krt
