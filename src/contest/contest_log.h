#pragma once

#include <optional>
#include <span>
#include <vector>

#include "contest/scoring.h"
#include "text/record_file.h"

namespace krt {

// The most contacts that any program holds; the live loggers stop a little earlier.
inline constexpr int kLongestLog = 250;

// Who operated, for the radio club.
struct ContestInfoRecord {
  int zone_bonus_pct = 0;
  int category = 0;
  AreaNumber own_area = kNoArea;
  Text callsign;
};

// The writers of the ContestInfoRecord each have a form of their own, all known to the club.
enum class InfoForm {
  kBinaryBonus,  // The CW logger and the paper-sheet entry.
  kWithPrefix,   // The phone logger.
  kClubStamp,
};

struct Origin {
  Text operator_name;
  Text address;
  Text postcode_town;
  Text province;
};

// The contents of a contest log file. The radio club's program reads it, so the layout is fixed to
// the byte. Any bytes at all can be read as a log, and each setter keeps those it does not own.
class ContestLog {
 public:
  static constexpr int kRecordLength = 47;

  ContestLog() : ContestLog(Bytes()) {}
  explicit ContestLog(Bytes bytes) : records_(kRecordLength, std::move(bytes)) {}

  const Bytes& bytes() const { return records_.bytes(); }

  // A log that was never saved, or is damaged, is of neither model.
  bool IsCurrentModel() const;
  bool IsOldModel() const;

  // The radio club has processed the log, and no logger may change it.
  bool HasClubMark() const;

  // The header's count, in either model, less any contacts of which the file holds not a byte. A
  // contact that the file holds only in part has blanks for the rest.
  int QsoCount() const;

  // The header counts contacts that the file does not hold whole.
  bool IsCutShort() const;

  // The first `limit` contacts, with callsign and reports trimmed.
  std::vector<QsoRecord> Contacts(int limit) const;

  // The score as it was saved, without counts that cannot be true. All 0 for a log without
  // contacts.
  Score SavedScore() const;

  // Nothing when the logger never reached its exit. The bonus is read in the kBinaryBonus form.
  std::optional<ContestInfoRecord> Info() const;

  // The contacts, the header and the counts. The log is of the current model from here on.
  void SetContacts(std::span<const QsoRecord> contacts, const Score& score);
  void SetInfo(const ContestInfoRecord& info, InfoForm form);
  void SetOrigin(const Origin& origin);
  void SetFillers();

 private:
  int ClaimedCount() const;

  RecordFile records_;
};

}  // namespace krt
