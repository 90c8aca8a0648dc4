/*
 * Hands the help viewer's startup to the shared Linux runner.
 */
#include "help_memo/help_viewer.h"
#include "platform/linux/linux_machine.h"

int main() { krt::RunOnLinux(krt::HelpStartup); }
