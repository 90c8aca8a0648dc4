/*
 * Checks scoring, the bytes of a stored log and the lists of contest names. Logs are built in
 * memory from made-up contacts, then cut or altered at known offsets, and read back through
 * ContestLog. The list tests use a simulated station's disk.
 */
#include "contest/contest_log.h"

#include <gmock/gmock.h>

#include "contest/contest_list.h"
#include "support/station_machine.h"
#include "text/number_text.h"

namespace krt {
namespace {

using testing::ElementsAre;

std::vector<Text> Marks(const std::vector<QsoRecord>& contacts) {
  std::vector<Text> marks;
  for (const QsoRecord& contact : contacts) marks.push_back(contact.marks);
  return marks;
}

TEST(Scoring, MarksEachMultiplierOnce) {
  auto contacts =
      MakeContacts({u"VK2AA", u"LU1GA", u"LU1GB", u"LU2HH", u"LU1GA", u"VK2BB", u"LU3G"});
  // Marks are written into the contacts themselves. Each "*" is a new province, "#" a new DXCC
  // entity and "X" a new prefix, so counting them below gives 2, 2 and 4. Of the seven contacts
  // only the repeated LU1GA earns no point.
  const Score score = LogRescore(contacts, {});

  EXPECT_THAT(Marks(contacts), ElementsAre(u"#X", u"*#X", u"-1-", u"*X", u"-D-", u"-1-", u"X"));
  EXPECT_EQ(score.totals,
            (Totals{.points = 6, .province_mults = 2, .prefix_mults = 4, .dxcc_mults = 2}));
  // LU1GA and LU1GB; the duplicate is not counted again.
  EXPECT_EQ(score.area_count[4], 2);
  EXPECT_EQ(TotalScore(score.totals, 0), 96);
  EXPECT_EQ(TotalScore(score.totals, 11), 107);  // 106.56
}

TEST(Scoring, AnAnnulledContactCountsForNothingAndMakesNoDuplicate) {
  auto contacts = MakeContacts({u"LU1AA", u"LU1AA", u"LU2HH"});
  // With the first LU1AA annulled, the second is no duplicate and earns all three marks.
  contacts[0].marks = kAnnulledMark;
  contacts[2].received_number = kAnnullingNumber;

  EXPECT_EQ(LogRescore(contacts, {}).totals.points, 2);
  EXPECT_THAT(Marks(contacts), ElementsAre(u"ANU", u"*#X", u"*X"));
  // The same contacts are scored again: the annulling number of the third now takes effect, its
  // marks are replaced and one point is left.
  EXPECT_EQ(LogRescore(contacts, {.zeros_annul = true}).totals.points, 1);
  EXPECT_THAT(Marks(contacts), ElementsAre(u"ANU", u"*#X", u"ANU"));
}

constexpr int kRecord = ContestLog::kRecordLength;
constexpr int kRecordsBeforeContacts = 50;

TEST(ContestLog, ALogCutAtAnyByteKeepsEveryContactThatItHoldsAByteOf) {
  const Bytes whole = MakeLog(MakeContacts(ManyCallsigns(3)));
  for (int length = 0; length <= std::ssize(whole); ++length) {
    SCOPED_TRACE(length);
    // Rounds up, so a record counts as begun from its first byte: one byte past a full record
    // makes two.
    const int begun = (length + kRecord - 1) / kRecord;
    Bytes filled_in = whole.substr(0, length);
    // A cut record must read as if its missing end were blanks.
    filled_in.resize(begun * kRecord, ' ');
    const ContestLog cut(whole.substr(0, length));
    EXPECT_EQ(cut.QsoCount(), std::clamp(begun - kRecordsBeforeContacts, 0, 3));
    EXPECT_EQ(cut.Contacts(kLongestLog), ContestLog(filled_in).Contacts(kLongestLog));
    // Below two bytes the count itself is incomplete, so no cut can be noticed.
    EXPECT_EQ(cut.IsCutShort(), length >= 2 && length < std::ssize(whole));
  }

  // The header's unused field is not set by a save: cut off, it reads and stays blank.
  ContestLog header(whole.substr(0, 30));
  header.SetContacts({}, {});
  EXPECT_EQ(header.bytes().substr(41, 3), "   ");

  // The record before the contacts is never written, cut or not.
  const int gap_start = (kRecordsBeforeContacts - 1) * kRecord;
  ContestLog gap(whole.substr(0, gap_start + 10));
  gap.SetContacts(MakeContacts(ManyCallsigns(1)), {});
  EXPECT_EQ(gap.bytes().substr(gap_start, kRecord), Bytes(kRecord, '\0'));
}

TEST(ContestLog, AContactCutShortKeepsWhatItHasAndIsSavedWhole) {
  struct Case {
    int claimed;
    // Bytes left of the fifth contact. Three of them hold "22:" of its time, and the rest reads as
    // blanks; none leaves the fourth as the last.
    int held;
    std::vector<Text> last;  // Time, number received, callsign.
  };
  const Case cases[] = {
      {5, 27, {u"22:15", u" 105", u"LU3FFQ"}},
      {5, 3, {u"22:  ", u"    ", u""}},
      {15, 0, {u"20:10", u" 104", u"LU4DAA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    ContestLog log(ShortLog(c.claimed, c.held));
    EXPECT_TRUE(log.IsCutShort());
    std::vector<QsoRecord> contacts = log.Contacts(kLongestLog);
    // Must stop the test on failure, as back() needs a contact to return.
    ASSERT_EQ(contacts.size(), c.held > 0 ? 5U : 4U);
    const QsoRecord& last = contacts.back();
    EXPECT_EQ((std::vector{last.qso_time, last.received_number, last.qso_callsign}), c.last);

    log.SetContacts(contacts, LogRescore(contacts, {}));
    EXPECT_EQ(std::ssize(log.bytes()), (kRecordsBeforeContacts + std::ssize(contacts)) * kRecord);
    // The missing end is saved as blanks, not as zero bytes.
    EXPECT_EQ(log.bytes().find('\0', kRecordsBeforeContacts * kRecord), Bytes::npos);
    EXPECT_FALSE(log.IsCutShort());
  }
}

TEST(ContestLog, TheOldModelCountsInBinary) {
  Bytes bytes = MakeLog(MakeContacts(ManyCallsigns(12)));
  // Twelve as a binary number. It is read as such only once the model's letters stand at byte 44;
  // until then the count is 0.
  bytes.replace(0, 2, {12, 0});
  EXPECT_EQ(ContestLog(bytes).QsoCount(), 0);
  bytes.replace(44, 3, "KVT");
  EXPECT_EQ(ContestLog(bytes).QsoCount(), 12);
}

TEST(ContestLog, LargeCountsAreKeptWholeAndBelievedWhenTheLogIsThatLong) {
  Score score;
  score.area_count[5] = 120;
  score.area_count[6] = 150;
  score.area_count[47] = 150;
  ContestLog log;
  log.SetContacts(MakeContacts(ManyCallsigns(120)), score);

  // Three counts of three characters each, for areas 5 to 7, with no gap between 120 and 150.
  EXPECT_EQ(log.bytes().substr(19 * 47 + 38, 9), "120150 0 ");
  // Area 6 claims 150 contacts in a log of 120 and reads back as 0, while the 120 of area 5 is
  // kept.
  score.area_count[6] = 0;
  EXPECT_EQ(log.SavedScore().area_count, score.area_count);
}

TEST(ContestList, ListsOnlyContestLogsInOrder) {
  StationMachine machine;
  for (const char* name :
       {"b2.cw", "A1.CW", "TOOLONGNAME.CW", "A-1.CW", ".CW", "A1.CW.tmp", "X.FO"}) {
    machine.disk.Put(name, "");
  }
  ContestListRebuild(machine.files);
  // Names come out in upper case and sorted; the long name, the one with a hyphen, the empty one
  // and the .tmp file are left out.
  EXPECT_EQ(machine.disk.Get("archivow"), "A1.CW\r\nB2.CW\r\n");
  EXPECT_EQ(machine.disk.Get("archivof"), "X.FO\r\n");
}

TEST(ContestList, ReadsFiftyNamesAndNoPaths) {
  StationMachine machine;
  EXPECT_THAT(ContestListReader(machine.files, kCwContest), testing::IsEmpty());

  // None of these three lines gives a name: a path, an empty line and one without the extension.
  // The names after them end in a bare line feed, and only the first 50 of the 60 are taken.
  Bytes list = "../X.CW\r\n\r\nx\r\n";
  for (int n = 1; n <= 60; ++n) list += "N" + Encode(Digits(n)) + ".CW\n";
  machine.disk.Put("ARCHIVOW", list);
  const ContestNames names = ContestListReader(machine.files, kCwContest);
  ASSERT_EQ(names.size(), 50U);
  EXPECT_EQ(names.front(), u"N1");
}

}  // namespace
}  // namespace krt
