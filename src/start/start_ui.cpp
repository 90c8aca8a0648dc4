/*
 * Holds what the screens of the start program share: reloading the station data, reporting errors,
 * drawing the callsign and handing over to other programs. Work that may fail goes through
 * Attempt, which passes a fault's code to ErrorHandler and so to the box with two lines. A
 * handover takes two calls: LaunchHandover writes the stamp that the menu checks when it starts
 * again, and CanStart tells whether the program is there.
 */
#include "start/start_ui.h"

#include "station/launch_stamp.h"
#include "text/number_text.h"
#include "widgets/callsign_tones.h"
#include "widgets/frame.h"
#include "widgets/hand_back.h"
#include "widgets/slow_print.h"
#include "widgets/station_fields.h"
#include "widgets/title_screen.h"

namespace krt {

void ReloadStation(StartUi& ui) {
  // The assignment comes last, so a fault in reading leaves the old station whole. The lines below
  // then work on the old values, which does no harm: the first word of a single word is itself.
  Attempt(ui, [&] { ui.station = StationDataReader(ReadStationFile(ui.files)); });
  ui.station.callsign = FirstWord(ui.station.callsign);
  ui.sound_length = ui.station.sound_length;
}

void ErrorHandler(const Ui& ui, TextView first_line, TextView second_line) {
  constexpr Box kErrorBox{11, 14, 40, 71};
  constexpr Position kFirstLine{12, 41};
  // The right edge of the lines stays, like the frame.
  constexpr int kLineWidth = 29;
  BoxDraw(ui, kStartOutline, kErrorBox, kWhite);
  ui.speaker.Play(Buzz(4));
  ui.screen.Print(kFirstLine, kLightMagenta, first_line);
  ui.screen.Print(kFirstLine.Down(1), kLightMagenta, second_line);
  ui.keyboard.Wait();
  for (const Position at : {kFirstLine, kFirstLine.Down(1)}) ui.screen.Blank(at, kLineWidth);
}

void ErrorHandler(const Ui& ui, FaultCode code) {
  // The box alone says that the printer is not ready.
  if (code == FaultCode::kDeviceFault || code == FaultCode::kOutOfPaper) {
    return ErrorHandler(ui, {}, {});
  }
  ErrorHandler(ui, Concat(u" Se produjo ERROR = ", NumberText(static_cast<int>(code)), u' '),
               Concat(u" verifique y...", kPressEnter));
}

// Nothing is undone on a fault: what the work did before it threw stays done, and the caller has
// to allow for that.
bool Attempt(const Ui& ui, const std::function<void()>& work) {
  const std::optional<Fault> fault = FaultOf(work);
  if (fault) ErrorHandler(ui, fault->code());
  return !fault;
}

void ClearAroundCallsign(const Ui& ui) { WorkAreaClear(ui, 53, 66); }

// Cuts to 9 characters. The box and the falling callsign both use this, so they show the same
// text.
Text BoxedCallsign(TextView callsign) { return Left(callsign, 9); }

void CallsignBox(Ui& ui, TextView callsign) {
  const Text shown = BoxedCallsign(callsign);
  // The right edge follows the length: 6 characters fill columns 62 to 67 and the edge stands at
  // 69, which leaves one blank column on either side.
  BoxDraw(ui, kStartFrame, {6, 8, 60, 63 + Length(shown)}, kWhite);
  StartSlowPrint(ui, kCallsignPlace, kBlinkingYellow, shown);
}

void ShowOperatorName(StartUi& ui) {
  StartSlowPrint(ui, kNamePlace, kWhite, NameLine(ui.station.operator_name));
}

CallsignVerdict CallsignResultDisplay(const StartUi& ui, TextView callsign) {
  CallsignVerdict verdict = CallsignCheck(callsign, kStartCallsignRules);
  SoundCallsignCheck(ui, verdict);
  if (!verdict.warning_text.empty()) {
    constexpr Position kWarningPlace{19, 42};
    ui.speaker.Play(kCallsignWarningTone);
    // Clears the rest of a longer warning from an earlier try.
    ui.screen.Blank(kWarningPlace, 20);
    ui.screen.Print(kWarningPlace, kBlinkingYellow.On(kMagenta), verdict.warning_text);
  }
  // The area serves as index into area_names, so it is looked up just for a listed country.
  if (verdict.area != kUnlistedCountry)
    ShowAreaName(ui, {17, 42}, ui.station.area_names[verdict.area]);
  return verdict;
}

void LaunchHandover(const StartUi& ui) {
  ClearAroundCallsign(ui);
  ShowFarewellLine(ui, kWhite, u"momento..... " + ui.station.FirstName());
  // A stamp that cannot be written is reported, but does not stop the handover.
  Attempt(ui, [&] { WriteLaunchStamp(ui.files, ui.clock.Time().ClockSeconds()); });
}

bool CanStart(const Ui& ui, Program program) {
  if (ui.launcher.Has(program)) return true;
  ErrorHandler(ui, FaultCode::kFileNotFound);
  return false;
}

bool RunOutsideProgram(const Ui& ui, const Path& path) {
  // The second name is tried just when the first did not run.
  return ui.launcher.RunOutside(path) || ui.launcher.RunOutside(path + ".exe");
}

}  // namespace krt
