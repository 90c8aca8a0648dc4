#include "platform/linux/linux_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace krt {
namespace {

constexpr const char* kPrinterPath = "dev/prn";

// A printer that takes nothing for this long is off line.
constexpr Duration kPatience = 5s;
constexpr Duration kRetryPause = 10ms;

// A link to a printer that is unplugged counts: the operator expects paper, not a file.
bool IsConnected() {
  struct stat status {};
  return lstat(kPrinterPath, &status) == 0;
}

}  // namespace

// Where the printer could not be let go, the kernel closes it at the end, which may wait.
LinuxPrinter::~LinuxPrinter() {
  if (!Close()) device_.Release();
}

std::size_t LinuxPrinter::Write(BytesView bytes) {
  if (!is_printing_) Start();
  if (uses_stand_in_) return stand_in_.Write(bytes);

  if (!device_) Open();
  const Instant give_up = clock_.Now() + kPatience;
  while (true) {
    if (port_ && port_->IsHeldByAnother()) Fail(EBUSY);
    const ssize_t count = write(device_.get(), bytes.data(), bytes.size());
    if (count > 0) return count;
    if (count < 0 && errno != EAGAIN && errno != EINTR) Fail(errno);
    // Closing a printer that is merely slow could lose what its driver still holds.
    if (clock_.Now() >= give_up) throw Fault(FaultCode::kDeviceFault, kPrinterPath);
    clock_.SleepUntil(clock_.Now() + kRetryPause);
  }
}

void LinuxPrinter::Idle() {
  is_printing_ = false;
  if (port_ && !Close()) throw Fault(FaultCode::kDeviceFault, kPrinterPath);
}

// A printer that dev/prn still leads to stays open, so that the reader of a FIFO sees no end.
void LinuxPrinter::Start() {
  uses_stand_in_ = !IsConnected();
  if (device_ && (uses_stand_in_ || !IsStillAtThePath()) && !Close()) {
    throw Fault(FaultCode::kDeviceFault, kPrinterPath);
  }
  is_printing_ = true;
}

// The open file holds its inode, so a file made in its place cannot have the same one.
bool LinuxPrinter::IsStillAtThePath() const {
  struct stat at_path {};
  struct stat open {};
  return stat(kPrinterPath, &at_path) == 0 && fstat(device_.get(), &open) == 0 &&
         at_path.st_dev == open.st_dev && at_path.st_ino == open.st_ino;
}

// It stays open between writes, or the reader of a FIFO would take each for the end.
void LinuxPrinter::Open() {
  port_ = PrinterPort::Of(kPrinterPath);
  if (port_ && port_->IsHeldByAnother()) Fail(EBUSY);
  device_ = Descriptor(open(kPrinterPath, O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!device_) Fail(errno);
  if (port_ && port_->port()) lines_.Opened(*port_->port(), device_.get());
}

// Closing lp sleeps until the port is free when another program took it, so a child process that
// nobody waits for does it then, and the data lines are left to that program. False when no child
// could be made: the printer is then still open, and nothing has waited.
bool LinuxPrinter::Close() {
  const bool is_taken = port_ && port_->IsHeldByAnother();
  if (is_taken && !device_.CloseInTheBackground()) return false;
  lines_.Closing();
  device_.Close();
  if (port_ && port_->port() && !is_taken) port_->port()->ClearDataLines();
  port_.reset();
  return true;
}

// What the operator sends once the fault is mended starts anew.
void LinuxPrinter::Fail(int error) {
  is_printing_ = false;
  Close();
  // The printer drivers report the end of the paper as a full disk.
  throw Fault(error == ENOSPC ? FaultCode::kOutOfPaper : FaultCode::kDeviceFault, kPrinterPath);
}

}  // namespace krt
