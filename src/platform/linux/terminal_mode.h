#pragma once

#include <termios.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/linux/descriptor.h"
#include "platform/linux/linux_port.h"
#include "platform/linux/printer_port.h"

namespace krt {

// Holds the terminal in full-screen mode. On every way out, signals and crashes included, it
// releases the keying line and gives the terminal back as it was found; a fatal signal also clears
// the data lines under the printer. A stop releases the keying line. Only one may exist.
class TerminalMode {
 public:
  // `inherited` is how the terminal was found by the program that handed over, which left it in
  // full-screen mode.
  TerminalMode(const std::optional<termios>& inherited, LinuxPort& port,
               PrinterLines& printer_lines);
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  ~TerminalMode();

  const termios& as_found() const { return as_found_; }

  // Writes to it never block.
  const Descriptor& output() const { return output_; }

  // Safe in a signal handler, and harmless when repeated.
  void Enter();

  // Gives the terminal, as it was found, to another program for a while. Ctrl+C ends only that one.
  void Lend(const std::function<void()>& use);

  // The signal mask to sleep with. Resizing and continuing get through only then, so that neither
  // can slip in between a look at TakeDisturbance and the sleep.
  const sigset_t& sleep_mask() const { return sleep_mask_; }

  // Whether the picture may have been lost since the last call.
  bool TakeDisturbance() { return disturbed_.exchange(false); }

  // Holds signals back until the next program has its handlers in place, and gives it the real
  // standard error.
  void PrepareHandOver();

 private:
  static void OnFatalSignal(int signal_number);
  static void OnSuspend(int signal_number);
  static void OnBackgroundAccess(int signal_number);
  static void OnDisturbance(int signal_number);

  void Leave();
  void InstallHandlers();
  void Send(std::string_view sequence) const;
  void RestoreErrors() const;

  LinuxPort& port_;
  PrinterLines& printer_lines_;
  termios as_found_{};
  Descriptor output_;
  Descriptor real_errors_;
  Descriptor nowhere_;
  sigset_t sleep_mask_{};
  std::atomic<bool> entered_;
  std::atomic<bool> disturbed_ = false;
};

}  // namespace krt
