#pragma once

#include "platform/clock.h"
#include "platform/linux/descriptor.h"
#include "platform/stand_in_printer.h"

namespace krt {

// Whatever is at dev/prn gets the exact bytes, appended. While nothing is, the stand-in prints.
class LinuxPrinter : public Printer {
 public:
  // The clock's sleeps keep the screen and the keyboard served while a slow printer is waited for.
  LinuxPrinter(Files& files, Clock& clock) : stand_in_(files), clock_(clock) {}

  std::size_t Write(BytesView bytes) override;

 private:
  [[noreturn]] void Fail(int error);

  StandInPrinter stand_in_;
  Clock& clock_;
  Descriptor device_;
};

}  // namespace krt
