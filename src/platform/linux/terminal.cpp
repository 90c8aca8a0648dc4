/*
 * Keeps the terminal in step with the picture the program draws, and queues typed keys. The waits
 * repeat two steps: Paint sends what output the terminal will take, and Serve sleeps in ppoll and
 * then feeds input to the decoder. Bytes not yet taken stay in unsent_, and a new picture is
 * composed only once it is empty. A disturbance noted by mode_ makes the next Paint start over
 * from an unknown screen.
 */
#include "platform/linux/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include "platform/linux/monotonic_now.h"

namespace krt {
namespace {

[[noreturn]] void TerminalIsGone() { throw std::runtime_error("la terminal se cerró"); }

bool IsPassing(int error) { return error == EAGAIN || error == EINTR; }

// If the ioctl fails the size stays zero, which IsTooSmall lets pass.
winsize TerminalSize() {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  return size;
}

// A serial line reports no size at all, and is trusted.
bool IsTooSmall(winsize size) {
  return size.ws_row != 0 && (size.ws_row < Screen::kRows || size.ws_col < Screen::kColumns);
}

// Neither dimension is asked to shrink: a window of 30 rows by 60 columns requests 30 by 80.
std::string GrowRequest(winsize size) {
  return "\033[8;" + std::to_string(std::max<int>(size.ws_row, Screen::kRows)) + ';' +
         std::to_string(std::max<int>(size.ws_col, Screen::kColumns)) + 't';
}

std::string TooSmallNotice(winsize size) {
  return "\033[0m\033[2J\033[H"
         "Agrande la ventana: hacen falta\r\n"
         "80 columnas y 25 filas.\r\n"
         "Ahora hay " +
         std::to_string(size.ws_col) + " y " + std::to_string(size.ws_row) + '.';
}

// ppoll rejects a negative timeout, so a past deadline gives zero; 1.5 s left gives 1 and
// 500000000.
timespec TimeLeft(Instant deadline) {
  const Duration left = deadline - MonotonicNow();
  if (left <= 0s) return {};
  return {.tv_sec = left / 1s, .tv_nsec = left % 1s / 1ns};
}

}  // namespace

Terminal::Terminal(const std::optional<Baton>& baton, LinuxPort& port, PrinterLines& printer_lines)
    : port_(port),
      mode_(baton ? std::optional(baton->terminal_as_found) : std::nullopt, port, printer_lines) {
  if (baton) {
    screen_ = baton->picture;
    painter_ = ScreenPainter(screen_);
    keys_ = baton->typed_ahead;
  }
}

std::optional<Key> Terminal::Read(Instant deadline) {
  // The body runs once even when the deadline has passed, so such a call still polls for a key.
  do {
    Paint();
    if (keys_.empty()) Serve(deadline);
  } while (keys_.empty() && MonotonicNow() < deadline);

  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void Terminal::SleepUntil(Instant deadline) {
  while (MonotonicNow() < deadline) {
    Paint();
    Serve(deadline);
  }
}

Baton Terminal::Settle() {
  // Serve(kNever) cannot oversleep a half-arrived key, because it also wakes at the decoder's own
  // deadline.
  for (Paint(); !unsent_.empty() || decoder_.deadline() != kNever; Paint()) Serve(kNever);
  return {.terminal_as_found = mode_.as_found(), .picture = screen_, .typed_ahead = keys_};
}

// A terminal that is slow to take its output misses pictures; it never holds the program up.
void Terminal::Paint() {
  if (mode_.TakeDisturbance()) Recover();
  Flush();
  // Composing now could cut into an escape sequence that is only partly sent.
  if (!unsent_.empty()) return;
  unsent_ = painter_.Paint(screen_);
  Flush();
}

void Terminal::Recover() {
  mode_.Enter();  // A shell resets the terminal when a program is stopped behind its back.
  unsent_.clear();
  if (IsTooSmall(TerminalSize())) WaitUntilBigEnough();
  painter_ = ScreenPainter();
}

void Terminal::WaitUntilBigEnough() {
  // This wait has no time limit, and the transmitter must not stay keyed through it.
  port_.ReleaseKeyingLine();
  const std::size_t keys_before = keys_.size();
  unsent_ = GrowRequest(TerminalSize());
  for (winsize size = TerminalSize(); IsTooSmall(size); size = TerminalSize()) {
    unsent_ += TooSmallNotice(size);
    while (!mode_.TakeDisturbance()) {
      Flush();
      Serve(kNever);
    }
    mode_.Enter();
  }
  keys_.resize(keys_before);  // What was typed blind is not acted on.
}

void Terminal::Flush() {
  if (unsent_.empty()) return;
  const ssize_t count = write(mode_.output().get(), unsent_.data(), unsent_.size());
  if (count < 0 && !IsPassing(errno)) TerminalIsGone();
  if (count > 0) unsent_.erase(0, count);
}

// Sleeps until the deadline, input, a disturbance or room for the unsent output.
void Terminal::Serve(Instant deadline) {
  // poll skips a negative descriptor; watching for room with nothing to send would wake it at
  // once, over and over.
  std::array<pollfd, 2> watched{{
      {.fd = STDIN_FILENO, .events = POLLIN},
      {.fd = unsent_.empty() ? -1 : mode_.output().get(), .events = POLLOUT},
  }};
  deadline = std::min(deadline, decoder_.deadline());
  const timespec timeout = TimeLeft(deadline);
  ppoll(watched.data(), watched.size(), deadline == kNever ? nullptr : &timeout,
        &mode_.sleep_mask());

  std::array<char, 256> input;
  ssize_t count = 0;
  // A hang-up or error also sets revents, and the read then reveals it.
  if (watched[0].revents != 0) {
    count = read(STDIN_FILENO, input.data(), input.size());
    if (count == 0 || (count < 0 && !IsPassing(errno))) TerminalIsGone();
  }
  // Fed even without bytes, so that the decoder learns the time.
  decoder_.Feed(BytesView(input.data(), std::max<ssize_t>(count, 0)), MonotonicNow(), keys_);
}

}  // namespace krt
