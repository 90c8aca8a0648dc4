#pragma once

#include "logging/logger.h"

namespace krt {

// Every change of the log goes through here. It is on the disk before the screen or the speaker
// confirms it, and a save that fails is said in the message rows.

// Takes the contact on the entry line into the log, or refuses it with the error tone.
EntryEvent QsoCommit(Logger& logger);

// Takes the contact that the line is on out of the log.
void DeleteContact(Logger& logger);

// For a continued log, whose marks and totals may have changed as it was loaded.
void SaveLoadedLog(Logger& logger);

}  // namespace krt
