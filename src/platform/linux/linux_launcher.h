#pragma once

#include <filesystem>

#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/linux/terminal_mode.h"

namespace krt {

// Where the running executable is; the suite's other programs stand beside it.
std::filesystem::path ExecutableFolder();

// Replaces this process. Throws std::system_error when that fails.
[[noreturn]] void Execute(Program program);

class LinuxLauncher : public Launcher {
 public:
  LinuxLauncher(TerminalMode& mode, Files& files) : mode_(mode), files_(files) {}

  bool Has(Program program) override;
  bool RunOutside(const Path& path) override;

 private:
  TerminalMode& mode_;
  Files& files_;
};

}  // namespace krt
