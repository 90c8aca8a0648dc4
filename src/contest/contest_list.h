#pragma once

#include <vector>

#include "contest/contest_kind.h"
#include "platform/files.h"

namespace krt {

inline constexpr int kLongestContestName = 8;

// As many as the contest grid has places for.
inline constexpr int kListedContests = 50;

// Contest names, in capitals and without their extension.
using ContestNames = std::vector<Text>;

// Whether every character is a capital or a digit. Nothing else may become part of a file name.
bool NameCharCheck(TextView name);

Path ContestLogPath(TextView name, const ContestKind& kind);

// The logs of a kind that are in the station folder, as the disk spells them.
std::vector<Path> ContestLogFiles(Files& files, const ContestKind& kind);

// Writes the kind's list file, or both, from what is in the station folder. A list that cannot be
// written stays as it was: it only offers names, and the disk decides what exists.
void ContestListRebuild(Files& files, const ContestKind& kind);
void ContestListRebuild(Files& files);

// The first kListedContests names of the kind's list file, without lines that name no contest. A
// missing file is an empty list; one that cannot be read is a Fault.
ContestNames ContestListReader(Files& files, const ContestKind& kind);

}  // namespace krt
