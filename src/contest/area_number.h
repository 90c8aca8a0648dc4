#pragma once

#include <array>

namespace krt {

// 1 to 25 the Argentine provinces, 26 to 40 the listed countries, 50 any other country.
using AreaNumber = int;

inline constexpr AreaNumber kNoArea = 0;
inline constexpr AreaNumber kLastProvince = 25;
inline constexpr AreaNumber kLastListedCountry = 40;
inline constexpr AreaNumber kUnlistedCountry = 50;

// Scored contacts by AreaNumber. The contest log has room for areas 1 to 56.
using MultiplierCounts = std::array<int, 57>;

}  // namespace krt
