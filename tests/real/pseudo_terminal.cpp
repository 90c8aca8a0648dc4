/*
 * Runs a command as a child process on a pseudo-terminal and measures it from outside. Keys are
 * written to the master side, and all output comes back through one timed read that Await and Read
 * share. Output is used up as it is read: whatever arrives together with an awaited text is gone
 * for the next call. Name, processor time and memory are asked of the system by process id.
 */
#include "real/pseudo_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace krt {

Instant Now() { return std::chrono::floor<Duration>(std::chrono::steady_clock::now()); }

// forkpty returns twice. The parent gets the child's id and is done, while the child gets 0, has
// the terminal as its standard streams and turns into the command. The argument list must end in a
// null pointer for execvp.
PseudoTerminal::PseudoTerminal(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  termios raw{};
  cfmakeraw(&raw);
  // cfmakeraw worked on an all-zero structure, which leaves the receiver off and the speed at 0,
  // the value for hanging up.
  raw.c_cflag |= CREAD | B38400;
  const winsize size{.ws_row = 25, .ws_col = 80};
  process_ = forkpty(&master_, nullptr, &raw, &size);
  if (process_ < 0) throw std::runtime_error("no pseudo-terminal");
  if (process_ > 0) return;
  execvp(arguments[0], arguments.data());
  // Reached only when execvp fails. _exit leaves out the exit handlers and buffers that the child
  // copied from the parent.
  _exit(EXIT_FAILURE);
}

// The kill comes first because waitpid would otherwise block for as long as the program runs.
// Waiting then clears the dead process from the system's table.
PseudoTerminal::~PseudoTerminal() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
  close(master_);
}

void PseudoTerminal::Send(BytesView keys) const {
  if (write(master_, keys.data(), keys.size()) < 0) throw std::runtime_error("the program is gone");
}

Instant PseudoTerminal::Await(BytesView text) const {
  const Instant give_up = Now() + 30s;
  // The search covers everything read so far, so a text that is split between two reads is still
  // found.
  for (Bytes output; output.find(text) == Bytes::npos; output += ReadSome(give_up)) {
    if (Now() >= give_up) throw std::runtime_error("waited in vain for " + Bytes(text));
  }
  return Now();
}

Bytes PseudoTerminal::Read(Duration length) const {
  Bytes output;
  for (const Instant end = Now() + length; Now() < end;) output += ReadSome(end);
  return output;
}

Duration PseudoTerminal::Time(BytesView keys, BytesView text) const {
  const Instant start = Now();
  Send(keys);
  return Await(text) - start;
}

std::string PseudoTerminal::ProgramName() const {
  // The system ends the name with a line feed and cuts it to 15 characters.
  const std::string line = ProcessFile("comm");
  return line.substr(0, line.find('\n'));
}

Duration PseudoTerminal::ProcessorTime() const {
  clockid_t clock{};
  timespec used{};
  clock_getcpuclockid(process_, &clock);
  clock_gettime(clock, &used);
  return std::chrono::floor<Duration>(used.tv_sec * 1s + used.tv_nsec * 1ns);
}

int PseudoTerminal::PeakResidentKilobytes() const {
  const std::string status = ProcessFile("status");
  const std::string_view label = "VmHWM:";
  // VmHWM is the peak of resident memory. stoi skips the blanks before the number and stops at the
  // unit behind it.
  return std::stoi(status.substr(status.find(label) + label.size()));
}

Bytes PseudoTerminal::ReadSome(Instant deadline) const {
  pollfd request{.fd = master_, .events = POLLIN};
  // Rounded up, because a last fraction of a millisecond would become a timeout of 0 and the
  // callers would spin until the deadline.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now());
  if (poll(&request, 1, std::max<int>(left.count(), 0)) <= 0) return {};
  std::array<char, 16 << 10> block;
  const ssize_t count = read(master_, block.data(), block.size());
  // On Linux a read from the master side fails once the program has closed its end, so an error
  // means the same as an end of file.
  if (count <= 0) throw std::runtime_error("the program is gone");
  return {block.data(), static_cast<std::size_t>(count)};
}

std::string PseudoTerminal::ProcessFile(const std::string& name) const {
  std::ifstream file("/proc/" + std::to_string(process_) + '/' + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace krt
