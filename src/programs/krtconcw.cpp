/*
 * Hands the CW logger's startup to the shared Linux runner.
 */
#include "keyer/cw_logger.h"
#include "platform/linux/linux_machine.h"

int main() { krt::RunOnLinux(krt::CwLoggerStartup); }
