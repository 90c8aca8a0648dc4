#pragma once

#include <optional>

#include "contest/contest_list.h"
#include "start/start_ui.h"

namespace krt {

// What the items of the file manager share to show and pick contests.

struct ContestListing {
  ContestKind kind;
  ContestNames names;
};

// The row under the grid, for questions and prompts.
inline constexpr Position kPromptPlace{20, 10};

// A list that cannot be read is reported, and counts as empty.
ContestListing ReadListing(const Ui& ui, const ContestKind& kind);

// Asks for the kind and reads its list; nothing for ESC.
std::optional<ContestListing> ChooseListing(const Ui& ui);

// A fresh work area with the list's title, and under it what a contest is to be picked for.
void DrawPickerHeading(StartUi& ui, const ContestKind& kind, TextView purpose);

// The names alone, with nothing to pick.
void ContestList(StartUi& ui, const ContestListing& listing);

void NoContestsPopup(StartUi& ui);

// Shows "pres. <ENTER>" and waits for any key.
void WaitForEnter(const Ui& ui, Colour colour, Position at = kPromptPlace);

}  // namespace krt
