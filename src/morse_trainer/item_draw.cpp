/*
 * Chooses what a drill asks next, at random but resting items that have come up often. The counts
 * in trainer.usage_count go by item number alone, so the tables share them until the menu sets
 * them back. RepeatOrDraw can hand out a drill's previous item in place of a draw.
 */
#include "morse_trainer/item_draw.h"

#include <algorithm>
#include <utility>

#include "morse_trainer/sign_sounder.h"
#include "morse_trainer/trainer_screen.h"
#include "text/morse_table.h"

namespace krt {
namespace {

constexpr int kDrawsBeforeRest = 2;

}  // namespace

Character DrawAnySign(Trainer& trainer) {
  while (true) {
    const auto c = static_cast<Character>(trainer.random.Between(kSignKn, u'Z'));
    if (c != kSignKn && !TrainerPattern(c).empty()) return c;
  }
}

bool HasItems(Trainer& trainer, const PracticeTable& table) {
  if (std::any_of(table.begin(), table.end(),
                  [](const PracticeItem& item) { return !item.text.empty(); }))
    return true;
  trainer.ErrorTone();
  WaitingBox(trainer, {11, 17, 61}, kYellow,
             {u"No hay nada para practicar aquí !!!", u"al archivo MENSAJES le falta esta parte",
              u"", u"pres. <ENTER>"});
  return false;
}

int DrawItem(Trainer& trainer, const PracticeTable& table, DrawRule rule) {
  // Ends only if some item has text, so a table that may be empty goes through HasItems first.
  while (true) {
    const int item = trainer.random.Between(0, static_cast<int>(table.size()) - 1);
    if (table[item].text.empty()) continue;
    int& count = trainer.usage_count.at(item);
    if (++count <= kDrawsBeforeRest) return item;
    // With kShortItemDraw, draws 3 to 20 are skipped and draw 21 is taken, leaving the count at 0.
    // With kMessageDraw, 3 to 6 are skipped and 7 only resets the count.
    if (count <= rule.highest_count) continue;
    count = 0;
    if (rule.takes_on_restart) return item;
  }
}

int RepeatOrDraw(Trainer& trainer, Drill drill, const std::function<int()>& draw) {
  // The mark is cleared even when the drill has no earlier item, so it serves one call at most.
  const bool repeats =
      std::exchange(trainer.repeat_mark, false) && trainer.last_asked.contains(drill);
  if (!repeats) trainer.last_asked[drill] = draw();
  return trainer.last_asked[drill];
}

int NextAbbreviation(Trainer& trainer, Drill drill) {
  return RepeatOrDraw(trainer, drill, [&] {
    return DrawItem(trainer, trainer.practice.abbreviations, kShortItemDraw);
  });
}

}  // namespace krt
