/*
 * Carries out one extended key at a time, trying in turn a message edit, the help box, keyboard
 * sending, a message to send and at last a speed change. Each sending gets a fresh keyer built
 * from the shared messages, the current speed and the entry line's values, and Finish looks at how
 * it ended. An edited message goes into the map in memory first and then to the station file.
 */
#include "keyer/function_keys.h"

#include "keyer/keyer_screen.h"
#include "keyer/message_editor.h"
#include "logging/call_field.h"
#include "logging/dupe_check.h"
#include "logging/number_field.h"

namespace krt {
namespace {

constexpr int kHelpColumns = 3;
constexpr int kHelpColumnWidth = 12;
constexpr TextView kKeyHelp[] = {
    u"F1= CQ CQ",   u"F6= CALL ?", u"INS= F5+F2",    //
    u"F2= RST Nro", u"F7/8= Mje",  u"DEL= F5 ?+F2",  //
    u"F4= mi QRA",  u"F9= QSO B4", u"+/-= Veloc.",   //
    u"F5= CALL",    u"F10= Help",  u"ALT K= trans",
};

}  // namespace

void FunctionKeys::Handle(Key key) {
  if (const std::optional<Slot> slot = SlotEditedBy(key)) return EditMessage(*slot);
  if (key == Key::kF10) return ShowKeyHelp();
  if (key == Key::kAltK) return Finish(NewSending().KeyboardSend());
  if (const std::optional<CwKeyer::End> end = NewSending().SendMessageOf(key)) return Finish(*end);
  speed_.SpeedKeys(logger_.ui.screen, key);
  BlankKeyerBox(logger_.ui.screen, kSendingBox);
}

CwKeyer FunctionKeys::NewSending() {
  const EntryLine& line = logger_.line;
  return {logger_.ui,
          messages_,
          speed_,
          {line.contact.qso_callsign, line.contact.sent_number, line.dupe_flag}};
}

void FunctionKeys::EditMessage(Slot slot) {
  messages_[slot] = MessageEditor(logger_.ui, slot, messages_[slot]);
  KeyerEnd();
  // The editor blanked the entry row, so outside the call field the callsign and the reports have
  // to be put back.
  if (!logger_.line.IsInCallField()) {
    EchoCallsign(logger_);
    ShowReports(logger_);
  }
}

void FunctionKeys::ShowKeyHelp() {
  BoxDraw(logger_.ui, kLoggerFrame, {8, 13, 22, 59}, kCyan);
  for (int i = 0; const TextView text : kKeyHelp) {
    // Entries fill the rows from left to right: i = 4 gives one row down and one column right,
    // which is row 10, column 35.
    const Position at =
        Position{9, 23}.Down(i / kHelpColumns).Right(i % kHelpColumns * kHelpColumnWidth);
    logger_.ui.screen.Print(at, i % 2 == 0 ? kCyan : kWhite, text);
    ++i;
  }
  if (!logger_.line.IsInCallField()) CallFieldResume(logger_);
}

void FunctionKeys::Finish(CwKeyer::End end) {
  if (end == CwKeyer::End::kCompleted) KeyerEnd();
}

void FunctionKeys::KeyerEnd() {
  const Ui& ui = logger_.ui;
  BlankKeyerStatus(ui.screen);
  BlankKeyerBox(ui.screen, kEditorBox);
  // A failed save only raises an alarm, and the edited messages stay in use from memory.
  try {
    UpdateStationFile(ui.files, [&](StationFile& file) { WriteKeyerMessages(file, messages_); });
  } catch (const Fault& fault) {
    logger_.messages.AlarmNotSaved(fault, u"los mensajes");
  }
}

}  // namespace krt
