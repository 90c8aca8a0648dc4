#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "text/code_page.h"

namespace krt {

Instant Now();

// A program in a bare 80×25 pseudo-terminal: bytes in and bytes out, with nothing in between to
// time.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(const std::vector<std::string>& command);
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  void Send(BytesView keys) const;

  // Reads until the text has been written, and returns when that was. Throws when it never is.
  Instant Await(BytesView text) const;

  // Reads for so long, and returns what came.
  Bytes Read(Duration length) const;

  // From the keys to the text.
  Duration Time(BytesView keys, BytesView text) const;

  // Of the program that is running now.
  std::string ProgramName() const;
  Duration ProcessorTime() const;
  int PeakResidentKilobytes() const;

 private:
  Bytes ReadSome(Instant deadline) const;
  std::string ProcessFile(const std::string& name) const;

  int master_ = -1;
  pid_t process_ = -1;
};

}  // namespace krt
