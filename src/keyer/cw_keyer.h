#pragma once

#include <deque>
#include <optional>

#include "keyer/keyer_messages.h"
#include "keyer/keyer_speed.h"
#include "platform/timing_passes.h"

namespace krt {

// Sets all eight data lines low, one after the other.
void ClearKeyerPort(ParallelPort& port);

// One sending, from its first character to its last. It keys the transmitter and meanwhile takes
// the keys that stop it, change its speed or add to it. Only ESC and Alt+K cut a character short,
// and nothing in here waits for the speaker while there is Morse to send.
class CwKeyer {
 public:
  enum class End { kCompleted, kAborted };

  CwKeyer(const Ui& ui, const KeyerMessages& messages, KeyerSpeed& speed, const EntryValues& entry)
      : ui_(ui), messages_(messages), speed_(speed), entry_(entry) {}

  // The message of a function key. Nothing, and nothing sent, when the key has none to give.
  std::optional<End> SendMessageOf(Key key);

  End Send(TextView text);

  // Sends what is typed until it is aborted, or a message key turns it into a message sending.
  End KeyboardSend();

 private:
  void Queue(TextView text);
  void QueueMessageOf(Key key);
  void DrawSendingBox() const;
  End SendToTheEnd();
  End Abort();
  Key NextTypedKey();

  // One of the lengths of MorseTiming.
  using SignalPart = int MorseTiming::*;

  // These return false when the sending is aborted.
  bool KeyerNextCharacter();
  bool SendElement(SignalPart part);
  bool CountPasses(SignalPart part);
  bool TakeKey(Key key);

  const Ui& ui_;
  const KeyerMessages& messages_;
  KeyerSpeed& speed_;
  EntryValues entry_;

  Text send_buffer_;
  int send_position_ = 0;  // How many of its characters have been started.
  bool has_message_ = false;
  std::deque<Key> type_ahead_;
  std::optional<TimingPasses> schedule_;  // Runs on while characters follow each other.
};

}  // namespace krt
