#pragma once

#include <functional>

#include "morse_trainer/trainer.h"

namespace krt {

// A letter, a digit or a sign; never "(" or KN.
Character DrawAnySign(Trainer& trainer);

// An item is taken at its first two draws and then rests, until its count starts again.
struct DrawRule {
  int highest_count;
  bool takes_on_restart;
};
inline constexpr DrawRule kMessageDraw{6, false};
inline constexpr DrawRule kShortItemDraw{20, true};

// Whether a table has anything to draw; when not, the operator has been told.
bool HasItems(Trainer& trainer, const PracticeTable& table);

// The number of an item of a table that has some.
int DrawItem(Trainer& trainer, const PracticeTable& table, DrawRule rule);

// The drill's last item again when the repeat mark is set and there is one; otherwise a new draw.
int RepeatOrDraw(Trainer& trainer, Drill drill, const std::function<int()>& draw);

int NextAbbreviation(Trainer& trainer, Drill drill);

}  // namespace krt
