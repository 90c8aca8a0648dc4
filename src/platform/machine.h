#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/launcher.h"
#include "platform/parallel_port.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace krt {

// Everything a program can touch. platform/linux has the real devices, tests/support scripted ones.
struct Machine {
  Screen& screen;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
  ParallelPort& port;
  Printer& printer;
  Files& files;
  Launcher& launcher;
};

// One of the nine programs, from its start to the program it hands over to.
using ProgramEntry = Program (*)(Machine&);

}  // namespace krt
