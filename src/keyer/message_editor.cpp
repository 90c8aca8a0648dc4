/*
 * Lets the operator change one stored message in a box over the log window and returns the text to
 * keep. SlotEditedBy maps a shifted function key to its slot, and MessageEditor then picks one of
 * three ways: a numbered choice for the exchange mode, free typing for the other messages, and a
 * mere display for the station's own callsign. Nothing is stored here, so the caller has to put
 * the result into its map.
 */
#include "keyer/message_editor.h"

#include "keyer/keyer_screen.h"
#include "logging/logging_screen.h"
#include "text/number_text.h"
#include "widgets/key_wait.h"
#include "widgets/line_input.h"

namespace krt {
namespace {

struct EditableSlot {
  Key key;
  Slot slot;
  TextView label;
};

// The own callsign is listed too, so that its key opens the box and shows the refusal as the
// caption.
constexpr EditableSlot kEditableSlots[] = {
    {Key::kShiftF1, Slot::kCall, u"CQ CQ... (max. 20 caracteres)"},
    {Key::kShiftF2, Slot::kExchangeMode, u"RST y NRO.. ingrese 1 a 5"},
    {Key::kShiftF3, Slot::kConfirmation, u"Carga mensaje de confirmación..."},
    {Key::kShiftF4, Slot::kOwnCallsign, u"imposible modificar tu QRA..."},
    {Key::kShiftF7, Slot::kFirstFree, u"Mensaje ....."},
    {Key::kShiftF8, Slot::kSecondFree, u"Mensaje ....."},
    {Key::kShiftF9, Slot::kDupe, u"Mensaje QSO duplicado..."},
};

constexpr TextView kExchangeModeLines[] = {
    u"1: 599 NRO NRO *  5: HC NRO NRO *",
    u"2: 5NN NRO NRO *",
    u"3: 5NN NRO *",
    u"4: HC NRO *",
};

bool IsMessageCharacter(Character c) { return IsCapitalOrDigit(c) || Contains(u" /?=*\\", c); }

void DrawEditorBox(const Ui& ui, Slot slot) {
  BlankContactRows(ui.screen, kEntryRow, kEntryRow);
  BoxDraw(ui, kLoggerFrame, kEditorBox, kWhite);
  for (const EditableSlot& editable : kEditableSlots) {
    if (editable.slot == slot) ui.screen.Print(kKeyerCaptionPlace, kWhite, editable.label);
  }
}

Text EditExchangeMode(const Ui& ui, const Text& mode) {
  while (true) {
    DrawEditorBox(ui, Slot::kExchangeMode);
    for (int i = 0; const TextView line : kExchangeModeLines) {
      ui.screen.Print(kKeyerTextPlace.Down(i++), kCyan, line);
    }
    ui.screen.Print({19, 55}, kCyan, mode);
    const Text answer = FieldInput(ui, {19, 46}, kCyan, u"opción:? ");
    // An empty answer keeps the present mode. A number outside 1 to 5 sounds the error tone and
    // asks again, so the result always fits the table of exchange forms.
    if (answer.empty()) return mode;
    if (const int number = TextNumber(answer); number >= 1 && number <= kExchangeModes)
      return Digits(number);
    ui.ErrorTone();
  }
}

Key ShowTextAndWait(const Ui& ui, TextView edit_text) {
  Position at = ui.screen.Print(kKeyerTextPlace, kCyan, edit_text);
  at = ui.screen.Print(at, kBlinkingYellow, u'_');
  ui.screen.Print(at, kCyan, Dots(kLongestMessage - Length(edit_text)));
  return KeyWaitWithClock(ui, kBrightWhite, kLoggerClock);
}

Text EditMessage(const Ui& ui, const Text& text) {
  // Cutting first keeps the count of dots in ShowTextAndWait from going negative, and lets the
  // tests for a full text compare by equality.
  Text edit_text = Left(text, kLongestMessage);
  while (true) {
    const Key key = ShowTextAndWait(ui, edit_text);
    const Character c = ToUpper(CharacterOf(key));
    // Escape gives back the text as it came in, without the cut made above.
    if (key == Key::kEscape) return text;
    if (key == Key::kEnter) return edit_text;
    if (IsExtended(key) || key == Key::kTab) {
      ui.speaker.Play(Buzz(1));
    } else if (key == Key::kBackspace && !edit_text.empty()) {
      edit_text.pop_back();
    } else if (!IsMessageCharacter(c) || Length(edit_text) == kLongestMessage) {
      ui.ErrorTone();
    } else {
      edit_text += c;
      // The last free place ends the edit without Enter. A text that is already full on entry
      // still waits for a key, so it can be shortened.
      if (Length(edit_text) == kLongestMessage) return edit_text;
    }
  }
}

}  // namespace

std::optional<Slot> SlotEditedBy(Key key) {
  for (const EditableSlot& editable : kEditableSlots) {
    if (editable.key == key) return editable.slot;
  }
  return std::nullopt;
}

Text MessageEditor(const Ui& ui, Slot slot, const Text& text) {
  if (slot == Slot::kExchangeMode) return EditExchangeMode(ui, text);
  DrawEditorBox(ui, slot);
  if (slot != Slot::kOwnCallsign) return EditMessage(ui, text);
  // The key that ends the wait is ignored, and the callsign goes back unchanged.
  ShowTextAndWait(ui, text);
  return text;
}

}  // namespace krt
