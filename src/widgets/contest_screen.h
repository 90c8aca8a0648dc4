#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "contest/scoring.h"
#include "widgets/frame.h"

namespace krt {

// The parts of the screen that the loggers and the sheet programs share: the score box on top, the
// contacts under it, an area column on either side and the own callsign at the bottom left.

inline constexpr Box kOwnCallsignBox{21, 23, 4, 16};
inline constexpr int kOwnCallsignWidth = 9;
inline constexpr int kContactRows = 15;
inline constexpr int kLastContactRow = 23;
inline constexpr int kLastContactColumn = 59;
inline constexpr int kEntryRow = 24;

// The columns of a contact's row.
namespace contact_column {
inline constexpr int kTime = 22;
inline constexpr int kCallsign = 28;
inline constexpr int kRstSent = 39;
inline constexpr int kSentNumber = 43;
inline constexpr int kRstReceived = 48;
inline constexpr int kReceivedNumber = 52;
inline constexpr int kMarks = 57;
}  // namespace contact_column

// A longer callsign is cut there, and a "»" says so.
inline constexpr int kShownCallsignLength = 9;

// The score box with its four labels, and the two bars that run from it to the bottom edge.
void DrawScoreBox(const Ui& ui, const FrameStyle& frame);
void DrawTotals(Screen& screen, Colour colour, const Totals& totals, std::int64_t total);

// The score box of a log that has not been scored yet.
void DrawZeroTotals(Screen& screen);

// An area's line in its column: the count, unless it is 0, and the name.
Position AreaPlace(AreaNumber area);
Text AreaLine(int count, TextView name);

// Centred in its box when it is short enough.
void DrawOwnCallsign(Screen& screen, Colour colour, TextView callsign);

// Blanks whole rows between the two bars.
void BlankContactRows(Screen& screen, int top, int bottom);

enum class MarksShown {
  kAbridged,  // Marks that begin with "M", which only other software writes, show as "-M-".
  kAsStored,
};

void DrawContactRow(Screen& screen, int row, const QsoRecord& contact, Colour colour,
                    MarksShown marks = MarksShown::kAbridged);

// The last of `contacts` on kLastContactRow and those before it above, over so many rows.
void DrawContactRows(Screen& screen, std::span<const QsoRecord> contacts, int rows = kContactRows,
                     MarksShown marks = MarksShown::kAbridged);

// Where a browsing key leads from a position between 0 and `last`, which may be outside that range;
// nothing for any other key.
std::optional<int> BrowseTarget(Key key, int position, int last);

}  // namespace krt
