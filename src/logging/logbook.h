#pragma once

#include <span>
#include <vector>

#include "contest/contest_log.h"
#include "platform/files.h"

namespace krt {

// The contacts of the contest in hand. They are always scored; positions count from 0.
class Logbook {
 public:
  Logbook(Files& files, Path path, ContestLog file, const ScoringRules& rules);

  std::span<const QsoRecord> contacts() const { return contacts_; }
  int qso_count() const { return static_cast<int>(contacts_.size()); }
  const Score& score() const { return score_; }

  // The serial numbers sent stay with the positions, as on a numbered sheet.
  void Insert(int position, QsoRecord contact);
  void Replace(int position, QsoRecord contact);
  void Erase(int position);

  // Writes everything, all or nothing, and returns when it is on the disk. After a Fault the
  // contacts are still here for the next try.
  void Save();

  // Save, with the records that tell the radio club who operated.
  void SaveWithIdentity(const ContestInfoRecord& info, InfoForm form, const Origin& origin);

 private:
  void Renumber(int first_position);
  void Rescore() { score_ = LogRescore(contacts_, rules_); }

  Files& files_;
  Path path_;
  ContestLog file_;
  ScoringRules rules_;
  std::vector<QsoRecord> contacts_;
  Score score_;
};

// The serial number that the contact at a position sends.
Text SentNumberAt(int position);

}  // namespace krt
