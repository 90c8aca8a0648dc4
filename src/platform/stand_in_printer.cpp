/*
 * Reduces printer output to readable text and appends it to a file by reading the file, joining
 * the two and replacing it; a fault in any step is rethrown as a device fault.
 */
#include "platform/stand_in_printer.h"

namespace krt {
namespace {

constexpr const char* kPagesFile = "impreso.txt";
constexpr TextView kCodesWithParameter = u"pCtWk";

Text WithoutCodes(TextView printed) {
  Text text;
  for (int position = 1; position <= Length(printed); ++position) {
    const Character c = CharacterAt(printed, position);
    if (c == u'\033') {
      // Skips the code letter and its parameter, if it has one: ESC W 1 vanishes whole and leaves
      // no stray 1.
      position += Contains(kCodesWithParameter, CharacterAt(printed, position + 1)) ? 2 : 1;
    } else if (!IsControl(c) || c == u'\n' || c == u'\f') {
      text += c;
    }
  }
  return text;
}

}  // namespace

std::size_t StandInPrinter::Write(BytesView bytes) {
  try {
    files_.Replace(kPagesFile,
                   files_.Read(kPagesFile).value_or("") + ToUtf8(WithoutCodes(Decode(bytes))));
  } catch (const Fault&) {
    throw Fault(FaultCode::kDeviceFault, kPagesFile);
  }
  return bytes.size();
}

}  // namespace krt
