/*
 * Hands the Morse trainer's startup to the shared Linux runner.
 */
#include "morse_trainer/morse_main_menu.h"
#include "platform/linux/linux_machine.h"

int main() { krt::RunOnLinux(krt::MorseStartup); }
