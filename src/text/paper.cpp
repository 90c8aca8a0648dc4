#include "text/paper.h"

namespace krt {

Paper& Paper::At(int column) { return Write(Blanks(column - column_)); }

Paper& Paper::Write(TextView text) {
  for (const Character c : text) bytes_ += static_cast<char>(IsControl(c) ? ' ' : ToByte(c));
  column_ += Length(text);
  return *this;
}

Paper& Paper::Code(BytesView code) {
  bytes_ += code;
  return *this;
}

Paper& Paper::EndLines(int count) {
  for (int i = 0; i < count; ++i) {
    bytes_ += "\r\n";
    column_ = 1;
  }
  return *this;
}

}  // namespace krt
