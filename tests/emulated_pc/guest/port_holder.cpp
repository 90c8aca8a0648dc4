// Holds the parallel port at the path given, as another program would, until it is ended. With a
// value after the path, it first sets the data lines to it; they keep it after the end.
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return 2;
  const int port = open(argv[1], O_RDWR);
  if (port < 0 || ioctl(port, PPCLAIM) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  if (argc == 3) {
    unsigned char lines = static_cast<unsigned char>(std::strtol(argv[2], nullptr, 0));
    ioctl(port, PPWDATA, &lines);
  }
  std::puts("held");
  std::fflush(stdout);
  pause();  // Its end lets the port go.
}
