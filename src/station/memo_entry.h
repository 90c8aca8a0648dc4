#pragma once

#include <array>

#include "station/station_file.h"

namespace krt {

// A note of the memory aid, which the phone logger shows when its callsign is worked.
struct MemoEntry {
  static constexpr int kCallWidth = 11;
  static constexpr int kNoteWidth = 20;

  Text memo_call;
  Text memo_note;
};

using MemoEntries = std::array<MemoEntry, 15>;

// Dots in both fields.
MemoEntry ErasedMemoEntry();

MemoEntries ReadMemoEntries(const StationFile& file);
void WriteMemoEntries(StationFile& file, const MemoEntries& entries);

}  // namespace krt
