#pragma once

#include <optional>

#include "contest/contest_list.h"
#include "widgets/ui.h"

namespace krt {

// The contest names in five columns of ten places, numbered from 1.

inline constexpr TextView kContestListTitle = u"LISTADO DE CONCURSOS ";

Position ContestGridCell(int place);

// Dots for a place past the last name.
TextView ContestGridName(const ContestNames& names, int place);

// Every place with its number and name.
void ContestGridFill(const Ui& ui, const ContestNames& names);

// Lets the operator move over the filled grid, from `place` on, and returns the place of the
// contest picked, which stays highlighted. Nothing for ESC.
std::optional<int> ContestNumberInput(const Ui& ui, const ContestNames& names, int place = 1);

// The popup for an empty grid opens with these three lines in every program.
Text NoContestsGreeting(TextView first_name);
inline constexpr TextView kNoContestsLine2 = u"no hay un solo";
inline constexpr TextView kNoContestsLine3 = u"     archivo !!!!!";

// The answer to a new name that fails NameCharCheck.
void RefuseContestName(const Ui& ui);

}  // namespace krt
