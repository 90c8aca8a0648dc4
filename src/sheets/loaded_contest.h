#pragma once

#include <vector>

#include "contest/contest_kind.h"
#include "contest/contest_log.h"

namespace krt {

// A contest as its log has it. The sheet programs never score it again, and never write it.
struct LoadedContest {
  ContestKind kind;
  Text name;
  std::vector<QsoRecord> contacts;
  Score score;
  bool is_cut = false;  // The log has more contacts than were loaded.

  int qso_count() const { return static_cast<int>(contacts.size()); }
};

inline LoadedContest ContestLogReader(const ContestKind& kind, TextView name,
                                      const ContestLog& log) {
  return {kind, Text(name), log.Contacts(kLongestLog), log.SavedScore(),
          log.QsoCount() > kLongestLog};
}

}  // namespace krt
