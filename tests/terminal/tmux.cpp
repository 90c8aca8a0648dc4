/*
 * Runs a tmux server for a test and works the suite through it by keys, signals and pictures of
 * the screen. The socket is named after the station's folder, which keeps servers of different
 * folders apart. A test opens the terminal, then starts the suite; the start script leaves "pid",
 * "found" and "left" in the folder for the later checks.
 */
#include "terminal/tmux.h"

#include <array>
#include <cstdio>
#include <memory>

namespace krt {
namespace {

// Makes one shell word of the text: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string Shell(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> block;
  while (const std::size_t count = fread(block.data(), 1, block.size(), pipe.get()))
    output.append(block.data(), count);
  return output;
}

void Tmux::TearDown() { Command("kill-server"); }

void Tmux::OpenTerminal(int columns, int rows) {
  // No core files, history or user settings get in, and without the status line the programs have
  // every row.
  Command("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " -c " +
          Quoted(station.path()) +
          " 'ulimit -c 0; PS1=ready: HISTFILE= exec bash --norc' \\; set status off");
  Await("ready:");
}

std::string Tmux::Command(const std::string& arguments) const {
  return Shell("LC_ALL=C.UTF-8 SHELL=/bin/sh tmux -u -f /dev/null -L " + Socket() + ' ' +
               arguments);
}

// With -l, text such as "Enter" is typed letter by letter instead of pressing that key.
void Tmux::Type(const std::string& text) const { Command("send-keys -l -- " + Quoted(text)); }

void Tmux::Await(const std::string& text, bool shown) const {
  if (Eventually([&] { return (Picture().find(text) != std::string::npos) == shown; })) return;
  throw std::runtime_error("waited in vain for \"" + text + (shown ? "\"\n" : "\" to go\n") +
                           Picture());
}

// Under a script, so that the settings are read before the interactive shell can change them.
void Tmux::StartSuite(const std::string& launcher, Job job) {
  // exec keeps the process number, so "pid" names the launcher itself and not a shell around it.
  const std::string run = "sh -c 'echo $$ >pid; exec \"$0\" .' " + Quoted(launcher);
  // The trap lets the script outlive Ctrl-C and still write "left", while the suite gets the
  // signal's default action. Job::kAlone replaces the script and never writes "left", so
  // ExpectTerminalAsFound cannot follow it.
  station.Put("start", job == Job::kAlone
                           ? "stty -g >found\nexec " + run + '\n'
                           : "trap : INT\nstty -g >found\n" + run + "\nstty -g >left\n");
  // The quoted blank keeps the typed command itself from matching "before the suite".
  Type("clear; echo before the' 'suite; sh start\r");
  Await("LEAME (L)");
}

void Tmux::Signal(const std::string& name) const {
  Shell("kill -" + name + ' ' + std::to_string(std::stoi(station.Get("pid"))));
}

void Tmux::ExpectTerminalAsFound() {
  ASSERT_TRUE(Eventually([&] { return !station.Get("left").empty(); })) << Picture();
  EXPECT_EQ(station.Get("left"), station.Get("found"));
  Await("before the suite");
  // The main screen is back, the cursor is visible and lines wrap.
  EXPECT_EQ(Command("display -p '#{alternate_on} #{cursor_flag} #{wrap_flag}'"), "0 1 1\n");
}

std::string Tmux::Socket() const { return "krt-" + station.path().filename().string(); }

}  // namespace krt
