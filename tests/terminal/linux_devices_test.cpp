#include <fcntl.h>
#include <gtest/gtest.h>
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

TEST_F(LinuxDevices, ADeadlineEndsACallThatSleepsTooLongAndNothingAfterIt) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const Descriptor reader(ends[0]);
  const Descriptor writer(ends[1]);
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
