/*
 * Hands the sheet viewer's startup to the shared Linux runner.
 */
#include "platform/linux/linux_machine.h"
#include "sheets/viewer.h"

int main() { krt::RunOnLinux(krt::ViewerStartup); }
