#pragma once

#include "widgets/frame.h"

namespace krt {

// Where a program's fault box stands and how it is framed.
struct FaultBox {
  FrameStyle frame;
  int top;
};

enum class FaultAnswer { kGoOn, kAbandon };

// Names the fault, be it the printer's or not, in a box framed in `colour`, and waits for a key.
FaultAnswer PrinterErrorHandler(const Ui& ui, const FaultBox& box, Colour colour, FaultCode code);

// Prints the bytes. After a fault the operator's key sends exactly what the printer had not taken
// yet, so nothing is lost or doubled. Returns false when the operator abandoned the printout. The
// printer is idle whenever this waits for the operator, and when it returns.
[[nodiscard]] bool SendToPrinter(const Ui& ui, const FaultBox& box, Colour colour, BytesView bytes);

}  // namespace krt
