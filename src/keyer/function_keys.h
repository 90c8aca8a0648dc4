#pragma once

#include "keyer/cw_keyer.h"
#include "logging/logger.h"

namespace krt {

// The keyer as the entry line sees it: a set of keys, each of which returns when its work is done.
class FunctionKeys {
 public:
  FunctionKeys(Logger& logger, KeyerMessages messages, KeyerSpeed speed)
      : logger_(logger), messages_(std::move(messages)), speed_(speed) {}

  const KeyerSpeed& speed() const { return speed_; }

  // Any extended key that the entry line has no use for.
  void Handle(Key key);

  void SendQuestionMark() { Finish(NewSending().Send(u"?")); }

 private:
  CwKeyer NewSending();
  void EditMessage(Slot slot);
  void ShowKeyHelp();
  void Finish(CwKeyer::End end);
  void KeyerEnd();

  Logger& logger_;
  KeyerMessages messages_;
  KeyerSpeed speed_;
};

}  // namespace krt
