#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "support/memory_disk.h"
#include "support/scripted_devices.h"

namespace krt {

// A machine for tests, used as an operator would use the real one: start a program, type, look.
//
//   ScriptedMachine machine;
//   machine.Start(MenuStartup);
//   machine.Type(u"4C");
//   EXPECT_EQ(machine.successor(), Program::kCwLogger);
//
// The program and the test take turns. Each call below runs the program, through all its tones and
// pauses, until it ends or would sleep for a key that is not there. Time is virtual and starts at
// noon.
class ScriptedMachine : private Keyboard {
 public:
  ScriptedMachine() = default;
  ~ScriptedMachine() override { PowerOff(); }

  Screen screen;
  VirtualClock clock;
  RecordedSound sound{clock};
  Speaker speaker{clock, sound};
  RecordedPort port{clock};
  RecordedPrinter printer;
  MemoryDisk disk;
  Files files{disk};
  ScriptedLauncher launcher{clock};
  Machine devices{screen, *this, speaker, clock, port, printer, files, launcher};

  // Stops any program that is running and starts this one.
  void Start(const std::function<Program(Machine&)>& program);

  // Stops the program where it is waiting, and drops the keys that it has not taken.
  void PowerOff();

  // One key at a time, each when the program is ready for it. "\r" is Enter, "\b" Backspace and
  // "\033" ESC. Keys for a program that has ended are dropped.
  void Type(TextView characters);
  void Press(Key key, int times = 1);

  // Leaves keys waiting without running the program, as if typed while it was busy.
  void TypeAhead(TextView characters);
  void TypeAhead(Key key) { keys_.push_back(key); }

  // Lets time pass. The program stops at its first look at the keyboard from then on.
  void Wait(Duration length);

  // What the program handed over to; nothing while it runs.
  std::optional<Program> successor() const { return successor_; }

  // The screen in UTF-8. Row drops the blanks at its end.
  std::string TextAt(Position at, int width) const;
  std::string Row(int row) const;
  std::string Picture() const;
  bool Shows(std::string_view text) const { return Picture().find(text) != std::string::npos; }
  Colour ColourAt(Position at) const { return screen.At(at).colour; }

  // The tones and silences since the last call.
  std::vector<Tone> TakeTones();

 private:
  struct PoweredOff {};
  enum class Turn { kTest, kProgram };

  std::optional<Key> Read(Instant deadline) override;
  void RunProgram();
  void YieldToTest();
  void GiveTurn(Turn turn);
  void AwaitTurn(Turn turn);

  std::deque<Key> keys_;
  std::optional<Instant> wait_until_;
  int reads_this_turn_ = 0;
  bool powering_off_ = false;
  std::optional<Program> successor_;
  std::exception_ptr failure_;

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::kTest;
};

void PrintTo(const Tone& tone, std::ostream* out);
void PrintTo(const Colour& colour, std::ostream* out);

}  // namespace krt
