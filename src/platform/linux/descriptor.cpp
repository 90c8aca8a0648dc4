#include "platform/linux/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>

namespace krt {

bool Descriptor::Close() { return fd_ < 0 || close(std::exchange(fd_, -1)) == 0; }

namespace {

// Where close_range is refused (kernels before 5.9, or a filter), one by one.
void CloseRange(unsigned first, unsigned last) {
  if (first > last || close_range(first, last, 0) == 0) return;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Every descriptor was opened below the hard limit, which the kernel keeps to about a million.
  last = static_cast<unsigned>(std::min<rlim_t>({last, limit.rlim_max - 1, INT_MAX}));
  for (unsigned fd = first; fd <= last; ++fd) close(static_cast<int>(fd));
}

// Closes every descriptor but the two.
void KeepOnly(int first, int second) {
  const auto [low, high] =
      std::minmax({static_cast<unsigned>(first), static_cast<unsigned>(second)});
  if (low > 0) CloseRange(0, low - 1);
  CloseRange(low + 1, high - 1);
  CloseRange(high + 1, UINT_MAX);
}

bool HasEndedWell(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The children of a program with several threads may call only what a signal handler may. The
// grandchild's close must be the last, so it waits until every other copy of `go` has gone too;
// and where no grandchild was made, the close stays here, undone.
bool Descriptor::CloseInTheBackground() {
  if (fd_ < 0) return true;
  std::array<int, 2> go{};
  if (pipe2(go.data(), O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();              // A hang-up of the terminal must not end the close half-way.
      KeepOnly(fd_, go[0]);  // Among the others the station folder's lock.
      char byte = 0;
      while (read(go[0], &byte, 1) > 0) {
      }
      close(fd_);
      _exit(0);
    }
    _exit(grandchild > 0 ? 0 : 1);
  }
  const bool handed_over = child > 0 && HasEndedWell(child);
  if (handed_over) Close();  // Before `go` has no writer left, which lets the grandchild close.
  close(go[1]);
  close(go[0]);
  return handed_over;
}

bool Descriptor::WaitUntilWritable(std::chrono::milliseconds longest) const {
  pollfd request{.fd = fd_, .events = POLLOUT};
  const int ready = poll(&request, 1, static_cast<int>(longest.count()));
  return ready > 0 || (ready < 0 && errno == EINTR);
}

}  // namespace krt
