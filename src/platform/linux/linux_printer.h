#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/printer_port.h"
#include "platform/stand_in_printer.h"

namespace krt {

// Whatever is at dev/prn gets the exact bytes, appended. While nothing is, the stand-in prints.
// Each printout, which ends at an Idle, goes where dev/prn leads when it starts: the operator may
// have moved the file away or linked another printer in the meantime.
class LinuxPrinter : public Printer {
 public:
  // The clock's sleeps keep the screen and the keyboard served while a slow printer is waited for.
  LinuxPrinter(Files& files, Clock& clock, PrinterLines& lines)
      : stand_in_(files), clock_(clock), lines_(lines) {}
  LinuxPrinter(const LinuxPrinter&) = delete;
  LinuxPrinter& operator=(const LinuxPrinter&) = delete;
  ~LinuxPrinter() override;

  std::size_t Write(BytesView bytes) override;

  // A printer on a parallel port is let go, and its data lines cleared.
  void Idle() override;

 private:
  void Start();
  bool IsStillAtThePath() const;
  void Open();
  bool Close();
  [[noreturn]] void Fail(int error);

  StandInPrinter stand_in_;
  Clock& clock_;
  PrinterLines& lines_;
  bool is_printing_ = false;
  bool uses_stand_in_ = false;
  Descriptor device_;
  std::optional<PrinterPort> port_;  // While device_ is an lp printer.
};

}  // namespace krt
