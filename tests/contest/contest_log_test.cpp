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
  const Score score = LogRescore(contacts, {});

  EXPECT_THAT(Marks(contacts), ElementsAre(u"#X", u"*#X", u"-1-", u"*X", u"-D-", u"-1-", u"X"));
  EXPECT_EQ(score.totals,
            (Totals{.points = 6, .province_mults = 2, .prefix_mults = 4, .dxcc_mults = 2}));
  EXPECT_EQ(score.area_count[4], 2);
  EXPECT_EQ(TotalScore(score.totals, 0), 96);
  EXPECT_EQ(TotalScore(score.totals, 11), 107);  // 106.56
}

TEST(Scoring, AnAnnulledContactCountsForNothingAndMakesNoDuplicate) {
  auto contacts = MakeContacts({u"LU1AA", u"LU1AA", u"LU2HH"});
  contacts[0].marks = kAnnulledMark;
  contacts[2].received_number = kAnnullingNumber;

  EXPECT_EQ(LogRescore(contacts, {}).totals.points, 2);
  EXPECT_THAT(Marks(contacts), ElementsAre(u"ANU", u"*#X", u"*X"));
  EXPECT_EQ(LogRescore(contacts, {.zeros_annul = true}).totals.points, 1);
  EXPECT_THAT(Marks(contacts), ElementsAre(u"ANU", u"*#X", u"ANU"));
}

TEST(ContestLog, ALogCutAtAnyByteGivesItsWholeContacts) {
  const Bytes whole = MakeLog(MakeContacts(ManyCallsigns(3)));
  const std::vector<QsoRecord> all = ContestLog(whole).Contacts(kLongestLog);
  for (int length = 0; length <= std::ssize(whole); ++length) {
    const int left = std::max(0, length / 47 - 50);
    EXPECT_EQ(ContestLog(whole.substr(0, length)).Contacts(kLongestLog),
              std::vector(all.begin(), all.begin() + left));
  }
}

TEST(ContestLog, TheOldModelCountsInBinary) {
  Bytes bytes = MakeLog(MakeContacts(ManyCallsigns(12)));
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

  EXPECT_EQ(log.bytes().substr(19 * 47 + 38, 9), "120150 0 ");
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
  EXPECT_EQ(machine.disk.Get("archivow"), "A1.CW\r\nB2.CW\r\n");
  EXPECT_EQ(machine.disk.Get("archivof"), "X.FO\r\n");
}

TEST(ContestList, ReadsFiftyNamesAndNoPaths) {
  StationMachine machine;
  EXPECT_THAT(ContestListReader(machine.files, kCwContest), testing::IsEmpty());

  Bytes list = "../X.CW\r\n\r\nx\r\n";
  for (int n = 1; n <= 60; ++n) list += "N" + Encode(Digits(n)) + ".CW\n";
  machine.disk.Put("ARCHIVOW", list);
  const ContestNames names = ContestListReader(machine.files, kCwContest);
  ASSERT_EQ(names.size(), 50U);
  EXPECT_EQ(names.front(), u"N1");
}

}  // namespace
}  // namespace krt
