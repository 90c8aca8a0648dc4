#pragma once

#include <optional>

#include "logging/logger.h"

namespace krt {

// The first field of a line of the paper sheet: four digits, of which the hour is kept from one
// contact to the next. A contact's time changes only when a new one is accepted.
class TimeField {
 public:
  explicit TimeField(Logger& logger) : logger_(logger) {}

  // For the contact that the line is on.
  void Start();

  // The error tone, and the field starts again.
  void Refuse();

  // Takes keys until a time is accepted, and then returns nothing; or until an extended key comes
  // that is not its own, which it returns.
  std::optional<Key> Run();

  // After the contact whose time was accepted last has been added to the log.
  void KeepHourForNextContact() { new_contact_hour_ = next_contact_hour_; }

 private:
  bool IsOnNewContact() const { return logger_.line.entry_state == EntryState::kNew; }
  Text PreviousTime() const;
  void Restart();
  void Empty();
  void StepBack();

  // These return whether a time was accepted.
  bool Type(Key key);
  bool SetTime(const Text& time);

  Logger& logger_;
  Text digits_;
  Text offered_digits_;  // What the field starts with, and starts again with after a mistake.
  Text new_contact_hour_;
  Text next_contact_hour_;
};

}  // namespace krt
