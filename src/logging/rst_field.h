#pragma once

#include "logging/logger.h"

namespace krt {

inline constexpr int kReportWidth = 3;

enum class Report { kSent, kReceived };

// Edits a report from the number field, and returns when another field is active again.
void RstField(Logger& logger, Report report);

// F3 and F4, for the loggers that open the reports with them. False for any other key.
bool OpenReportByFunctionKey(Logger& logger, Key key);

}  // namespace krt
