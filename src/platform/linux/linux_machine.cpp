#include "platform/linux/linux_machine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/linux/alsa_sound.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_disk.h"
#include "platform/linux/linux_launcher.h"
#include "platform/linux/linux_printer.h"
#include "platform/linux/terminal.h"

namespace krt {
namespace {

// Two suites in one folder would overwrite each other's contacts. The lock is on the folder itself,
// so it leaves nothing behind, and it dies with the process.
Descriptor LockStationFolder() {
  Descriptor folder(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("ya está abierto en esta carpeta; use esa ventana o ciérrela");
  }
  return folder;
}

void Run(ProgramEntry entry) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("hace falta una terminal de 80 columnas y 25 filas");
  }
  const std::optional<Baton> inherited = TakeBaton();
  const Descriptor lock = inherited ? Descriptor(inherited->folder_lock) : LockStationFolder();
  prctl(PR_SET_TIMERSLACK, 1);  // Sleeps end on time: they are the length of a dot.

  LinuxPort port;
  PrinterLines printer_lines;
  Terminal terminal(inherited, port, printer_lines);
  LinuxDisk disk;
  Files files(disk);
  LinuxClock clock(terminal, files);
  AlsaSound sound;
  Speaker speaker(clock, sound);
  LinuxPrinter printer(files, clock, printer_lines);
  LinuxLauncher launcher(terminal.mode(), files);
  Machine machine{terminal.screen(), terminal, speaker, clock, port, printer, files, launcher};

  const Program next = entry(machine);
  clock.SleepUntil(sound.SilentAt());
  if (next == Program::kNone) return;

  Baton baton = terminal.Settle();
  baton.folder_lock = lock.get();
  PassBaton(baton);
  terminal.mode().PrepareHandOver();
  Execute(next);
}

}  // namespace

void RunOnLinux(ProgramEntry entry) {
  int status = EXIT_SUCCESS;
  try {
    Run(entry);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "KRTCONCU: %s\n", error.what());
    status = EXIT_FAILURE;
  }
  // The sound thread may still be inside ALSA, which must not be torn down under it.
  std::quick_exit(status);
}

}  // namespace krt
