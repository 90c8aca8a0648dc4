#pragma once

#include "platform/fault.h"
#include "text/number_text.h"

namespace krt {

// How the programs without an error box of their own tell of a fault.

inline constexpr TextView kNotSaved = u"NO SE GRABO !!!";

inline Text ErrorText(const Fault& fault) { return u"ERROR =" + NumberText(fault.number()); }
inline Text NotSavedText(const Fault& fault) { return Concat(kNotSaved, u"  ", ErrorText(fault)); }

}  // namespace krt
