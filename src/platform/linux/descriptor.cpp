#include "platform/linux/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace krt {

bool Descriptor::Close() { return fd_ < 0 || close(std::exchange(fd_, -1)) == 0; }

bool Descriptor::WaitUntilWritable(std::chrono::milliseconds longest) const {
  pollfd request{.fd = fd_, .events = POLLOUT};
  const int ready = poll(&request, 1, static_cast<int>(longest.count()));
  return ready > 0 || (ready < 0 && errno == EINTR);
}

}  // namespace krt
