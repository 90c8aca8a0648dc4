/*
 * Reads and writes a contest log as numbered records of 47 bytes, working directly on records_.
 * Record 1 is the header, 2 the station, 3 to 6 the operator, 20 to 27 the counts by area, and
 * contact n is record 50 + n. No decoded copy is kept, so getters see at once what setters wrote.
 * The header's marker decides how the contact count is read, so SetContacts writes both; SetInfo
 * can copy header fields and therefore belongs after it.
 */
#include "contest/contest_log.h"

#include <algorithm>
#include <array>

#include "text/number_text.h"

namespace krt {
namespace {

// Every record has the same seven fields.
constexpr int kFieldCount = 7;
// Offset and width of each field. The widths add up to 47, the whole record.
constexpr std::array<Field, kFieldCount> kFields{
    {{0, 5}, {5, 4}, {9, 4}, {13, 25}, {38, 3}, {41, 3}, {44, 3}}};

constexpr int kHeaderRecord = 1;
constexpr int kInfoRecord = 2;
constexpr int kFirstOriginRecord = 3;
// This is also the first filler record: SetFillers writes over the mark, so HasClubMark has to be
// asked before.
constexpr int kClubMarkRecord = 7;
constexpr int kFirstFillerRecord = 7;
constexpr int kFirstCountsRecord = 20;
constexpr int kLastCountsRecord = 27;
constexpr int kLastFillerRecord = 49;
constexpr int kRecordBeforeContacts = 50;

namespace header {
constexpr Field kQsoCount = kFields[0];
constexpr Field kPoints = kFields[1];
constexpr Field kProvinceMults = kFields[2];
constexpr Field kPrefixMults = kFields[3];
constexpr Field kDxccMults = kFields[4];
constexpr Field kUnused = kFields[5];
constexpr Field kModelMarker = kFields[6];
}  // namespace header

constexpr TextView kCurrentMarker = u"kvt";
constexpr TextView kOldMarker = u"KVT";
constexpr TextView kFillerText = u" ==>> Nublavia - Rio";

constexpr AreaNumber kLastStoredArea = std::tuple_size_v<MultiplierCounts> - 1;
constexpr AreaNumber kLastCheckedArea = 45;
constexpr int kLargestPlausibleCount = 100;

// Seven counts go to a record: area 8 is the first field of record 21, area 56 the last of record
// 27. The area must be at least 1, since 0 would give field -1.
int CountRecord(AreaNumber area) { return kFirstCountsRecord + (area - 1) / kFieldCount; }
Field CountField(AreaNumber area) { return kFields[(area - 1) % kFieldCount]; }

std::array<Text, kFieldCount> GetRecord(const RecordFile& records, int record) {
  std::array<Text, kFieldCount> texts;
  for (int i = 0; i < kFieldCount; ++i) texts[i] = records.GetText(record, kFields[i]);
  return texts;
}

void SetRecord(RecordFile& records, int record, const std::array<TextView, kFieldCount>& texts) {
  for (int i = 0; i < kFieldCount; ++i) records.SetText(record, kFields[i], texts[i]);
}

int GetNumber(const RecordFile& records, int record, Field field) {
  // A count may lie in the field of 25 characters, of which the first five are enough.
  return TextNumber(Left(records.GetText(record, field), 5));
}

// In a narrow field the leading blank gives way rather than the last digit.
void SetNumber(RecordFile& records, int record, Field field, int value) {
  // In a field of three, " 123" becomes "123".
  records.SetText(record, field, Right(NumberText(value), field.width));
}

bool HasCounts(const RecordFile& records) {
  for (int record = kFirstCountsRecord; record <= kLastCountsRecord; ++record) {
    if (!records.GetText(record, {0, ContestLog::kRecordLength}).empty()) return true;
  }
  return false;
}

void SetOriginRecord(RecordFile& records, int record, TextView origin_text) {
  SetRecord(records, record, {u" »» Z", u".V.R", u"T K.", origin_text, u" Ne", u"gro", u" ««"});
}

// LU4AA gives LU4. The position is at most 3, so the prefix fits its field of three; without a
// digit it is empty. The position is counted in the trimmed text, so the callsign must come
// without leading blanks.
Text OwnPrefix(TextView callsign) {
  return Left(callsign, CallsignCheck(callsign, kLoggerCallsignRules).digit_position);
}

}  // namespace

bool ContestLog::IsCurrentModel() const {
  return records_.GetText(kHeaderRecord, header::kModelMarker) == kCurrentMarker;
}

bool ContestLog::IsOldModel() const {
  return records_.GetText(kHeaderRecord, header::kModelMarker) == kOldMarker;
}

bool ContestLog::HasClubMark() const {
  const auto fields = GetRecord(records_, kClubMarkRecord);
  return fields[0] == u"«ARCH" && fields[1] == u"IVO ";
}

// The old model holds the count as a binary integer, the current one as digits. A log of neither
// model is read as digits too.
int ContestLog::ClaimedCount() const {
  return IsOldModel() ? records_.GetInteger(kHeaderRecord, header::kQsoCount)
                      : GetNumber(records_, kHeaderRecord, header::kQsoCount);
}

int ContestLog::QsoCount() const {
  // If the header claims 30 contacts and the file ends within record 75, the result is 25. A
  // negative claim gives 0.
  return std::max(0,
                  std::min(ClaimedCount(), records_.begun_record_count() - kRecordBeforeContacts));
}

bool ContestLog::IsCutShort() const {
  // Whole records count here, begun ones in QsoCount: with 30 claimed and record 80 half present,
  // QsoCount gives 30 and the log is still cut short.
  return ClaimedCount() > std::max(0, records_.record_count() - kRecordBeforeContacts);
}

std::vector<QsoRecord> ContestLog::Contacts(int limit) const {
  std::vector<QsoRecord> contacts;
  const int count = std::min(QsoCount(), limit);
  for (int n = 1; n <= count; ++n) {
    const auto [time, received, sent, callsign, rst_sent, rst_received, marks] =
        GetRecord(records_, kRecordBeforeContacts + n);
    contacts.push_back(
        {time, received, sent, Trim(callsign), Trim(rst_sent), Trim(rst_received), marks});
  }
  return contacts;
}

Score ContestLog::SavedScore() const {
  const int qso_count = QsoCount();
  if (qso_count == 0) return {};

  Score score{.totals = {
                  .points = GetNumber(records_, kHeaderRecord, header::kPoints),
                  .province_mults = GetNumber(records_, kHeaderRecord, header::kProvinceMults),
                  .prefix_mults = GetNumber(records_, kHeaderRecord, header::kPrefixMults),
                  .dxcc_mults = GetNumber(records_, kHeaderRecord, header::kDxccMults),
              }};
  for (AreaNumber area = 1; area <= kLastStoredArea; ++area) {
    const int count = GetNumber(records_, CountRecord(area), CountField(area));
    // A log of 30 contacts may show counts up to 100, one of 180 contacts up to 180.
    const bool garbage = count < 0 || count > std::max(kLargestPlausibleCount, qso_count);
    score.area_count[area] = garbage && area <= kLastCheckedArea ? 0 : count;
  }
  return score;
}

std::optional<ContestInfoRecord> ContestLog::Info() const {
  const auto fields = GetRecord(records_, kInfoRecord);
  if (records_.record_count() < kInfoRecord || Trim(fields[3]).empty()) return std::nullopt;
  return ContestInfoRecord{.zone_bonus_pct = records_.GetInteger(kInfoRecord, kFields[0]),
                           .category = TextNumber(fields[1]),
                           .own_area = TextNumber(fields[2]),
                           .callsign = Trim(fields[3])};
}

void ContestLog::SetContacts(std::span<const QsoRecord> contacts, const Score& score) {
  // The first contact goes to record 51. When the log gets shorter, old records stay behind the
  // new last one, and the header's count keeps them from being read.
  for (int record = kRecordBeforeContacts; const QsoRecord& c : contacts) {
    SetRecord(records_, ++record,
              {c.qso_time, c.received_number, c.sent_number, c.qso_callsign, c.rst_sent,
               c.rst_received, c.marks});
  }
  SetNumber(records_, kHeaderRecord, header::kQsoCount, static_cast<int>(contacts.size()));
  SetNumber(records_, kHeaderRecord, header::kPoints, score.totals.points);
  SetNumber(records_, kHeaderRecord, header::kProvinceMults, score.totals.province_mults);
  SetNumber(records_, kHeaderRecord, header::kPrefixMults, score.totals.prefix_mults);
  SetNumber(records_, kHeaderRecord, header::kDxccMults, score.totals.dxcc_mults);
  records_.SetText(kHeaderRecord, header::kModelMarker, kCurrentMarker);
  // The counts are first written with the first contact: a log left without any has none.
  if (contacts.empty() && !HasCounts(records_)) return;
  for (AreaNumber area = 1; area <= kLastStoredArea; ++area) {
    SetNumber(records_, CountRecord(area), CountField(area), score.area_count[area]);
  }
}

void ContestLog::SetInfo(const ContestInfoRecord& info, InfoForm form) {
  const auto set = [&](TextView bonus, TextView own_prefix, TextView spare_code, TextView marker) {
    SetRecord(records_, kInfoRecord,
              {bonus, NumberText(info.category), NumberText(info.own_area), info.callsign,
               own_prefix, spare_code, marker});
  };
  // Fields that a form has no use for repeat the header's.
  const Text dxcc_mults = records_.GetText(kHeaderRecord, header::kDxccMults);
  const Text unused = records_.GetText(kHeaderRecord, header::kUnused);
  const auto bonus = static_cast<std::int16_t>(info.zone_bonus_pct);
  switch (form) {
    case InfoForm::kBinaryBonus:
      // Info reads the bonus back in this form alone. The old marker goes into the info record
      // only; the model is judged by the header and does not change.
      return set(IntegerText(bonus), dxcc_mults, unused, kOldMarker);
    case InfoForm::kWithPrefix:
      return set(NumberText(bonus), OwnPrefix(info.callsign), unused, kCurrentMarker);
    case InfoForm::kClubStamp:
      return set(NumberText(bonus), u"00", u"00", kCurrentMarker);
  }
}

void ContestLog::SetOrigin(const Origin& origin) {
  // The four lines fill records 3 to 6. A fifth would land on the record of the club's mark.
  int record = kFirstOriginRecord;
  for (const Text& line :
       {origin.operator_name, origin.address, origin.postcode_town, origin.province}) {
    SetOriginRecord(records_, record++, line);
  }
}

void ContestLog::SetFillers() {
  for (int record = kFirstFillerRecord; record <= kLastFillerRecord; ++record) {
    // Filler text in records 20 to 27 would be taken for counts by HasCounts and SavedScore.
    const bool holds_counts = record >= kFirstCountsRecord && record <= kLastCountsRecord;
    if (!holds_counts) SetOriginRecord(records_, record, kFillerText);
  }
}

}  // namespace krt
