#pragma once

#include "platform/files.h"
#include "platform/printer.h"

namespace krt {

// Serves while no printer is connected: appends the pages to impreso.txt as plain UTF-8 text with
// their form feeds, ready for any printer of today. A control code must come whole in one Write.
class StandInPrinter : public Printer {
 public:
  explicit StandInPrinter(Files& files) : files_(files) {}

  std::size_t Write(BytesView bytes) override;

 private:
  Files& files_;
};

}  // namespace krt
