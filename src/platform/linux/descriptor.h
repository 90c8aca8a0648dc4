#pragma once

#include <chrono>
#include <utility>

namespace krt {

// Owns a file descriptor; a negative one is none.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() { Close(); }

  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }

  // False when the system reports a late write error.
  bool Close();

  // Leaves the descriptor open for good: the kernel closes it when the program ends.
  void Release() { fd_ = -1; }

  // For a close that may sleep in the kernel for long: a child process that nobody waits for, and
  // that keeps no other descriptor of this program, closes the last copy. False when no child
  // could be made; the descriptor is then still open here.
  bool CloseInTheBackground();

  // False when the time runs out first. Safe in a signal handler.
  bool WaitUntilWritable(std::chrono::milliseconds longest) const;

 private:
  int fd_ = -1;
};

}  // namespace krt
