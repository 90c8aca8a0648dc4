#pragma once

#include <cstdint>
#include <utility>

#include "text/code_page.h"

namespace krt {

// A run of bytes inside a record.
struct Field {
  int offset;
  int width;
};

// The contents of a file of fixed-length records, numbered from 1. A record that was never written
// is zero bytes, which read as the empty text and as 0. A record that the end of the file cuts
// short reads as though blanks followed, so that what a short copy did keep is not lost. Setting a
// field leaves every other byte as it was.
class RecordFile {
 public:
  RecordFile(int record_length, Bytes bytes)
      : record_length_(record_length), bytes_(std::move(bytes)) {}

  const Bytes& bytes() const { return bytes_; }

  // The records that the file holds whole, and those of which it holds at least one byte.
  int record_count() const { return static_cast<int>(std::ssize(bytes_) / record_length_); }
  int begun_record_count() const {
    return static_cast<int>((std::ssize(bytes_) + record_length_ - 1) / record_length_);
  }

  // The field as stored, with its padding.
  Text GetText(int record, Field field) const;

  // The first two bytes of the field as a signed little-endian integer.
  std::int16_t GetInteger(int record, Field field) const;

  // Left-aligned, padded with blanks, cut at the field's width. A record that is written for the
  // first time starts out as blanks.
  void SetText(int record, Field field, TextView text);

 private:
  std::size_t Start(int record) const;
  BytesView Held(int record, Field field) const;
  Bytes Get(int record, Field field) const;
  bool IsCutShort(int record) const;

  int record_length_;
  Bytes bytes_;
};

// The two characters that GetInteger reads as `value`.
Text IntegerText(std::int16_t value);

}  // namespace krt
