#pragma once

#include <cstdint>

namespace krt {

// Data bit 3, on pin 5, keys the transmitter while it is high.
inline constexpr std::uint8_t kKeyingLine = 1 << 3;

// The data register of the parallel port. With no port connected, writes go nowhere.
class ParallelPort {
 public:
  virtual ~ParallelPort() = default;

  virtual std::uint8_t Read() = 0;
  virtual void Write(std::uint8_t value) = 0;
};

}  // namespace krt
