#include "text/record_file.h"

#include <algorithm>

namespace krt {
namespace {

bool NeverWritten(BytesView bytes) { return bytes.find_first_not_of('\0') == BytesView::npos; }

}  // namespace

Text RecordFile::GetText(int record, Field field) const {
  const BytesView stored = Get(record, field);
  return NeverWritten(stored) ? Text() : Decode(stored);
}

std::int16_t RecordFile::GetInteger(int record, Field field) const {
  const BytesView stored = Get(record, field);
  if (stored.size() < 2) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(stored[0]) |
                                   static_cast<std::uint8_t>(stored[1]) << 8);
}

void RecordFile::SetText(int record, Field field, TextView text) {
  bytes_.resize(std::max(bytes_.size(), Start(record + 1)), '\0');
  if (NeverWritten(Get(record, {0, record_length_}))) {
    bytes_.replace(Start(record), record_length_, record_length_, ' ');
  }
  char* const stored = &bytes_[Start(record) + field.offset];
  for (int i = 0; i < field.width; ++i) {
    stored[i] = i < Length(text) ? static_cast<char>(ToByte(text[i])) : ' ';
  }
}

std::size_t RecordFile::Start(int record) const {
  return static_cast<std::size_t>(record - 1) * record_length_;
}

BytesView RecordFile::Get(int record, Field field) const {
  const std::size_t start = std::min(Start(record) + field.offset, bytes_.size());
  return BytesView(bytes_).substr(start, field.width);
}

Text IntegerText(std::int16_t value) {
  return {FromByte(value & 0xFF), FromByte(value >> 8 & 0xFF)};
}

}  // namespace krt
