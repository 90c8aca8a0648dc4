#include "widgets/printer_output.h"

namespace krt {
namespace {

TextView FaultText(FaultCode code) {
  switch (code) {
    case FaultCode::kDeviceFault:
      return u" dije:  PREPARE IMPRESORA !!!";
    case FaultCode::kOutOfPaper:
      return u" y el PAPEL ???????????????? ";
    default:
      return u" Se ha producido un ERROR ?? ";
  }
}

}  // namespace

FaultAnswer PrinterErrorHandler(const Ui& ui, const FaultBox& box, Colour colour, FaultCode code) {
  const Box outline{box.top, box.top + 3, 40, 71};
  const Position text{box.top + 1, 41};
  BoxDraw(ui, box.frame, outline, colour);
  ui.speaker.Play(Buzz(4));
  ui.screen.Print(text, kLightMagenta, FaultText(code));
  ui.screen.Print(text.Down(1), kLightMagenta, u" verifique y... Pres. <ENTER>");
  if (ui.keyboard.Wait() == Key::kEscape) return FaultAnswer::kAbandon;
  ui.screen.Blank(outline.Inside());
  return FaultAnswer::kGoOn;
}

bool SendToPrinter(const Ui& ui, const FaultBox& box, Colour colour, BytesView bytes) {
  while (!bytes.empty()) {
    try {
      bytes.remove_prefix(ui.printer.Write(bytes));
    } catch (const Fault& fault) {
      // A printer that waits for the operator holds its port, and a transmitter may be keyed by it.
      ui.printer.Idle();
      if (PrinterErrorHandler(ui, box, colour, fault.code()) == FaultAnswer::kAbandon) return false;
    }
  }
  ui.printer.Idle();
  return true;
}

}  // namespace krt
