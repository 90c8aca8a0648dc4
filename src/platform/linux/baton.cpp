/*
 * Carries a program's state across the exec that replaces it, in a memory file held at a fixed
 * descriptor number. PassBaton writes a head and then the keys; TakeBaton, in the next program,
 * checks the head before it trusts the rest.
 */
#include "platform/linux/baton.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/linux/descriptor.h"

namespace krt {
namespace {

constexpr int kBatonDescriptor = 99;

// The keys follow it.
struct BatonHead {
  // A hand-over keeps the process number; nothing else that is open under our descriptor holds it.
  pid_t process = getpid();
  std::size_t head_size = sizeof(BatonHead);

  int folder_lock = -1;
  termios terminal_as_found{};
  Screen picture;
  std::size_t key_count = 0;
};
static_assert(std::is_trivially_copyable_v<BatonHead>);

// Reads by offset, since the writes left the shared file position at the end.
bool ReadAt(std::size_t offset, void* data, std::size_t size) {
  return pread(kBatonDescriptor, data, size, static_cast<off_t>(offset)) ==
         static_cast<ssize_t>(size);
}

bool Append(const Descriptor& file, const void* data, std::size_t size) {
  return write(file.get(), data, size) == static_cast<ssize_t>(size);
}

}  // namespace

std::optional<Baton> TakeBaton() {
  BatonHead head;
  // A short read, another process number or a head of another size means no baton, and the
  // descriptor is left alone.
  if (!ReadAt(0, &head, sizeof head) || head.process != getpid() || head.head_size != sizeof head) {
    return std::nullopt;
  }
  const Descriptor file(kBatonDescriptor);
  std::vector<Key> keys(head.key_count);
  if (!ReadAt(sizeof head, keys.data(), keys.size() * sizeof(Key))) keys.clear();
  // Undoes what PassBaton did to the lock, so that programs started later do not inherit it.
  fcntl(head.folder_lock, F_SETFD, FD_CLOEXEC);
  return Baton{head.folder_lock, head.terminal_as_found, head.picture, {keys.begin(), keys.end()}};
}

void PassBaton(const Baton& baton) {
  const std::vector<Key> keys(baton.typed_ahead.begin(), baton.typed_ahead.end());
  const BatonHead head{.folder_lock = baton.folder_lock,
                       .terminal_as_found = baton.terminal_as_found,
                       .picture = baton.picture,
                       .key_count = keys.size()};
  const Descriptor file(memfd_create("baton", MFD_CLOEXEC));
  // The copy that dup2 makes lacks close-on-exec and so outlives the exec, while the original
  // closes on return.
  if (!file || !Append(file, &head, sizeof head) ||
      !Append(file, keys.data(), keys.size() * sizeof(Key)) ||
      dup2(file.get(), kBatonDescriptor) < 0) {
    throw std::system_error(errno, std::generic_category(), "no puedo pasar al programa siguiente");
  }
  fcntl(baton.folder_lock, F_SETFD, 0);
}

}  // namespace krt
