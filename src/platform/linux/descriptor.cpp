#include "platform/linux/descriptor.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace krt {

bool Descriptor::Close() { return fd_ < 0 || close(std::exchange(fd_, -1)) == 0; }

// The children of a program with several threads may call only what a signal handler may.
void Descriptor::CloseInTheBackground() {
  if (fd_ < 0) return;
  const pid_t child = fork();
  if (child == 0) {
    if (fork() == 0) {
      setsid();  // A hang-up of the terminal must not end the close half-way.
      if (fd_ > 0) close_range(0, fd_ - 1, 0);
      close_range(fd_ + 1, UINT_MAX, 0);  // Among them the station folder's lock.
      close(fd_);
    }
    _exit(0);
  }
  if (child > 0) waitpid(child, nullptr, 0);
  Close();  // Not the last copy while the child lives, so this one does not wait.
}

bool Descriptor::WaitUntilWritable(std::chrono::milliseconds longest) const {
  pollfd request{.fd = fd_, .events = POLLOUT};
  const int ready = poll(&request, 1, static_cast<int>(longest.count()));
  return ready > 0 || (ready < 0 && errno == EINTR);
}

}  // namespace krt
