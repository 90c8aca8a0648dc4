#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
  LinuxPrinter printer{files, clock};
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
  stalled.own.CloseInTheBackground();
  EXPECT_LT(MonotonicNow() - start, 5s);
  EXPECT_FALSE(stalled.own);

  // The child still sleeps, but holds no copy of anything else.
  kept.writer.Close();
  EXPECT_TRUE(kept.IsClosed());
  stalled.peer.Close();  // Which ends its sleep.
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

  {
    const CallDeadline deadline(20ms);
    ASSERT_EQ(write(writer.get(), "x", 1), 1);
    EXPECT_EQ(read(reader.get(), &byte, 1), 1);
  }
  std::this_thread::sleep_for(50ms);  // The timer's signal would end the test program now.
}

}  // namespace
}  // namespace krt
