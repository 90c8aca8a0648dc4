#pragma once

#include <functional>
#include <vector>

#include "contest/contest_kind.h"
#include "contest/contest_log.h"
#include "station/station_file.h"
#include "support/scripted_machine.h"

namespace krt {

// A scripted machine with a station set up on it: the delivered data, filled in for LU1ZZV (area
// 25), operated by Juan Perez, with the sound on.
class StationMachine : public ScriptedMachine {
 public:
  StationMachine();

  StationFile Station() const { return StationFile(disk.Get(kStationFileName).value_or(Bytes())); }
  void SetStation(int record, TextView text);
  void SetTime(Duration since_midnight) { clock.SetTime(TimeOfDay(since_midnight)); }

  // Starts a program as the menu does: with the contest lists rebuilt and a fresh launch stamp.
  void Launch(ProgramEntry program);

  ContestLog Log(const Path& path) const { return ContestLog(disk.Get(path).value_or(Bytes())); }

  // A log's contacts, one to a text: "20:10 LU1AA 599 001 599 101 *#X".
  std::vector<std::string> Logged(const Path& path) const;

  // The bottom row of the logging screen, between its bars and without the blanks at its end.
  std::string EntryLine() const { return ContactRow(24); }
  std::string ContactRow(int row) const;

  // Whether the error tone was among the tones since the last look.
  bool Buzzed();
};

// Contact n is at `time`, with 100 + n received, n sent and 599 both ways.
std::vector<QsoRecord> MakeContacts(const std::vector<Text>& callsigns, TextView time = u"20:10");

// `count` different Argentine callsigns.
std::vector<Text> ManyCallsigns(int count);

// The delivered file of that name.
Bytes DataFile(const std::string& name);

// The file that the CW logger leaves for these contacts.
Bytes MakeLog(std::vector<QsoRecord> contacts);

// A log cut short: its header counts `claimed` contacts, and the file holds four of them whole and
// the first `held` bytes of a fifth, LU3FFQ at 22:15, 105 received.
Bytes ShortLog(int claimed, int held);

}  // namespace krt
