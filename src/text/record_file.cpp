#include "text/record_file.h"

#include <algorithm>

namespace krt {
namespace {

bool NeverWritten(BytesView bytes) { return bytes.find_first_not_of('\0') == BytesView::npos; }

}  // namespace

Text RecordFile::GetText(int record, Field field) const {
  const Bytes stored = Get(record, field);
  return NeverWritten(stored) ? Text() : Decode(stored);
}

std::int16_t RecordFile::GetInteger(int record, Field field) const {
  const Bytes stored = Get(record, field);
  if (stored.size() < 2) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(stored[0]) |
                                   static_cast<std::uint8_t>(stored[1]) << 8);
}

void RecordFile::SetText(int record, Field field, TextView text) {
  // A cut record that is written, or that the file grows past, keeps reading as it did.
  const int last = begun_record_count();
  if (record >= last && IsCutShort(last)) bytes_.resize(Start(last + 1), ' ');
  bytes_.resize(std::max(bytes_.size(), Start(record + 1)), '\0');
  if (NeverWritten(Held(record, {0, record_length_}))) {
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

BytesView RecordFile::Held(int record, Field field) const {
  const std::size_t start = std::min(Start(record) + field.offset, bytes_.size());
  return BytesView(bytes_).substr(start, field.width);
}

Bytes RecordFile::Get(int record, Field field) const {
  Bytes stored(Held(record, field));
  if (IsCutShort(record)) stored.resize(field.width, ' ');
  return stored;
}

// A cut record of which only zero bytes are left was never written either.
bool RecordFile::IsCutShort(int record) const {
  const BytesView held = Held(record, {0, record_length_});
  return !held.empty() && std::ssize(held) < record_length_ && !NeverWritten(held);
}

Text IntegerText(std::int16_t value) {
  return {FromByte(value & 0xFF), FromByte(value >> 8 & 0xFF)};
}

}  // namespace krt
