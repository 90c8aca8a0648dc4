#pragma once

#include <deque>
#include <string>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/linux/baton.h"
#include "platform/linux/terminal_mode.h"
#include "platform/screen_painter.h"

namespace krt {

// The screen and the keyboard. Every wait of a program ends up here, where the picture is painted
// and keys are gathered. A terminal that is gone throws std::runtime_error, which ends the program.
class Terminal : public Keyboard {
 public:
  Terminal(const std::optional<Baton>& baton, LinuxPort& port, PrinterLines& printer_lines);

  Screen& screen() { return screen_; }
  TerminalMode& mode() { return mode_; }

  std::optional<Key> Read(Instant deadline) override;
  void SleepUntil(Instant deadline);

  // Paints the whole of the last picture and waits for any key that has only half arrived.
  Baton Settle();

 private:
  void Paint();
  void Recover();
  void WaitUntilBigEnough();
  void Flush();
  void Serve(Instant deadline);

  LinuxPort& port_;
  TerminalMode mode_;
  Screen screen_;
  ScreenPainter painter_;
  std::string unsent_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
};

}  // namespace krt
