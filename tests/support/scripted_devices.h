#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/machine.h"

namespace krt {

// Time moves only when somebody sleeps.
class VirtualClock : public Clock {
 public:
  std::optional<FaultCode> setting_fault;

  Instant Now() override { return now_; }
  void SleepUntil(Instant deadline) override { now_ = std::max(now_, deadline); }
  TimeOfDay Time() override { return TimeOfDay(now_.time_since_epoch() + offset_); }
  void SetTime(TimeOfDay time) override {
    if (setting_fault) throw Fault(*setting_fault, "clock");
    offset_ = time.since_midnight() - now_.time_since_epoch();
  }

 private:
  Instant now_{1h};
  Duration offset_ = 11h;  // Noon.
};

struct RecordedSound : SoundDevice {
  struct Entry {
    Tone tone;
    Instant start;
    Instant queued;  // Before the start, it was in hand in time to follow the tone before.
  };

  explicit RecordedSound(Clock& machine_clock) : clock(machine_clock) {}

  Clock& clock;
  std::vector<Entry> entries;

  void Sound(Tone tone, Instant start) override { entries.push_back({tone, start, clock.Now()}); }
};

struct RecordedPort : ParallelPort {
  struct Entry {
    Instant time;
    std::uint8_t value;
  };

  explicit RecordedPort(Clock& machine_clock) : clock(machine_clock) {}

  Clock& clock;
  std::uint8_t data = 0;
  std::vector<Entry> writes;

  std::uint8_t Read() override { return data; }
  void Write(std::uint8_t value) override { writes.push_back({clock.Now(), data = value}); }
};

struct RecordedPrinter : Printer {
  Bytes paper;
  std::vector<std::size_t> write_starts;  // How much paper there was at each Write.
  std::vector<std::size_t> idle_starts;   // And at each Idle.

  // The printer takes bytes until the paper holds this many, then faults once and recovers.
  std::optional<std::size_t> fault_at;
  FaultCode fault = FaultCode::kDeviceFault;

  std::size_t Write(BytesView bytes) override {
    write_starts.push_back(paper.size());
    if (fault_at == paper.size()) {
      fault_at.reset();
      throw Fault(fault, "printer");
    }
    if (fault_at) bytes = bytes.substr(0, *fault_at - paper.size());
    paper += bytes;
    return bytes.size();
  }

  // And it cannot be let go once, when the paper holds this many.
  std::optional<std::size_t> idle_fault_at;

  void Idle() override {
    idle_starts.push_back(paper.size());
    if (idle_fault_at == paper.size()) {
      idle_fault_at.reset();
      throw Fault(FaultCode::kDeviceFault, "printer");
    }
  }
};

struct ScriptedLauncher : Launcher {
  explicit ScriptedLauncher(Clock& machine_clock) : clock(machine_clock) {}

  Clock& clock;
  std::set<Program> missing;
  std::map<Path, Duration> outside_programs;  // Those that exist, and how long each runs.
  std::vector<Path> outside_runs;

  bool Has(Program program) override { return !missing.contains(program); }
  bool RunOutside(const Path& path) override {
    if (!outside_programs.contains(path)) return false;
    outside_runs.push_back(path);
    clock.SleepUntil(clock.Now() + outside_programs[path]);
    return true;
  }
};

}  // namespace krt
