#pragma once

#include <gtest/gtest.h>

#include <string>

#include "real/scratch_folder.h"

namespace krt {

// Runs a shell command and returns what it printed.
std::string Shell(const std::string& command);

// A real terminal with a shell in it, whose current directory is a new station folder.
class Tmux : public testing::Test {
 protected:
  void TearDown() override;

  void OpenTerminal(int columns = 80, int rows = 25);
  std::string Command(const std::string& arguments) const;

  // Types text as it stands, in which "\r" is Enter; or presses keys by their tmux names.
  void Type(const std::string& text) const;
  void Press(const std::string& keys) const { Command("send-keys " + keys); }

  std::string Picture() const { return Command("capture-pane -p"); }

  // Waits for the text to be on screen, or gone. Throws, with the picture, when it never is.
  void Await(const std::string& text, bool shown = true) const;

  // The suite is the shell's job alone, as ./run.sh starts it, or stands in a script that also
  // records how the terminal was left.
  enum class Job { kAlone, kRecorded };

  // Starts the suite from the shell and waits for the menu.
  void StartSuite(const std::string& launcher = kLauncher, Job job = Job::kRecorded);
  void Signal(const std::string& name) const;

  // Waits for the shell, and checks that everything is as it was before StartSuite.
  void ExpectTerminalAsFound();

  ScratchFolder station;

 private:
  std::string Socket() const;
};

}  // namespace krt
