// The launcher: gets a station folder ready and starts the menu in it.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/linux/linux_launcher.h"
#include "platform/linux/station_folder.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::fputs("uso: krtconcu [carpeta de la estación]\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    krt::EnterStationFolder(argc == 2 ? argv[1] : krt::DefaultStationFolder());
    krt::Execute(krt::Program::kMenu);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "KRTCONCU: no puedo empezar: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
