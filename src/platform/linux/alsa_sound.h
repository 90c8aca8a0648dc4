#pragma once

#include <memory>

#include "platform/speaker.h"

namespace krt {

// Plays on ALSA's default device from a thread of its own, which starts with the first tone. The
// program never waits for that thread, so a device that is missing or stalls only makes it silent.
class AlsaSound : public SoundDevice {
 public:
  AlsaSound() = default;
  AlsaSound(const AlsaSound&) = delete;
  AlsaSound& operator=(const AlsaSound&) = delete;
  ~AlsaSound() override;

  void Sound(Tone tone, Instant start) override;

  // When the last tone will have been heard to its end.
  Instant SilentAt() const;

 private:
  class Player;

  std::shared_ptr<Player> player_;
  Instant last_end_;
};

}  // namespace krt
