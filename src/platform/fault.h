#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace krt {

// The numbers that the operator sees in an error box.
enum class FaultCode {
  kIllegalValue = 5,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kFileNotFound = 53,
  kDiskError = 57,
  kFileExists = 58,
  kDiskFull = 61,
  kPermissionDenied = 70,
  kPathNotFound = 76,
};

// A file or device operation that failed. It is caught where the operator is told.
class Fault : public std::runtime_error {
 public:
  Fault(FaultCode code, const std::string& subject)
      : std::runtime_error(subject + ": error " + std::to_string(static_cast<int>(code))),
        code_(code) {}

  FaultCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }

 private:
  FaultCode code_;
};

// Does the work and returns the Fault that it threw, if any.
template <typename Work>
std::optional<Fault> FaultOf(const Work& work) {
  try {
    work();
    return std::nullopt;
  } catch (const Fault& fault) {
    return fault;
  }
}

}  // namespace krt
