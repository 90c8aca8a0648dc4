#pragma once

#include <optional>

#include "sheets/loaded_contest.h"
#include "station/name_tables.h"
#include "widgets/contest_screen.h"

namespace krt {

// The frames, the totals and the areas with their counts. The lower corners and the contacts are
// left to the program.
void SheetScreen(const Ui& ui, const FrameStyle& frame, const LoadedContest& contest,
                 const NameTable& area_names, std::optional<Box> corner_box = std::nullopt);

struct ContactWindowStyle {
  FrameStyle frame;
  double move_click_lengths;
  Colour whole_callsign_colour;
};

// Fifteen contacts of a loaded contest, with the one at the cursor on the bottom row.
class ContactWindow {
 public:
  // Where a notice stands.
  static constexpr Box kNoticeBox{18, 20, 4, 18};

  enum class Browsed { kNotABrowsingKey, kMoved, kShowedNotice };

  // Draws the end of the log, or a box that says that there is none.
  ContactWindow(const Ui& ui, const ContactWindowStyle& style, const LoadedContest& contest);

  int cursor() const { return cursor_; }

  void Draw(Colour cursor_colour = kWhite) const;
  void MoveTo(int contact, Colour cursor_colour = kWhite);
  Browsed Browse(Key key);

 private:
  void ListEdgeNotice(TextView text) const;

  const Ui& ui_;
  const ContactWindowStyle& style_;
  const LoadedContest& contest_;
  int cursor_;
};

}  // namespace krt
