#include "widgets/printer_output.h"

#include <optional>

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

// Sends what the printer takes, and lets it go however that ends: a printer that waits for the
// operator holds its port, and a transmitter may be keyed by it. The bytes left are still to send.
std::optional<FaultCode> SendAndLetGo(Printer& printer, BytesView& bytes) {
  std::optional<FaultCode> fault;
  try {
    while (!bytes.empty()) bytes.remove_prefix(printer.Write(bytes));
  } catch (const Fault& caught) {
    fault = caught.code();
  }
  try {
    printer.Idle();
  } catch (const Fault& caught) {
    fault = fault.value_or(caught.code());
  }
  return fault;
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
  while (const std::optional<FaultCode> fault = SendAndLetGo(ui.printer, bytes)) {
    if (PrinterErrorHandler(ui, box, colour, *fault) == FaultAnswer::kAbandon) return false;
  }
  return true;
}

}  // namespace krt
