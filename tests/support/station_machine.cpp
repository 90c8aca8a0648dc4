#include "support/station_machine.h"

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
  WriteLaunchStamp(files, clock.Time().ClockSeconds());
  Start(program);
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
    callsigns.push_back(Concat(u"LU", Digits(1 + i % 9), letter(i), letter(i / 26), u'A'));
  }
  return callsigns;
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

}  // namespace krt
