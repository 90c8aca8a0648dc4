/*
 * Hands the phone logger's startup to the shared Linux runner.
 */
#include "phone/phone_logger.h"
#include "platform/linux/linux_machine.h"

int main() { krt::RunOnLinux(krt::PhoneLoggerStartup); }
