#pragma once

#include <optional>

#include "logging/logger.h"

namespace krt {

// Moving the entry line through the log. Every move drops an edit that was not committed.

// Where a browsing key leads, which may be outside the log; nothing for any other key.
std::optional<int> BrowseTarget(const Logger& logger, Key key);

// To the nearest contact there is, or to the new one, in the call field.
EntryEvent BrowseTo(Logger& logger, int position);

// To the end of the log, with a new contact that has nothing typed in it.
void StartNewContact(Logger& logger);

// Makes the line an empty contact that will go before the one it is on, with that one's reports.
void StartInsertion(Logger& logger);

// Empties the callsign. On the new line its number and reports go with it, or they would be logged
// for the next station.
void AbandonCallsign(Logger& logger);

// A browsed contact becomes an edited one.
void NoteChange(EntryLine& line);

// Up and Down do what Enter does while a contact is being edited.
bool ActsAsEnter(const EntryLine& line, Key key);

}  // namespace krt
