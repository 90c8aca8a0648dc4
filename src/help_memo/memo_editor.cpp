/*
 * Edits the operator's memo entries on a working copy held by MemoList. Keys move through the list
 * or change that copy, and the station file is written only when ESC is pressed. If saving fails,
 * the list stays open with a warning, and an ESC pressed directly afterwards leaves even if saving
 * fails again. MemoEditor checks the launch stamp before it reads the entries, and returns to the
 * menu on a cleared work area.
 */
#include "help_memo/memo_editor.h"

#include "station/launch_stamp.h"
#include "station/memo_entry.h"
#include "station/station_data.h"
#include "widgets/fault_text.h"
#include "widgets/frame.h"
#include "widgets/hand_back.h"
#include "widgets/item_list.h"
#include "widgets/line_input.h"
#include "widgets/title_screen.h"
#include "widgets/use_station_data.h"

namespace krt {
namespace {

constexpr int kEntryCount = std::tuple_size_v<MemoEntries>;
constexpr int kShortestCall = 3;
constexpr int kCallColumn = 12;
constexpr int kNoteColumn = 25;

constexpr Position kWarningPlace = kNamePlace.Down(1);
constexpr Position kInstructionsPlace{10, 52};
constexpr TextView kInstructions[] = {
    u"para ingresar  datos", u"presione ENTER donde", u"desea modificar.....", u"",  //
    u"Para anular todo....", u"pres ENTER en la 1er", u"señal distintiva",     u"",  //
    u"Con las flechas reco", u"rre los datos, y con", u"ESCape regresa......",
};

class MemoList {
 public:
  MemoList(const Ui& ui, MemoEntries entries) : ui_(ui), entries_(std::move(entries)) { Draw(); }

  // Until the entries are saved, or the operator has been told that they are not and insists.
  void MemoKeyLoop() {
    bool was_warned_of_loss = false;
    while (true) {
      DrawEntry(current_, kBrightWhite);
      const Key key = ui_.keyboard.Wait();
      // Every ESC tries to save, the insisting one too, so a fault that has gone away meanwhile
      // loses nothing.
      const std::optional<Fault> fault = key == Key::kEscape ? TrySave() : std::nullopt;
      // The warning stays up while the next key is awaited and goes as soon as that key comes.
      ui_.screen.Blank(kWarningPlace, Screen::kColumns);
      if (key == Key::kEscape && (!fault || was_warned_of_loss)) return;
      // Any other key resets this: after a failed ESC, then Down, the next failed ESC warns again
      // instead of leaving.
      was_warned_of_loss = fault.has_value();
      if (fault) {
        ui_.screen.Print(kWarningPlace, kBlinkingYellow,
                         NotSavedText(*fault) + u"  ESC otra vez sale sin grabar");
      }
      // The highlight must go before Move changes current_, or the old row would stay bright.
      DrawEntry(current_, kWhite);
      if (key == Key::kEnter) {
        Edit();
      } else if (key == Key::kUp || key == Key::kDown) {
        Move(key);
      } else {
        ui_.ErrorTone();
      }
    }
  }

 private:
  // Entries count from 1, so the first one lies just below the top border; the array index is one
  // less.
  static int RowOf(int entry) { return kWorkFrame.top + entry; }

  void Draw() const {
    BoxDraw(ui_, kStartFrame, kWorkFrame, kWhite);
    for (int entry = 1; entry <= kEntryCount; ++entry) DrawEntry(entry, kWhite);
    ui_.screen.Print({7, 52}, kBlinkingWhite, u"AYUDA");
    ui_.screen.Print({8, 52}, kBlinkingWhite, u"MEMORIA");
    for (int i = 0; const TextView line : kInstructions)
      ui_.screen.Print(kInstructionsPlace.Down(i++), kWhite, line);
  }

  void DrawEntry(int entry, Colour colour) const {
    ui_.screen.Blank({RowOf(entry), 10}, 40);
    ui_.screen.Print({RowOf(entry), kCallColumn}, colour, entries_[entry - 1].memo_call);
    ui_.screen.Print({RowOf(entry), kNoteColumn}, colour, entries_[entry - 1].memo_note);
  }

  void Move(Key key) {
    ui_.Click(kMoveClick);
    current_ = ItemAfter(current_, key, kEntryCount);
  }

  // Asks until the answer is empty or of an allowed length.
  Text Ask(int column, int shortest, int longest) const {
    const Position at{RowOf(current_), column};
    while (true) {
      ui_.Beep();
      ui_.screen.Print(at, kWhite, Dots(longest));
      // The two-character prompt starts two columns to the left, so for column 12 it fills 10 and
      // 11 and the answer begins on the dots.
      Text answer = FieldInput(ui_, at.Right(-2), kWhite, u"? ");
      // An empty answer passes whatever the shortest length is; Edit decides what it means.
      if (answer.empty() || (Length(answer) >= shortest && Length(answer) <= longest))
        return answer;
      ui_.ErrorTone();
    }
  }

  void Edit() {
    MemoEntry& entry = entries_[current_ - 1];
    entry.memo_call = ToUpper(Ask(kCallColumn, kShortestCall, MemoEntry::kCallWidth));
    // An empty call erases the note along with it, and the selection stays on this row.
    if (entry.memo_call.empty()) {
      entry = ErasedMemoEntry();
      return ui_.Click(kMoveClick);
    }
    // Removes the dots and shows the new call beside the old note before the note is asked for.
    DrawEntry(current_, kWhite);

    // An empty answer keeps the old note, if there is one.
    Text note = Ask(kNoteColumn, 1, MemoEntry::kNoteWidth);
    // With no old note to keep, an empty answer is refused, so an entry with a new call does not
    // end up without a note.
    for (; note.empty() && entry.memo_note.empty();
         note = Ask(kNoteColumn, 1, MemoEntry::kNoteWidth)) {
      ui_.ErrorTone();
    }
    if (!note.empty()) entry.memo_note = note;
    DrawEntry(current_, kWhite);
    Move(Key::kDown);
  }

  std::optional<Fault> TrySave() const {
    return FaultOf([this] {
      // The entries go into the file that the update hands over, not into the copy read at
      // startup.
      UpdateStationFile(ui_.files, [this](StationFile& file) { WriteMemoEntries(file, entries_); });
    });
  }

  const Ui& ui_;
  MemoEntries entries_;
  int current_ = 1;
};

}  // namespace

Program MemoEditor(Machine& machine) {
  Ui ui(machine);
  const StationFile file = ReadStationFileOrEmpty(ui.files);
  if (!LaunchStampCheck(file, ui.clock.Time())) {
    ui.screen.Clear();
    return ReturnToStartProgram(ui, kWhite, u"");
  }
  const StationData station = UseStationData(ui, file);

  MemoList(ui, ReadMemoEntries(file)).MemoKeyLoop();

  // Without a new launch stamp: the menu starts on a cleared screen.
  WorkAreaClear(ui, kWorkAreaColumns);
  ShowFarewellLine(ui, kWhite, OneSecondLine(station.FirstName()));
  return Program::kMenu;
}

}  // namespace krt
