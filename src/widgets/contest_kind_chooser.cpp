/*
 * Offers phone and CW in a small popup and turns the chosen item's number into a contest kind.
 */
#include "widgets/contest_kind_chooser.h"

#include "widgets/small_chooser.h"

namespace krt {
namespace {

constexpr ChooserItem kKindItems[] = {
    {u" F   ==> Fonia   ", u'F'},
    {u" C   ==> CW      ", u'C'},
    {u" ESC ==> Regresa "},
};

}  // namespace

std::optional<ContestKind> ContestKindChooser(const Ui& ui, const FrameStyle& frame, int top) {
  const std::optional<int> item = Choose(ui, frame, {{top, top + 4, 29, 47}, kKindItems});
  if (!item) return std::nullopt;
  // Items count from 1 in the order of kKindItems, so reordering that table means changing this
  // line.
  return item == 1 ? kPhoneContest : kCwContest;
}

}  // namespace krt
