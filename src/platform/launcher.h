#pragma once

#include "platform/disk.h"

namespace krt {

// A program ends by returning the one that takes its place; kNone ends the suite.
enum class Program {
  kNone,
  kMenu,
  kCwLogger,
  kPhoneLogger,
  kSheetEntry,
  kViewer,
  kPrinter,
  kMorseTrainer,
  kHelp,
  kMemoryAid,
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Whether the program is installed, so that handing over to it will work.
  virtual bool Has(Program program) = 0;

  // Lends the terminal to a program that is not part of the suite and waits for it to end. Returns
  // false when there is no such program. The path matches in any letter case.
  virtual bool RunOutside(const Path& path) = 0;
};

}  // namespace krt
