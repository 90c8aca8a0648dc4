/*
 * Checks the file layer against a disk held in memory. The tests plant and inspect files on the
 * disk itself and act through the layer, so a wrong result cannot hide behind the layer's own
 * reading. The disk can also refuse writes, fail from a chosen step on, lose power, or change a
 * file just before it is read.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include "support/memory_disk.h"

namespace krt {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Pair;

TEST(Files, NamesMatchInAnyCaseAndKeepTheirSpelling) {
  MemoryDisk disk;
  Files files(disk);
  disk.Put("DATOS.KRT", "old");
  disk.Put("other", "x");

  EXPECT_EQ(files.Read("datos.krt"), "old");
  EXPECT_EQ(files.Read("missing"), std::nullopt);
  files.Replace("datos.krt", "new");
  // Datos.krt matches the existing DATOS.KRT, so the name counts as taken and both files stay as
  // they were.
  EXPECT_THROW(files.Rename("other", "Datos.krt"), Fault);
  EXPECT_THAT(disk.Everything(), ElementsAre(Pair("DATOS.KRT", "new"), Pair("other", "x")));
}

TEST(Files, AReadOnlyFileIsReadButNeverChanged) {
  MemoryDisk disk;
  Files files(disk);
  disk.Put("log", "old");
  disk.MakeReadOnly("log");

  EXPECT_THROW(files.Replace("log", "new"), Fault);
  EXPECT_THROW(files.Patch("log", 0, "n"), Fault);
  EXPECT_THROW(files.Remove({"log"}), Fault);
  EXPECT_EQ(files.Read("log"), "old");
}

TEST(Files, AReplaceCutOffAtAnyStepLeavesTheOldFileOrTheNew) {
  // A name change that was not synced may or may not outlive a power cut, so both outcomes are
  // tried.
  for (const auto names : {MemoryDisk::UnsyncedNames::kLost, MemoryDisk::UnsyncedNames::kKept}) {
    // The failure comes one step later on each round, until a replace gets through without meeting
    // it. The test therefore need not know how many steps there are.
    for (int steps = 0;; ++steps) {
      MemoryDisk disk;
      disk.Put("log", "the old text");
      disk.FailAfter(steps, MemoryDisk::Failing::kFromThenOn);
      bool reported = false;
      try {
        Files(disk).Replace("log", "the new text");
      } catch (const Fault&) {
        reported = true;
      }
      disk.CutPower(names);

      EXPECT_EQ(reported, disk.has_failed());
      // After a reported failure either text may stand, but it has to be a whole one.
      EXPECT_THAT(disk.Get("log"), AnyOf("the new text", reported ? "the old text" : ""));
      if (!disk.has_failed()) break;
    }
  }
}

TEST(Files, CopiesThatReadBackWrongReplaceNothing) {
  MemoryDisk disk;
  disk.Put("dev/a/one", "old");
  // Spoils the second copy at the moment it is read back. Matching the start of the path also
  // catches a copy that is written under a longer name first.
  disk.before_operation = [&](std::string_view operation, const Path& path) {
    if (operation == "read" && path.starts_with("dev/a/two")) disk.Put(path, "garbled");
  };
  const FileContents copies[] = {{"dev/a/one", "new"}, {"dev/a/two", "new"}};

  EXPECT_THROW(Files(disk).ReplaceVerified(copies), Fault);
  // The first copy was good, yet it must not go in alone, and no half-finished file may remain.
  EXPECT_THAT(disk.Everything(), ElementsAre(Pair("dev/a/one", "old")));
}

}  // namespace
}  // namespace krt
