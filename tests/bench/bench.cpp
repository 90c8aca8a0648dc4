// Measures the real programs, each figure beside the floor that this machine sets for it.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "keyer/keyer_speed.h"
#include "real/pseudo_terminal.h"
#include "real/scratch_folder.h"
#include "support/morse_decoder.h"
#include "support/station_machine.h"

namespace krt {
namespace {

constexpr BytesView kF7 = "\033[18~";
constexpr BytesView kUp = "\033[A";
constexpr BytesView kAltX = "\033x";

double Milliseconds(Duration duration) { return duration / 1.0ms; }

// Sorts its own copy and rounds the rank down: of 21 samples, 50 percent takes index 10, the
// middle one, and 100 percent takes index 20, the largest. There must be at least one sample,
// since the size is unsigned and would wrap below zero.
double Percentile(std::vector<Duration> samples, int percent) {
  std::sort(samples.begin(), samples.end());
  return Milliseconds(samples[(samples.size() - 1) * percent / 100]);
}
double Median(const std::vector<Duration>& samples) { return Percentile(samples, 50); }

// Marks a figure that has no floor to compare with; the report prints a dash for it.
constexpr double kNoFloor = -1;

void Report(const std::string& figure, double value, const char* unit, double floor,
            double target) {
  std::printf("%-46s %9.3f ", figure.c_str(), value);
  floor == kNoFloor ? std::printf("%9s", "-") : std::printf("%9.3f", floor);
  // A value equal to its target still meets it. A miss is only printed and does not change the
  // exit status.
  std::printf(" %9.3f  %-3s%s\n", target, unit, value <= target ? "" : "MISSED");
  // Shows each figure at once, even when the output is a pipe, while the slower measurements go
  // on.
  std::fflush(stdout);
}

// The suite at its menu, in a station with a CW and a phone contest called TEST.
struct Suite {
  explicit Suite(int contacts = 20) {
    station.SetUpStation();
    for (const char* name : {"TEST.CW", "TEST.FO"})
      station.Put(name, MakeLog(MakeContacts(ManyCallsigns(contacts))));
    StationFile file(station.Get(kStationFileName));
    file.SetText(station_record::KeyerMessage(7), u"PARIS PARIS PARIS E");
    file.SetNumber(station_record::kKeyerSpeed, 10);
    // The changes were made in a copy of the file's bytes, so they must be put back before the
    // launcher starts and reads the folder.
    station.Put(kStationFileName, file.bytes());
    // Started here and not in an initialiser, because the folder must be filled first.
    terminal.emplace(std::vector<std::string>{kLauncher, station.path()});
    terminal->Read(500ms);
    terminal->Send("5H12\r00\r");  // Far from any contest's end and its warnings.
    terminal->Read(200ms);
  }

  void OpenCwContest() const {
    terminal->Send("4C");
    terminal->Await("Nombre");
    terminal->Send("test\r\r");
    terminal->Read(1s);
  }

