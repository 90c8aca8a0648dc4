/*
 * Hands the main menu's startup to the shared Linux runner.
 */
#include "platform/linux/linux_machine.h"
#include "start/main_menu.h"

int main() { krt::RunOnLinux(krt::MenuStartup); }
