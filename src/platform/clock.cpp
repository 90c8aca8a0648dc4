#include "platform/clock.h"

#include "text/number_text.h"

namespace krt {

TimeOfDay::TimeOfDay(Duration since_midnight)
    : since_midnight_((since_midnight % 24h + 24h) % 24h) {}

int TimeOfDay::ClockSeconds() const { return static_cast<int>(since_midnight_ % 1h / 1s); }

Text TimeOfDay::HoursMinutes() const {
  const auto hours = static_cast<int>(since_midnight_ / 1h);
  return Concat(TwoDigits(hours), u':', TwoDigits(ClockSeconds() / 60));
}

Text TimeOfDay::HoursMinutesSeconds() const {
  return Concat(HoursMinutes(), u':', TwoDigits(ClockSeconds() % 60));
}

Instant Clock::AfterSecondChanges(int count) {
  // The time of day is read first, so that the result can only fall after the change.
  const Duration into_second = Time().since_midnight() % 1s;
  return Now() - into_second + count * 1s;
}

}  // namespace krt
