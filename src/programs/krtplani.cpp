/*
 * Hands the sheet entry's startup to the shared Linux runner.
 */
#include "platform/linux/linux_machine.h"
#include "sheet_entry/sheet_entry.h"

int main() { krt::RunOnLinux(krt::SheetEntryStartup); }
