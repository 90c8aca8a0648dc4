/*
 * Takes the operator from a list of contest names to a loaded contest. ContestFilePicker draws the
 * grid with its hints, turns the number entered into a name and reads that log; an empty list ends
 * in a popup instead. CutLogNotice stands apart: loading only marks a cut log, and the caller
 * decides whether to show the notice.
 */
#include "sheets/contest_file_picker.h"

#include "text/number_text.h"
#include "widgets/contest_grid.h"
#include "widgets/log_notice.h"
#include "widgets/popup.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr TextView kOldModelNotice[] = {
    u"este archivo es modelo 1998.....",
    u"",
    u"y a partir de 1999 las cosas han cambiado...!!!",
    u"",
    u"tratemos de leerlo igual.......!!!!",
};

void DrawPicker(const Ui& ui, const PickerStyle& style, const ContestKind& kind,
                const ContestNames& names) {
  WorkAreaClear(ui, style.upper_area_columns);
  ui.screen.Print({6, 8}, kWhite, Concat(kContestListTitle, kind.shown_extension));
  ui.screen.Print({6, style.hints_column}, kWhite, style.arrows_hint);
  ui.screen.Print({7, 8}, kWhite, style.purpose);
  ui.screen.Print({7, style.hints_column}, kWhite, style.keys_hint);
  ContestGridFill(ui, names);
}

void SayThereIsNoContest(const Ui& ui, TextView first_name) {
  ui.Click(kAttentionClick, 10);
  ui.Beep();
  PopupBox(ui, kSheetPopupFrame, {10, 17, 44}, kYellow,
           {NoContestsGreeting(first_name), kNoContestsLine2, kNoContestsLine3,
            u"             SORRY......."});
  ui.screen.Print({20, 10}, kWhite, kPressEnter);
  // Whatever key comes back is ignored; the wait only keeps the popup on the screen.
  ui.keyboard.Wait();
}

}  // namespace

std::optional<LoadedContest> ContestFilePicker(const Ui& ui, const PickerStyle& style,
                                               const ContestKind& kind, const ContestNames& names,
                                               TextView first_name) {
  DrawPicker(ui, style, kind, names);
  if (names.empty()) {
    SayThereIsNoContest(ui, first_name);
    if (style.clicks_on_leaving) ui.Click(kMoveClick);
    return std::nullopt;
  }
  // The number counts from 1 in the same `names` that the grid was filled from, so 1 loads
  // names[0].
  const std::optional<int> place = ContestNumberInput(ui, names);
  if (!place) return std::nullopt;
  if (style.clicks_on_leaving) ui.Click(kPromptClick);

  // A listed log that has gone since shows as one without contacts.
  const Text& name = names[*place - 1];
  const ContestLog log(ui.files.Read(ContestLogPath(name, kind)).value_or(Bytes()));
  // Only a warning: an old log then goes through the same reader as the others.
  if (log.IsOldModel()) LogNotice(ui, kYellow, kOldModelNotice);
  return ContestLogReader(kind, name, log);
}

void CutLogNotice(const Ui& ui, TextView consequence) {
  const Text size = Concat(u"este archivo tiene más de ", Digits(kLongestLog), u" contactos.....");
  LogNotice(ui, kYellow, std::array<TextView, 3>{size, u"", consequence});
}

}  // namespace krt
