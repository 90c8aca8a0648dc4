/*
 * Starts other programs in two ways. Execute replaces this process with a program of the suite
 * from the executable's own folder, while RunOutside looks up a file, lends it the terminal and
 * waits for it to end as a child.
 */
#include "platform/linux/linux_launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace krt {
namespace {

const char* NameOf(Program program) {
  switch (program) {
    case Program::kMenu:
      return "krtmenu";
    case Program::kCwLogger:
      return "krtconcw";
    case Program::kPhoneLogger:
      return "krtconfo";
    case Program::kSheetEntry:
      return "krtplani";
    case Program::kViewer:
      return "krtvisua";
    case Program::kPrinter:
      return "krtprint";
    case Program::kMorseTrainer:
      return "krtmorse";
    case Program::kHelp:
      return "krthelp";
    case Program::kMemoryAid:
      return "krtmemo";
    case Program::kNone:
      break;
  }
  return "";
}

// Folders can pass X_OK too, hence the test for a regular file. The error code keeps an
// unreachable path from throwing.
bool IsExecutable(const std::filesystem::path& path) {
  std::error_code unreachable;
  return is_regular_file(path, unreachable) && access(path.c_str(), X_OK) == 0;
}

// The program starts with the signals as a shell would leave them, not as the suite holds them.
bool SpawnAndWait(std::string path) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  // The set is used twice: empty as the mask, so nothing is blocked, then full, so every signal
  // returns to its default action.
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const std::array<char*, 2> arguments{path.data(), nullptr};
  pid_t child = 0;
  const int error =
      posix_spawn(&child, path.c_str(), nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) return false;
  // The exit status is dropped: true means that the program started, not that it succeeded.
  waitpid(child, nullptr, 0);
  return true;
}

}  // namespace

// The kernel's link names the running file, whatever the current directory or the first argument
// says.
std::filesystem::path ExecutableFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Execute(Program program) {
  const std::filesystem::path path = ExecutableFolder() / NameOf(program);
  // Returns only on failure, with errno set; on success the process number and the descriptors
  // without close-on-exec carry over.
  execl(path.c_str(), NameOf(program), nullptr);
  throw std::system_error(errno, std::generic_category(), "no puedo iniciar " + path.string());
}

bool LinuxLauncher::Has(Program program) {
  return IsExecutable(ExecutableFolder() / NameOf(program));
}

bool LinuxLauncher::RunOutside(const Path& path) {
  std::optional<Path> found;
  try {
    found = files_.Find(path);
  } catch (const Fault&) {
    return false;  // A drive that cannot be read has no program on it.
  }
  if (!found || !IsExecutable(*found)) return false;

  bool ran = false;
  mode_.Lend([&] { ran = SpawnAndWait("./" + *found); });
  return ran;
}

}  // namespace krt
