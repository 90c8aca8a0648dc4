#pragma once

#include <filesystem>

namespace krt {

// ~/KRTCONCU.
std::filesystem::path DefaultStationFolder();

// Makes the folder if need be and enters it. The delivered files and device names that it lacks, in
// any letter case, are added; nothing that is there is touched. Throws when it cannot be done.
void EnterStationFolder(const std::filesystem::path& folder);

}  // namespace krt
