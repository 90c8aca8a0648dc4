// Holds the parallel port at the path given, as another program would, until it is ended.
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int port = open(argv[1], O_RDWR);
  if (port < 0 || ioctl(port, PPCLAIM) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  pause();  // Its end lets the port go.
}
