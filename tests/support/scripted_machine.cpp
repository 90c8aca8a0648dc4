/*
 * Runs the program on a thread of its own, but only one side has the turn at a time, so the shared
 * members need no lock beyond the one around turn_. RunProgram hands the turn over and waits. The
 * program gives it back in Read, when it needs a key that is not there, or when it ends.
 */
#include "support/scripted_machine.h"

#include <stdexcept>
#include <utility>

namespace krt {
namespace {

// A program that looks at the keyboard this often in one turn would keep a real processor busy.
constexpr int kMostReadsInATurn = 1'000'000;

}  // namespace

void ScriptedMachine::Start(const std::function<Program(Machine&)>& program) {
  PowerOff();
  successor_.reset();
  thread_ = std::thread([this, program] {
    AwaitTurn(Turn::kProgram);
    try {
      successor_ = program(devices);
    } catch (const PoweredOff&) {
      // Stopped by the test.
    } catch (...) {
      failure_ = std::current_exception();
    }
    GiveTurn(Turn::kTest);
  });
  RunProgram();
}

void ScriptedMachine::PowerOff() {
  keys_.clear();
  if (!thread_.joinable()) return;
  // Set before the turn is given, so that YieldToTest throws as it wakes and the program's stack
  // unwinds before the join.
  powering_off_ = true;
  GiveTurn(Turn::kProgram);
  thread_.join();
  powering_off_ = false;
}

void ScriptedMachine::Type(TextView characters) {
  for (const Character c : characters) Press(KeyOf(c));
}

void ScriptedMachine::Press(Key key, int times) {
  for (int i = 0; i < times && thread_.joinable(); ++i) {
    keys_.push_back(key);
    RunProgram();
  }
}

void ScriptedMachine::TypeAhead(TextView characters) {
  for (const Character c : characters) TypeAhead(KeyOf(c));
}

void ScriptedMachine::Wait(Duration length) {
  wait_until_ = clock.Now() + length;
  if (thread_.joinable()) RunProgram();
  // Brings the clock to the full length also when the program has ended or none was running.
  clock.SleepUntil(*std::exchange(wait_until_, std::nullopt));
}

std::string ScriptedMachine::TextAt(Position at, int width) const {
  Text text;
  for (int i = 0; i < width; ++i) text += screen.At(at.Right(i)).character;
  return ToUtf8(text);
}

std::string ScriptedMachine::Row(int row) const {
  const std::string text = TextAt({row, 1}, Screen::kColumns);
  // In a blank row nothing is found, and npos + 1 is 0, which gives an empty text.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string ScriptedMachine::Picture() const {
  std::string picture;
  for (int row = 1; row <= Screen::kRows; ++row) picture += Row(row) + '\n';
  return picture;
}

std::vector<Tone> ScriptedMachine::TakeTones() {
  std::vector<Tone> tones;
  for (const RecordedSound::Entry& entry : std::exchange(sound.entries, {})) {
    tones.push_back(entry.tone);
  }
  return tones;
}

std::optional<Key> ScriptedMachine::Read(Instant deadline) {
  while (keys_.empty()) {
    if (++reads_this_turn_ > kMostReadsInATurn) throw std::logic_error("the program never sleeps");
    const Instant now = clock.Now();
    const bool wait_is_over = wait_until_ && now >= *wait_until_;
    // With the clock at 10 s and a Wait of 5 s, a deadline of 12 s just passes. One of 20 s moves
    // the clock to 15 s and yields. Without a Wait, only a deadline already reached returns.
    if (!wait_is_over && deadline <= wait_until_.value_or(now)) {
      clock.SleepUntil(deadline);
      return std::nullopt;
    }
    clock.SleepUntil(wait_until_.value_or(now));
    YieldToTest();
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void ScriptedMachine::RunProgram() {
  reads_this_turn_ = 0;
  GiveTurn(Turn::kProgram);
  AwaitTurn(Turn::kTest);
  // Joining at the end makes joinable() mean that the program is still running.
  if (successor_ || failure_) thread_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ScriptedMachine::YieldToTest() {
  GiveTurn(Turn::kTest);
  AwaitTurn(Turn::kProgram);
  if (powering_off_) throw PoweredOff();
}

void ScriptedMachine::GiveTurn(Turn turn) {
  const std::lock_guard lock(mutex_);
  // Changed under the lock, so the other side cannot miss it between its check and its sleep.
  turn_ = turn;
  turn_changed_.notify_one();
}

void ScriptedMachine::AwaitTurn(Turn turn) {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

// GoogleTest finds these by their name and namespace and uses them in failure messages.
void PrintTo(const Tone& tone, std::ostream* out) {
  *out << tone.hertz << " Hz for " << tone.ticks << " ticks";
}

void PrintTo(const Colour& colour, std::ostream* out) {
  *out << int{colour.foreground} << " on " << int{colour.background};
}

}  // namespace krt
