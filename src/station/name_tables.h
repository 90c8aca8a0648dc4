#pragma once

#include <vector>

#include "station/station_file.h"

namespace krt {

inline constexpr int kAreaNameWidth = 14;
inline constexpr int kCategoryCount = 9;
inline constexpr int kCheckLogCategory = 9;

// Categories 7 and 8 only hold a place in the list.
constexpr bool IsRealCategory(int category) {
  return (category >= 1 && category <= 6) || category == kCheckLogCategory;
}

// Names by number. A number outside the table, such as a damaged file may hold, has an empty name.
class NameTable {
 public:
  NameTable() = default;
  explicit NameTable(std::vector<Text> names) : names_(std::move(names)) {}

  TextView operator[](int number) const {
    return number >= 0 && number < std::ssize(names_) ? names_[number] : TextView();
  }

 private:
  std::vector<Text> names_;
};

// The tables built into the suite: areas 0 to 50, categories 1 to 9.
NameTable AreaNames();
NameTable CategoryNames();

// The tables as the station data file holds them, which is where most programs take them from.
NameTable ReadAreaNames(const StationFile& file);
NameTable ReadCategoryNames(const StationFile& file);

// Writes the built-in tables into the station data.
void TableRefresh(StationFile& file);

}  // namespace krt
