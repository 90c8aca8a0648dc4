/*
 * Sets up the simulated machine that tests run programs on and builds the contacts and log files
 * they use. The station file lives on the scripted disk, so a change reads it, edits one record
 * and puts the whole file back. The builders chain: callsigns become contacts, and contacts become
 * a scored log whose tail can then be cut off.
 */
#include "support/station_machine.h"

#include <algorithm>
#include <fstream>

#include "contest/contest_list.h"
#include "station/launch_stamp.h"
#include "station/station_data.h"
#include "text/number_text.h"

namespace krt {

StationMachine::StationMachine() {
  using namespace station_record;
  StationFile file = DeliveredStationFile();
  file.SetText(kCallsign, u"LU1ZZV");
  file.SetText(kOperatorName, u"Juan Perez");
  file.SetText(kAddress, u"Calle 1");
  file.SetText(kPostcodeTown, u"9411 Base Sur");
  file.SetText(kProvince, u"Antártida");
  file.SetText(kCountry, u"Argentina");
  file.SetText(kPhone, u"555-0100");
  file.SetNumber(kOwnArea, 25);
  disk.Put(kStationFileName, file.bytes());
}

void StationMachine::SetStation(int record, TextView text) {
  StationFile file = Station();
  file.SetText(record, text);
  disk.Put(kStationFileName, file.bytes());
}

void StationMachine::Launch(ProgramEntry program) {
  PowerOff();
  ContestListRebuild(files);
  // The stamp takes the scripted clock's time at this moment, so a test that needs a certain start
  // time sets it before launching.
  WriteLaunchStamp(files, clock.Time().ClockSeconds());
  Start(program);
}

std::vector<std::string> StationMachine::Logged(const Path& path) const {
  std::vector<std::string> lines;
  for (const QsoRecord& c : Log(path).Contacts(kLongestLog)) {
    // The numbers bring their own leading blank, as in " 105", so none is added after the reports.
    lines.push_back(ToUtf8(Concat(c.qso_time, u' ', c.qso_callsign, u' ', c.rst_sent, c.sent_number,
                                  u' ', c.rst_received, c.received_number, u' ', Trim(c.marks))));
  }
  return lines;
}

std::string StationMachine::ContactRow(int row) const {
  const std::string text = TextAt({row, 22}, 38);
  // On a blank row the search gives npos, and adding 1 wraps that to 0, so the result is an empty
  // string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool StationMachine::Buzzed() {
  const std::vector<Tone> tones = TakeTones();
  return std::find(tones.begin(), tones.end(), kErrorTone) != tones.end();
}

std::vector<QsoRecord> MakeContacts(const std::vector<Text>& callsigns, TextView time) {
  std::vector<QsoRecord> contacts;
  for (int n = 1; const Text& callsign : callsigns) {
    contacts.push_back(
        {Text(time), SerialText(Digits(100 + n)), SerialText(Digits(n)), callsign, u"599", u"599"});
    ++n;
  }
  return contacts;
}

std::vector<Text> ManyCallsigns(int count) {
  const auto letter = [](int index) { return static_cast<Character>(u'A' + index % 26); };
  std::vector<Text> callsigns;
  for (int i = 0; i < count; ++i) {
    // Index 0 gives LU1AAA and index 26 gives LU9ABA. The two letters repeat after 676 callsigns,
    // but the digit has then moved on by one, so the first repeat comes only at 6084.
    callsigns.push_back(Concat(u"LU", Digits(1 + i % 9), letter(i), letter(i / 26), u'A'));
  }
  return callsigns;
}

Bytes DataFile(const std::string& name) {
  std::ifstream file(KRT_DATA_FOLDER "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

Bytes MakeLog(std::vector<QsoRecord> contacts) {
  const Score score = LogRescore(contacts, {});
  ContestLog log;
  log.SetContacts(contacts, score);
  log.SetInfo({.category = 1, .own_area = 25, .callsign = u"LU1ZZV"}, InfoForm::kBinaryBonus);
  log.SetOrigin({u"Juan Perez", u"Calle 1", u"9411 Base Sur", u"Antártida"});
  log.SetFillers();
  return log.bytes();
}

Bytes ShortLog(int claimed, int held) {
  std::vector<QsoRecord> contacts = MakeContacts(ManyCallsigns(4));
  contacts.push_back({u"22:15", u" 105", u" 005", u"LU3FFQ", u"599", u"599"});
  Bytes log = MakeLog(contacts);
  // Takes the last record off the end and gives back its first `held` bytes; 0 leaves exactly four
  // contacts.
  log.resize(log.size() - ContestLog::kRecordLength + held);
  constexpr int kCountWidth = 5;  // The header's first field.
  Bytes count = Encode(NumberText(claimed));
  // Padded to the field's full width, so that the replacement moves nothing behind it.
  count.resize(kCountWidth, ' ');
  return log.replace(0, kCountWidth, count);
}

}  // namespace krt
