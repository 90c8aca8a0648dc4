#include "platform/linux/terminal_mode.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/clock.h"

namespace krt {
namespace {

// The alternate screen; no wrapping, so the last cell cannot scroll; Alt sent as ESC by xterm.
constexpr std::string_view kEnterSequence = "\033[?1036s\033[?1049h\033[?7l\033[?1036h";
// The clearing is for terminals without an alternate screen.
constexpr std::string_view kLeaveSequence =
    "\033[0m\033[2J\033[H\033[?1036r\033[?7h\033[?1049l\033[?25h";

// A signal handler takes no arguments of ours, and needs a stack of its own if that is what broke.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
std::atomic<TerminalMode*> current_mode = nullptr;
std::array<char, 64 << 10> handler_stack;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void Handle(int signal_number, void (*handler)(int), const sigset_t* held_back = nullptr) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  if (held_back != nullptr) action.sa_mask = *held_back;
  sigaction(signal_number, &action, nullptr);
}

sigset_t OnlyContinue() {
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGCONT);
  return only;
}

// A shell reports the job stopped as soon as its first process stops, so a quick `fg` can continue
// this one before it has stopped itself. Stopping then would leave it stopped for good.
bool IsContinuedAlready() {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, SIGCONT) == 1;
}

// A continue left over from before the stop request says nothing about this one.
void ForgetContinue() {
  const sigset_t only = OnlyContinue();
  const timespec now{};
  while (sigtimedwait(&only, nullptr, &now) == SIGCONT) {
  }
}

void BlockAllSignals() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, nullptr);
}

// From inside its handler. Returns only after a stop has been continued.
void TakeDefaultAction(int signal_number) {
  Handle(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
}

// The terminal opened anew: making standard output itself non-blocking would affect the shell too.
Descriptor OpenOutput() {
  for (const char* path : {"/proc/self/fd/1", "/dev/tty"}) {
    Descriptor output(open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (output) return output;
  }
  return Descriptor(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
}

// Every byte as it is typed, Ctrl+S included; only Ctrl+C and Ctrl+Z keep their meaning.
termios RawSettings(termios settings) {
  cfmakeraw(&settings);
  settings.c_lflag |= ISIG | NOFLSH;
  settings.c_cc[VQUIT] = _POSIX_VDISABLE;
  return settings;
}

}  // namespace

TerminalMode::TerminalMode(const std::optional<termios>& inherited, LinuxPort& port,
                           PrinterLines& printer_lines)
    : port_(port),
      printer_lines_(printer_lines),
      output_(OpenOutput()),
      entered_(inherited.has_value()) {
  if (inherited) {
    as_found_ = *inherited;
  } else {
    tcgetattr(STDIN_FILENO, &as_found_);
  }
  // Sound servers' libraries write their complaints to standard error, over the picture.
  if (isatty(STDERR_FILENO) != 0) {
    real_errors_ = Descriptor(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    nowhere_ = Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC));
  }
  InstallHandlers();
  Enter();
}

TerminalMode::~TerminalMode() {
  Leave();
  current_mode = nullptr;
}

void TerminalMode::Enter() {
  // In the background the program stops here until it is brought forward, and has entered nothing.
  const termios raw = RawSettings(as_found_);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  if (nowhere_) dup2(nowhere_.get(), STDERR_FILENO);
  if (entered_.exchange(true)) return;
  Send(kEnterSequence);
  disturbed_ = true;
}

void TerminalMode::Leave() {
  if (entered_) Send(kLeaveSequence);
  // From the background this would stop the program; the shell has taken the terminal back then.
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground < 0 || foreground == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &as_found_);
  RestoreErrors();
  entered_ = false;
}

void TerminalMode::Lend(const std::function<void()>& use) {
  Leave();
  for (const int signal_number : {SIGINT, SIGQUIT}) Handle(signal_number, SIG_IGN);
  use();
  for (const int signal_number : {SIGINT, SIGQUIT}) Handle(signal_number, OnFatalSignal);
  Enter();
}

void TerminalMode::PrepareHandOver() {
  BlockAllSignals();
  RestoreErrors();
}

// The printer last, since lp's close may have to wait for another program.
void TerminalMode::OnFatalSignal(int signal_number) {
  if (TerminalMode* const mode = current_mode) {
    mode->port_.ReleaseKeyingLine();
    mode->Leave();
    mode->printer_lines_.ClearOnTheWayOut();
  }
  TakeDefaultAction(signal_number);
}

void TerminalMode::OnSuspend(int signal_number) {
  TerminalMode* const mode = current_mode;
  if (mode == nullptr) return;
  const int interrupted_errno = errno;
  const bool was_entered = mode->entered_;
  ForgetContinue();
  mode->port_.ReleaseKeyingLine();
  mode->Leave();
  if (!IsContinuedAlready()) TakeDefaultAction(signal_number);
  const sigset_t held_back = OnlyContinue();
  Handle(signal_number, OnSuspend, &held_back);
  if (was_entered) mode->Enter();
  errno = interrupted_errno;
}

void TerminalMode::OnBackgroundAccess(int signal_number) {
  const int interrupted_errno = errno;
  if (TerminalMode* const mode = current_mode) mode->port_.ReleaseKeyingLine();
  TakeDefaultAction(signal_number);
  Handle(signal_number, OnBackgroundAccess);
  errno = interrupted_errno;
}

void TerminalMode::OnDisturbance(int /*signal_number*/) {
  if (TerminalMode* const mode = current_mode) mode->disturbed_ = true;
}

void TerminalMode::InstallHandlers() {
  BlockAllSignals();
  current_mode = this;
  // A sanitizer may have set up a stack already, and expects to find its own when it ends.
  if (stack_t stack{}; sigaltstack(nullptr, &stack) == 0 && stack.ss_flags == SS_DISABLE) {
    stack = {.ss_sp = handler_stack.data(), .ss_size = handler_stack.size()};
    sigaltstack(&stack, nullptr);
  }
  // Every signal is fatal but those named below.
  for (int signal_number = 1; signal_number <= SIGRTMAX; ++signal_number)
    Handle(signal_number, OnFatalSignal);
  for (const int signal_number : {SIGCHLD, SIGURG}) Handle(signal_number, SIG_DFL);
  const sigset_t held_back = OnlyContinue();
  Handle(SIGTSTP, OnSuspend, &held_back);
  for (const int signal_number : {SIGTTIN, SIGTTOU}) Handle(signal_number, OnBackgroundAccess);
  // A FIFO without a reader and a file over its limit are faults to report, not reasons to die.
  for (const int signal_number : {SIGPIPE, SIGXFSZ}) Handle(signal_number, SIG_IGN);

  sigemptyset(&sleep_mask_);
  sigset_t awake_mask = sleep_mask_;
  for (const int signal_number : {SIGWINCH, SIGCONT}) {
    Handle(signal_number, OnDisturbance);
    sigaddset(&awake_mask, signal_number);
  }
  pthread_sigmask(SIG_SETMASK, &awake_mask, nullptr);
}

// Gives up on a terminal that takes nothing, so that no way out can hang.
void TerminalMode::Send(std::string_view sequence) const {
  while (!sequence.empty() && output_.WaitUntilWritable(500ms)) {
    const ssize_t count = write(output_.get(), sequence.data(), sequence.size());
    if (count < 0 && errno != EAGAIN && errno != EINTR) return;
    if (count > 0) sequence.remove_prefix(count);
  }
}

void TerminalMode::RestoreErrors() const {
  if (real_errors_) dup2(real_errors_.get(), STDERR_FILENO);
}

}  // namespace krt
