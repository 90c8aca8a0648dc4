/*
 * Hands the memo editor itself to the shared Linux runner.
 */
#include "help_memo/memo_editor.h"
#include "platform/linux/linux_machine.h"

int main() { krt::RunOnLinux(krt::MemoEditor); }
