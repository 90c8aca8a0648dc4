// Run by the build: writes the station data file that a new station folder is given.

#include <cstdlib>
#include <fstream>

#include "station/station_data.h"

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  std::ofstream file(argv[1], std::ios::binary);
  file << krt::DeliveredStationFile().bytes();
  file.close();
  return file ? EXIT_SUCCESS : EXIT_FAILURE;
}
