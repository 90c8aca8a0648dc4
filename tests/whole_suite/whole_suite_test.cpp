/*
 * Runs the programs of kPrograms on simulated devices under hard conditions: random keys with
 * clock jumps, damaged files, a start by hand, and disk operations that fail. Monkey draws its
 * input from a seeded generator, so a seed repeats a run. The random-key test restores the disk
 * for each round, gathers what the program did as deed bits, and fails if a bit listed for that
 * program never turned up. The damage test compares the disk before and after a program opens and
 * leaves it.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

#include "contest/contest_list.h"
#include "station/launch_stamp.h"
#include "station/station_data.h"
#include "text/number_text.h"
#include "whole_suite/programs.h"

namespace krt {
namespace {

// A setting for longer runs: KRT_MONKEY_KEYS=1000000, KRT_MONKEY_SEED=7, KRT_DAMAGE_ROUNDS=30.
int Setting(const char* name, int otherwise) {
  // Text that is no number reads as 0, which as KRT_DAMAGE_ROUNDS skips the damage loop.
  const char* const value = std::getenv(name);
  return value == nullptr ? otherwise : std::atoi(value);
}

// Presses keys at random, with enough real words among them to get deep into every screen.
class Monkey {
 public:
  Monkey(StationMachine& machine, int seed) : machine_(machine), random_(seed) {}

  int keys_pressed() const { return keys_pressed_; }
  // Gives 0 to limit - 1; limit is a divisor and must be above 0.
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  void Act() {
    // One draw picks the action, and the limits add up: 25% phrases, 7% contacts, 28% editing
    // keys, 12% function and cursor keys, 16% digits, 5% arbitrary codes, 6% waits and 1% clock
    // changes.
    const int choice = Below(100);
    if (choice < 25) return Type(PickFrom(kPhrases));
    // A whole contact, such as LU1AQ, Enter, 57, Enter.
    if (choice < 32)
      return Type(Concat(PickFrom(kCallsigns), static_cast<Character>(u'A' + Below(26)), u'\r',
                         Digits(Below(200)), u'\r'));
    if (choice < 60) return Press(PickFrom(kEditingKeys));
    if (choice < 72) return Press(ExtendedKey(59 + Below(34)));  // The function and cursor keys.
    if (choice < 88) return Press(KeyOf(u'0' + Below(10)));
    if (choice < 93) return Press(static_cast<Key>(Below(2 * kExtendedKey)));
    // One wait in ten lasts up to 199 seconds, the others less than 3.
    if (choice < 99) return machine_.Wait(Below(10) == 0 ? Below(200) * 1000ms : Below(3000) * 1ms);
    // Stops up to two seconds short, as in 21h - 2s = 20:59:58, so that the hour can turn while
    // the program is at work.
    machine_.SetTime(PickFrom(kTurningTimes) - Below(3) * 1s);
  }

 private:
  static constexpr TextView kPhrases[] = {
      u"\r",   u"\r",   u"\r\r", u" ", u"SI\r", u"test\r\r", u"0000\r",
      u"2259", u"2030", u"C",    u"F", u"A",    u"599",      u"un texto de 21 letras\r",
      u"@ñ/\r"};
  static constexpr TextView kCallsigns[] = {u"LU1A", u"LW2G", u"LU3X",      u"CX1A",
                                            u"K1A",  u"JA1A", u"LU/PY2AA/", u"LU1ZZ"};
  static constexpr Key kEditingKeys[] = {
      Key::kEnter, Key::kEscape, Key::kBackspace, Key::kTab,   Key::kUp,   Key::kUp,
      Key::kDown,  Key::kLeft,   Key::kLeft,      Key::kRight, Key::kHome, Key::kEnd,
      Key::kF1,    Key::kAltB,   Key::kAltI,      Key::kAltK,  Key::kF11,  Key::kAltF9};
  static constexpr Duration kTurningTimes[] = {20h + 57min, 21h, 22h + 57min, 23h, 24h};

  template <typename T, std::size_t kCount>
  T PickFrom(const T (&items)[kCount]) {
    return items[Below(kCount)];
  }

  void Type(TextView text) {
    for (const Character c : text) Press(KeyOf(c));
  }

  // Some keys are left waiting, so that they arrive in the middle of things.
  void Press(Key key) {
    // A phrase may end the program halfway. The rest of its keys are dropped and not counted, so
    // keys_pressed() holds only keys that a running program was given.
    if (machine_.successor()) return;
    ++keys_pressed_;
    if (Below(4) == 0) return machine_.TypeAhead(key);
    machine_.Press(key);
  }

  StationMachine& machine_;
  std::mt19937 random_;
  int keys_pressed_ = 0;
};

void ExpectFreshlyScored(const Path& path, const ContestLog& log, const ScoringRules& rules) {
  // LogRescore writes fresh marks into this copy, which the saved marks, totals and area counts
  // must then match.
  std::vector<QsoRecord> contacts = log.Contacts(log.QsoCount());
  const Score score = LogRescore(contacts, rules);
  for (int i = 0; const QsoRecord& saved : log.Contacts(log.QsoCount())) {
    EXPECT_EQ(Trim(saved.marks), contacts[i++].marks) << path;
  }
  EXPECT_EQ(log.SavedScore().totals, score.totals) << path;
  EXPECT_EQ(log.SavedScore().area_count, score.area_count) << path;
  // Sent numbers must run 1, 2, 3 without a gap.
  for (int n = 0; const QsoRecord& contact : contacts)
    EXPECT_EQ(TextNumber(contact.sent_number), ++n) << path;
}

bool IsLog(const Path& path) { return path.ends_with(".CW") || path.ends_with(".FO"); }

std::size_t ContactsOnDisk(const MemoryDisk& disk) {
  std::size_t count = 0;
  for (const auto& [path, bytes] : disk.Everything())
    if (IsLog(path)) count += ContestLog(bytes).Contacts(kLongestLog).size();
  return count;
}

// The station file without its launch stamp, which every hand-over renews.
Bytes Unstamped(const std::optional<Bytes>& bytes) {
  // A missing file counts as an empty one, so that states before and after can be compared even
  // when there is no station file.
  StationFile file(bytes.value_or(Bytes()));
  file.SetNumber(station_record::kLaunchStamp, kNoLaunchStamp);
  return file.bytes();
}

// What a round did that leaves a trace on the devices or the disk.
unsigned TracedDeeds(const StationMachine& machine, std::size_t contacts_given,
                     const Bytes& station_given) {
  const auto keyed = [](const RecordedPort::Entry& write) { return write.value & kKeyingLine; };
  const auto morse = [](const RecordedSound::Entry& entry) {
    return entry.tone.hertz == kTrainerPitch;
  };
  // Each line gives its bit or 0. kShowsLog is not among them because the log may have left the
  // screen by the end of a round; the test looks for it after each act.
  return (machine.successor() ? kHandsOver : 0U) |
         (ContactsOnDisk(machine.disk) > contacts_given ? kLogsContacts : 0U) |
         (std::ranges::any_of(machine.port.writes, keyed) ? kKeys : 0U) |
         (machine.printer.paper.empty() ? 0U : kPrints) |
         (std::ranges::any_of(machine.sound.entries, morse) ? kPlaysMorse : 0U) |
         (Unstamped(machine.disk.Get(kStationFileName)) != station_given ? kSavesStation : 0U);
}

TEST_P(EveryProgram, SurvivesRandomKeysAndAJumpingClock) {
  const bool is_sheet_entry = GetParam().entry == SheetEntryStartup;
  // The saved scores must be checked by the rules the program itself scores with, and sheet entry
  // has its own.
  const ScoringRules rules{is_sheet_entry ? kSheetEntryCallsignRules : kLoggerCallsignRules,
                           is_sheet_entry};
  const auto station = disk.Everything();
  Monkey monkey(*this, Setting("KRT_MONKEY_SEED", 1));
  unsigned deeds = 0;

  while (monkey.keys_pressed() < Setting("KRT_MONKEY_KEYS", 20'000) && !HasFailure()) {
    // Files made in the last round are not in station, so putting the old ones back would not
    // remove them.
    for (const auto& [path, bytes] : disk.Everything()) disk.Erase(path);
    for (const auto& [path, bytes] : station) disk.Put(path, bytes);
    // Logs near the loggers' end, short ones, and some longer than any program holds.
    const int contacts = std::array{235, monkey.Below(20), 240 + monkey.Below(20)}[monkey.Below(3)];
    PutLogs(contacts);
    printer.fault_at.reset();
    if (monkey.Below(3) == 0) printer.fault_at = monkey.Below(3000);
    printer.fault = monkey.Below(2) == 0 ? FaultCode::kDeviceFault : FaultCode::kOutOfPaper;
    // contacts can be 0, and back() needs at least one callsign.
    const std::string last_given = contacts > 0 ? ToUtf8(ManyCallsigns(contacts).back()) : "";
    Launch(GetParam().entry);
    // Both are taken after Launch, so that what starting changes on the disk does not pass for a
    // deed.
    const std::size_t contacts_given = ContactsOnDisk(disk);
    const Bytes station_given = Unstamped(disk.Get(kStationFileName));
    // In one round of four the random keys begin at the program's first screen.
    if (monkey.Below(4) > 0) GoIn();
    for (int i = 0; i < 1000 && !successor(); ++i) {
      monkey.Act();
      // The screen is searched only while this program still owes kShowsLog.
      if (contacts > 0 && (GetParam().deeds & ~deeds & kShowsLog) && Shows(last_given))
        deeds |= kShowsLog;
    }
    deeds |= TracedDeeds(*this, contacts_given, station_given);

    Type(u"\033");  // Whatever is being sent stops; a program that has ended must have stopped it.
    EXPECT_EQ(port.data & kKeyingLine, 0);
    for (const auto& [path, bytes] : disk.Everything()) {
      if (IsLog(path)) ExpectFreshlyScored(path, ContestLog(bytes), rules);
    }
    // TracedDeeds goes through these recordings from their beginning, so they must not pile up
    // over the rounds.
    sound.entries.clear();
    port.writes.clear();
    printer.paper.clear();
  }
  // Only listed deeds that are missing count: with kPrints (8) listed and only kHandsOver (1)
  // seen, 8 & ~1 leaves 8 and the test fails. Unlisted deeds are ignored.
  EXPECT_EQ(GetParam().deeds & ~deeds, 0U) << "the keys never got that deep";
}

std::vector<Bytes> DamagedForms(const Bytes& whole, Monkey& monkey) {
  Bytes noise = whole;
  Bytes speckled = whole;
  Bytes nines = whole;  // Every number as large as its field holds, in a file that is whole.
  for (char& byte : noise) byte = static_cast<char>(monkey.Below(256));
  for (char& byte : speckled)
    byte = monkey.Below(8) == 0 ? static_cast<char>(monkey.Below(256)) : byte;
  std::ranges::replace_if(
      nines, [](char byte) { return byte >= '0' && byte <= '9'; }, '9');
  // Whole copies are added until the size is reached, so the result can be up to five bytes
  // longer: 17 copies make 102 for a file of 100.
  Bytes negative;
  while (negative.size() < whole.size()) negative += "-32768";
  return {"",
          whole.substr(0, whole.size() / 3),
          whole.substr(0, whole.size() - 9),
          noise,
          speckled,
          nines,
          Bytes(whole.size(), '9'),
          negative,
          Bytes(whole.size(), '\xFF')};
}

// Opening a file, or leaving the program, loses nothing that could still be read from it.
void ExpectNoneWorse(const std::map<Path, Bytes>& before, const MemoryDisk& disk) {
  for (const auto& [path, bytes] : before) {
    // A file that has disappeared gets contents that differ from the old ones, so it fails the
    // comparison.
    const Bytes after = disk.Get(path).value_or("(gone)");
    if (IsLog(path)) {
      const auto contacts = ContestLog(bytes).Contacts(kLongestLog);
      // Must stop here on a difference, since the loop below indexes contacts by the position in
      // the new log.
      ASSERT_EQ(ContestLog(after).Contacts(kLongestLog).size(), contacts.size()) << path;
      for (int i = 0; const QsoRecord& kept : ContestLog(after).Contacts(kLongestLog)) {
        EXPECT_EQ(kept.qso_callsign, contacts[i++].qso_callsign) << path;
      }
    } else if (path == kStationFileName) {
      EXPECT_EQ(after.substr(0, 200), bytes.substr(0, 200));
    } else if (!path.starts_with("archivo")) {
      EXPECT_EQ(after, bytes) << path;
    }
  }
}

TEST_P(EveryProgram, SurvivesDamagedFilesAndMakesNoneWorse) {
  ContestListRebuild(files);
  const auto station = disk.Everything();
  Monkey monkey(*this, Setting("KRT_MONKEY_SEED", 1));
  for (int round = Setting("KRT_DAMAGE_ROUNDS", 1); round > 0 && !HasFailure(); --round) {
    for (const char* damaged_path : {"TEST.CW", "TEST.FO", kStationFileName, "datmorse", "MENSAJES",
                                     "leame", "archivof", "archivow"}) {
      ASSERT_TRUE(station.contains(damaged_path)) << damaged_path;
      for (const Bytes& damaged : DamagedForms(station.at(damaged_path), monkey)) {
        PowerOff();
        for (const auto& [path, bytes] : station)
          disk.Put(path, path == damaged_path ? damaged : bytes);
        // Comes after the files are put back, since the station file, which holds the stamp, may
        // be the damaged one. Stamp and start are separate steps so that before can be taken
        // between them, with the new stamp in it.
        WriteLaunchStamp(files, clock.Time().ClockSeconds());
        const auto before = disk.Everything();
        Start(GetParam().entry);
        GoIn();
        ExpectNoneWorse(before, disk);
        Type(u"\033");
        ExpectNoneWorse(before, disk);
        // Random keys may change files as a user would, so nothing is compared after them; the
        // program only has to survive.
        for (int i = 0; i < 100 && !successor(); ++i) monkey.Act();
      }
    }
  }
}

TEST_P(EveryProgram, StartedByHandItLeadsToTheMenu) {
  SetTime(12h + 11s);
  Start(GetParam().entry);
  EXPECT_TRUE(Shows(GetParam().refusal)) << Picture();
  if (GetParam().entry == MenuStartup) return;
  EXPECT_EQ(successor(), Program::kMenu);
  // The others must leave a stamp that the menu's check accepts at this time; sheet entry must
  // not.
  EXPECT_EQ(LaunchStampCheck(Station(), clock.Time()), GetParam().entry != SheetEntryStartup);
}

TEST_P(EveryProgram, SurvivesADiskThatFailsAtRandom) {
  Monkey monkey(*this, Setting("KRT_MONKEY_SEED", 1));
  for (int run = 0; run < 20; ++run) {
    // The hook of the previous run is still in place, and Launch needs a working disk. The new
    // hook is set only afterwards, and then fails about one operation in six.
    disk.StopFailing();
    Launch(GetParam().entry);
    disk.before_operation = [&](std::string_view, const Path& path) {
      if (monkey.Below(6) == 0) throw Fault(FaultCode::kDiskError, path);
    };
    GoIn();
    for (int i = 0; i < 200 && !successor(); ++i) monkey.Act();
    PowerOff();
  }
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryProgram, testing::ValuesIn(kPrograms));

}  // namespace
}  // namespace krt
