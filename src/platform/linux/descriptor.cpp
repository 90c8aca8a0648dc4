#include "platform/linux/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

namespace krt {

bool Descriptor::Close() { return fd_ < 0 || close(std::exchange(fd_, -1)) == 0; }

namespace {

// Closes every descriptor but the two.
void KeepOnly(int first, int second) {
  const auto [low, high] = std::minmax(first, second);
  if (low > 0) close_range(0, low - 1, 0);
  if (high > low + 1) close_range(low + 1, high - 1, 0);
  close_range(high + 1, UINT_MAX, 0);
}

}  // namespace

// The children of a program with several threads may call only what a signal handler may. The
// child's close must be the last, so it waits until every other copy of `go` has gone too.
void Descriptor::CloseInTheBackground() {
  if (fd_ < 0) return;
  std::array<int, 2> go{};
  if (pipe2(go.data(), O_CLOEXEC) != 0) {
    Close();
    return;
  }
  const pid_t child = fork();
  if (child == 0) {
    if (fork() == 0) {
      setsid();              // A hang-up of the terminal must not end the close half-way.
      KeepOnly(fd_, go[0]);  // Among the others the station folder's lock.
      char byte = 0;
      while (read(go[0], &byte, 1) > 0) {
      }
      close(fd_);
    }
    _exit(0);
  }
  if (child > 0) waitpid(child, nullptr, 0);
  Close();
  close(go[1]);
  close(go[0]);
}

bool Descriptor::WaitUntilWritable(std::chrono::milliseconds longest) const {
  pollfd request{.fd = fd_, .events = POLLOUT};
  const int ready = poll(&request, 1, static_cast<int>(longest.count()));
  return ready > 0 || (ready < 0 && errno == EINTR);
}

}  // namespace krt
