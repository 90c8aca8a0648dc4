/*
 * Keeps the files that a real run of the program works on in a folder of its own. A test sets up
 * the station there, lets the program run, and reads back its files and the trace of its port
 * writes. Since the program runs alongside the test, results are polled for and not expected at
 * once.
 */
#include "real/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/station_machine.h"

namespace krt {

ScratchFolder::ScratchFolder() {
  std::string name = KRT_BUILD_FOLDER "/scratch-XXXXXX";
  // mkdtemp writes the final name over the six X, so it needs a string that can be changed.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all does not throw for a file it cannot delete, which would end the
  // test run from inside a destructor.
  std::error_code still_in_use;
  std::filesystem::remove_all(path_, still_in_use);
}

Bytes ScratchFolder::Get(const std::string& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void ScratchFolder::Put(const std::string& name, BytesView bytes) const {
  // Lets a name such as dev/lpt be written before its folder exists.
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

void ScratchFolder::SetUpStation() const {
  StationMachine station;
  station.SetStation(station_record::kSoundLength, u"0");
  Put(kStationFileName, station.Station().bytes());
  Put("dev/lpt", "");
}

std::vector<RecordedPort::Entry> ScratchFolder::PortWrites() const {
  std::vector<RecordedPort::Entry> writes;
  std::istringstream trace(Get("dev/lpt"));
  // Each entry is a time in microseconds and a value, both in decimal. Reading stops at the first
  // pair that is not complete.
  for (std::int64_t microseconds = 0, value = 0; trace >> microseconds >> value;) {
    writes.push_back({Instant(Duration(microseconds)), static_cast<std::uint8_t>(value)});
  }
  return writes;
}

bool ScratchFolder::IsKeyed() const {
  const std::vector<RecordedPort::Entry> writes = PortWrites();
  // The port holds its value until the next write, so the last one decides. Without any write the
  // line counts as not keyed.
  return !writes.empty() && (writes.back().value & kKeyingLine) != 0;
}

bool Eventually(const std::function<bool()>& condition,
                std::chrono::steady_clock::duration longest) {
  const auto give_up = std::chrono::steady_clock::now() + longest;
  // The condition is looked at before the clock, so it is tried at least once even with no time to
  // wait.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace krt
