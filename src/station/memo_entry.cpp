#include "station/memo_entry.h"

namespace krt {

MemoEntry ErasedMemoEntry() { return {Dots(MemoEntry::kCallWidth), Dots(MemoEntry::kNoteWidth)}; }

MemoEntries ReadMemoEntries(const StationFile& file) {
  MemoEntries entries;
  for (int number = 1; MemoEntry & entry : entries) {
    entry = {file.Trimmed(station_record::MemoCall(number)),
             file.Trimmed(station_record::MemoNote(number))};
    ++number;
  }
  return entries;
}

void WriteMemoEntries(StationFile& file, const MemoEntries& entries) {
  for (int number = 1; const MemoEntry& entry : entries) {
    file.SetText(station_record::MemoCall(number), entry.memo_call);
    file.SetText(station_record::MemoNote(number), entry.memo_note);
    ++number;
  }
}

}  // namespace krt
