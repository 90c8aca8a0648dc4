/*
 * Hands the sheet printer's startup to the shared Linux runner.
 */
#include "platform/linux/linux_machine.h"
#include "sheets/sheet_printer.h"

int main() { krt::RunOnLinux(krt::PrinterStartup); }
