/*
 * Finds the contest logs in the station folder and keeps a text file of their names for each kind.
 * ContestListRebuild writes that list from the folder, and ContestListReader reads it back without
 * looking at the folder. Both pass names through IsContestName, so stray files and damaged lines
 * drop out.
 */
#include "contest/contest_list.h"

#include <algorithm>
#include <set>

namespace krt {
namespace {

constexpr int kExtensionLength = 3;

// Drops the last three characters without looking at them, which suits .FO and .CW alike.
Text NameOf(TextView file_name) {
  return ToUpper(Left(file_name, Length(file_name) - kExtensionLength));
}

bool IsContestName(TextView name) {
  return !name.empty() && Length(name) <= kLongestContestName && NameCharCheck(name);
}

}  // namespace

// An empty name passes, so IsContestName tests for that itself.
bool NameCharCheck(TextView name) {
  return std::all_of(name.begin(), name.end(), IsCapitalOrDigit);
}

Path ContestLogPath(TextView name, const ContestKind& kind) {
  return Encode(name) + kind.extension;
}

std::vector<Path> ContestLogFiles(Files& files, const ContestKind& kind) {
  std::vector<Path> paths = files.List(kind.extension);
  std::erase_if(paths, [](const Path& path) { return !IsContestName(NameOf(Decode(path))); });
  return paths;
}

void ContestListRebuild(Files& files, const ContestKind& kind) {
  try {
    // The set sorts the names and merges files whose names differ only in case.
    std::set<Text> names;
    for (const Path& path : ContestLogFiles(files, kind)) names.insert(NameOf(Decode(path)));
    Bytes list;
    for (const Text& name : names) list += ContestLogPath(name, kind) + "\r\n";
    files.Update(kind.list_file, list);
  } catch (const Fault&) {
    // The old list stays.
  }
}

void ContestListRebuild(Files& files) {
  // Each call catches its own Fault, so a failed phone list does not hold up the CW list.
  ContestListRebuild(files, kPhoneContest);
  ContestListRebuild(files, kCwContest);
}

ContestNames ContestListReader(Files& files, const ContestKind& kind) {
  ContestNames names;
  for (const Text& line : TextFileLines(files.Read(kind.list_file).value_or(Bytes()))) {
    const Text name = Trim(NameOf(line));
    if (IsContestName(name) && std::ssize(names) < kListedContests) names.push_back(name);
  }
  return names;
}

}  // namespace krt
