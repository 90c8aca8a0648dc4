#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace krt {

// Gives the same draws in every run, on every system, until it is seeded.
class Random {
 public:
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // In [0, 1).
  double Fraction() { return std::ldexp(static_cast<double>(engine_()), -32); }

  // A fraction of the way from `first` to `last`, rounded: the ends are half as likely as the rest.
  int Between(int first, int last) {
    return first + static_cast<int>(std::lround(Fraction() * (last - first)));
  }

  bool CoinToss() { return Between(0, 1) == 1; }

 private:
  std::mt19937 engine_;
};

}  // namespace krt