  // Declared before the terminal and so destroyed after it: the folder outlives the terminal whose
  // programs work in it.
  ScratchFolder station;
  std::optional<PseudoTerminal> terminal;
};

// The floor is the echo of a bare cat on the same kind of terminal. The two are timed in turn, so
// a change in the machine's load touches both series alike.
void MeasureEcho() {
  const Suite suite;
  suite.OpenCwContest();
  const PseudoTerminal cat({"cat"});
  std::vector<Duration> echoes;
  std::vector<Duration> floors;
  for (int i = 0; i < 500; ++i) {
    floors.push_back(cat.Time("Q", "Q"));
    cat.Read(2ms);
    echoes.push_back(suite.terminal->Time("Q", "Q"));
    // Takes the letter back, so the field never fills up over the 500 rounds.
    suite.terminal->Send("\b");
    suite.terminal->Read(2ms);
  }
  Report("key to echo, median", Median(echoes), "ms", Median(floors), 3 * Median(floors));
}

// The floor for a save that survives a crash: write a draft, force it to the disk, then rename it
// over the old file. The time includes opening and closing the draft.
Duration BareSave(const ScratchFolder& folder, const Bytes& bytes) {
  const std::filesystem::path draft = folder.path() / "floor.tmp";
  const Instant start = Now();
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (write(file, bytes.data(), bytes.size()) < 0 || fsync(file) != 0)
    throw std::runtime_error("cannot write");
  close(file);
  std::filesystem::rename(draft, folder.path() / "floor");
  return Now() - start;
}

// In the phone logger, which saves as the CW logger does but starts without calibrating.
void MeasureSaves() {
  const Suite suite;
  const PseudoTerminal& terminal = *suite.terminal;
  const Bytes log = MakeLog(MakeContacts(ManyCallsigns(239)));
  std::vector<Duration> commits;
  std::vector<Duration> edits;
  std::vector<Duration> floors;
  for (int i = 0; i < 21; ++i) {
    // Each round starts from the same 239 contacts, so the commit timed is that of contact 240
    // every time.
    suite.station.Put("TEST.FO", log);
    terminal.Send("4Ftest\r\rCX1AA\r1");
    terminal.Read(400ms);
    commits.push_back(terminal.Time("\r", "#X"));
    terminal.Send(Bytes(kUp) + "B");
    terminal.Read(50ms);
    edits.push_back(terminal.Time("\r", "#X"));
    terminal.Read(50ms);
    floors.push_back(BareSave(suite.station, log));
    // Leaves the logger, so that the next round's first keys reach the menu again.
    terminal.Send(kAltX);
    terminal.Read(300ms);
  }
  const double floor = Median(floors);
  // The target is twice the floor plus a millisecond: a floor of 4 ms allows 9 ms.
  Report("commit of contact 240, median", Median(commits), "ms", floor, 2 * floor + 1);
  Report("edit that rescores 240, median", Median(edits), "ms", floor, 2 * floor + 1);
}

void MeasureHandOver() {
  const Suite suite;
  std::vector<Duration> hand_overs;
  std::vector<Duration> floors;
  for (int i = 0; i < 15; ++i) {
    hand_overs.push_back(suite.terminal->Time("2", "VISUALIZA"));
    suite.terminal->Send("\033");
    suite.terminal->Read(300ms);
    // Taken before the terminal is made, so the floor includes starting the shell. Its read keeps
    // it alive after it has printed the word.
    const Instant start = Now();
    floors.push_back(PseudoTerminal({"sh", "-c", "echo started; read key"}).Await("started") -
                     start);
  }
  Report("hand-over, key to the next screen, median", Median(hand_overs), "ms", Median(floors), 20);
}

// All nine wait at the same time. The error tone has made each of them try for a sound device.
void MeasureWaiting() {
  constexpr Duration kLength = 20s;
  const BytesView ways_in[] = {
      "5H1\r", "4C", "4Ftest\r\r%", "64 F\rtest\r\rx", "2C\rx", "3C\rx", "7Ana\r\rx", "8x", "67x"};
  std::vector<std::unique_ptr<Suite>> suites;
  for (const BytesView keys : ways_in) {
    const Suite& suite = *suites.emplace_back(std::make_unique<Suite>(240));
    // This logger is opened step by step, waiting for its name prompt, so only the last key is
    // left to send.
    if (keys == "4C") suite.OpenCwContest();
    suite.terminal->Send(keys == "4C" ? "%" : keys);
    suite.terminal->Read(1s);
  }
  std::vector<Duration> used_before;
  // Read for all the programs before the common sleep, so that one interval serves every one of
  // them.
  for (const auto& suite : suites) used_before.push_back(suite->terminal->ProcessorTime());
  const PseudoTerminal cat({"cat"});
  // Once the echo is back, cat is running, and its start-up is not counted as waiting.
  cat.Time("x", "x");
  const Duration cat_before = cat.ProcessorTime();
  std::this_thread::sleep_for(kLength);
  const double floor = 100.0 * (cat.ProcessorTime() - cat_before) / kLength;
  for (int i = 0; const auto& suite : suites) {
    const PseudoTerminal& terminal = *suite->terminal;
    // The target of 0.15 percent is 30 ms of processor time in the 20 s.
    Report("processor while waiting, " + terminal.ProgramName(),
           100.0 * (terminal.ProcessorTime() - used_before[i++]) / kLength, "%", floor, 0.15);
  }
  for (const auto& suite : suites) {
    Report("peak resident memory, " + suite->terminal->ProgramName(),
           suite->terminal->PeakResidentKilobytes() / 1024.0, "MB",
           cat.PeakResidentKilobytes() / 1024.0, 8);
  }
}

// How late this machine wakes a process that only sleeps.
std::vector<Duration> BareLateness() {
  std::vector<Duration> lateness;
  // The due time moves in fixed steps of 20 ms, so one late wake-up does not shift the ones after
  // it. The sample is added after the sleep, in the loop's last clause.
  for (Instant due = Now(); lateness.size() < 200; lateness.push_back(Now() - due)) {
    std::this_thread::sleep_until(due += 20ms);
  }
  return lateness;
}

std::vector<Mark> TakeMarks(const Suite& suite) {
  std::vector<Mark> marks = KeyedMarks(suite.station.PortWrites());
  // Empties the port's record, so that the next call finds only the marks keyed since this one.
  suite.station.Put("dev/lpt", "");
  return marks;
}

void MeasureSpeeds(const Suite& suite) {
  constexpr int kWords = 3;
  std::vector<Duration> errors;
  // The speed that the suite's station file was set to; it must match for the key counts below to
  // be right.
  int shown = 10;
  for (const int speed : {10, 15, 30, 65}) {
    // One "+" for each word a minute above the speed last shown: 0, 5, 15 and then 35 of them. The
    // speeds must rise, since a count cannot be negative.
    suite.terminal->Send(Bytes(speed - std::exchange(shown, speed), '+') + Bytes(kF7));
    // Three words at 10 words a minute take 18 s; the rest is margin.
    suite.terminal->Read(kWords * 60'000ms / speed + 1500ms);
    const std::vector<Mark> marks = TakeMarks(suite);
    // The message is PARIS three times and then an E. From the start of the first mark to the
    // start of that E lie exactly three words with their gaps, so at 15 words a minute this is 12
    // s.
    const double sent = kWords * 60.0s / (marks.back().start - marks.front().start);
    Report("speed sent against " + std::to_string(speed) + " shown",
           std::abs(sent / speed - 1) * 100, "%", kNoFloor, 1);

    const MorseTiming timing = KeyerSpeed(speed, 25'000 / 18'500.0).Timing();
    for (const Mark& mark : marks) {
      const auto error = [&](int passes) {
        return std::chrono::abs(mark.end - mark.start - passes * 200us);
      };
      // A mark does not tell which element it was meant to be, so it is held against both lengths,
      // counted in passes of 200 µs, and the smaller error is kept.
      errors.push_back(std::min(error(timing.dot), error(timing.dash)));
    }
  }
  Report("element length error, 99th percentile", Percentile(errors, 99), "ms",
         Percentile(BareLateness(), 99), 1);
}

// Needs the speed of 65 that MeasureSpeeds leaves behind: 55 steps down from there give 10.
void MeasureKeyingDelays(const Suite& suite) {
  suite.terminal->Send(Bytes(55, '-'));  // At 10 words a minute, so that ESC falls in a dash.
  std::vector<Duration> key_downs;
  std::vector<Duration> key_ups;
  std::vector<Duration> floors;
  const PseudoTerminal cat({"cat"});
  for (int i = 0; i < 21; ++i) {
    suite.terminal->Read(100ms);
    const Instant pressed = Now();
    suite.terminal->Send("\033OP");
    suite.terminal->Read(50ms);
    const Instant escaped = Now();
    suite.terminal->Send("\033");
    suite.terminal->Read(100ms);
    // The first mark is the one that ESC cuts off. If nothing was keyed, at() throws instead of
    // reporting a false delay.
    const Mark mark = TakeMarks(suite).at(0);
    key_downs.push_back(mark.start - pressed);
    key_ups.push_back(mark.end - escaped);
    floors.push_back(cat.Time("Q", "Q"));
  }
  Report("function key to key down, worst", Percentile(key_downs, 100), "ms",
         Percentile(floors, 100), 3);
  Report("ESC to key up, worst", Percentile(key_ups, 100), "ms", Percentile(floors, 100), 30);
}

}  // namespace
}  // namespace krt

int main() {
  std::printf("%-46s %9s %9s %9s\n", "", "measured", "floor", "target");
  krt::MeasureEcho();
  krt::MeasureSaves();
  krt::MeasureHandOver();
  krt::MeasureWaiting();
  // One suite serves both measurements, and their order matters because the second starts from the
  // speed that the first ends at.
  const krt::Suite suite;
  suite.OpenCwContest();
  krt::MeasureSpeeds(suite);
  krt::MeasureKeyingDelays(suite);
}
