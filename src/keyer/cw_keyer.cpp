/*
 * Sends text as Morse by switching one line of the parallel port and counting timing passes.
 * Messages and typed characters are appended to one buffer, which KeyerNextCharacter works through
 * one character at a time. Keys that arrive meanwhile go through TakeKey, which aborts, changes
 * the speed, queues a message or stores a character for KeyboardSend. Its false result travels up
 * through the sending methods to Abort.
 */
#include "keyer/cw_keyer.h"

#include "keyer/keyer_screen.h"
#include "text/morse_table.h"

namespace krt {
namespace {

constexpr int kLongestBacklog = 50;
constexpr int kShownCharacters = 32;

constexpr Tone kCompletedTone{700, 1};
constexpr Tone kAbortedTone{350, 1};
constexpr Tone kBacklogTone{2050, 1};

// The transmitter is keyed for as long as one of these lives.
class KeyDown {
 public:
  // Only the keying bit is changed here and in the destructor; the other lines keep their state.
  explicit KeyDown(ParallelPort& port) : port_(port) { port_.Write(port_.Read() | kKeyingLine); }
  // A copy would release the line at its own end while the original still holds it down.
  KeyDown(const KeyDown&) = delete;
  KeyDown& operator=(const KeyDown&) = delete;
  ~KeyDown() { port_.Write(port_.Read() & ~kKeyingLine); }

 private:
  ParallelPort& port_;
};

bool Aborts(Key key) { return key == Key::kEscape || key == Key::kAltK; }

}  // namespace

void ClearKeyerPort(ParallelPort& port) {
  for (int bit = 0; bit < 8; ++bit) port.Write(port.Read() & ~(1 << bit));
}

std::optional<CwKeyer::End> CwKeyer::SendMessageOf(Key key) {
  QueueMessageOf(key);
  if (!has_message_) return std::nullopt;
  return SendToTheEnd();
}

CwKeyer::End CwKeyer::Send(TextView text) {
  Queue(text);
  return SendToTheEnd();
}

CwKeyer::End CwKeyer::KeyboardSend() {
  ui_.screen.Print(kKeyerStatusPlace, kBlinkingYellow, u"TECLADO");
  DrawSendingBox();
  // The flag is set from within KeyerNextCharacter, when TakeKey queues a message; SendToTheEnd
  // then sends what is left in the buffer.
  while (!has_message_) {
    const Key key = NextTypedKey();
    const Character c = ToUpper(CharacterOf(key));
    if (Aborts(key)) return Abort();
    if (IsExtended(key)) {
      // A blank is let through even without signals in the table; it then sends no element, just
      // the character gap.
      speed_.SpeedKeys(ui_.screen, key);
    } else if (c != u' ' && MorseTable(c).empty()) {
      ui_.speaker.Queue(kErrorTone);
    } else {
      send_buffer_ += c;
      if (!KeyerNextCharacter()) return Abort();
    }
  }
  return SendToTheEnd();
}

void CwKeyer::Queue(TextView text) {
  send_buffer_ += text;
  has_message_ = true;
  DrawSendingBox();
  ui_.screen.Print({kEntryRow, contact_column::kTime}, kWhite, Concat(entry_.call, u' '));
}

void CwKeyer::QueueMessageOf(Key key) {
  if (key == Key::kInsert && entry_.call.empty()) return ui_.speaker.Queue(kErrorTone);
  if (const std::optional<Text> message = MessageKeys(key, messages_, entry_)) Queue(*message);
}

void CwKeyer::DrawSendingBox() const {
  BoxDrawAtOnce(ui_, kLoggerFrame, kSendingBox, kWhite);
  ui_.screen.Print(kKeyerCaptionPlace, kWhite, u"transmitiendo...");
  ui_.screen.Print(kKeyerTextPlace, kWhite, Right(send_buffer_, kShownCharacters));
}

CwKeyer::End CwKeyer::SendToTheEnd() {
  // The length is read anew each time, since a message key can lengthen the buffer and
  // KeyerNextCharacter can shorten it.
  while (send_position_ < Length(send_buffer_)) {
    if (!KeyerNextCharacter()) return Abort();
  }
  ui_.speaker.Queue(kCompletedTone);
  return End::kCompleted;
}

CwKeyer::End CwKeyer::Abort() {
  ui_.speaker.Queue(kAbortedTone);
  BlankKeyerStatus(ui_.screen);
  BlankKeyerBox(ui_.screen, kSendingBox);
  return End::kAborted;
}

Key CwKeyer::NextTypedKey() {
  if (type_ahead_.empty()) {
    // The wait may last any time, so the next character gets a new schedule instead of one that
    // has fallen behind.
    schedule_.reset();
    return ui_.keyboard.Wait();
  }
  // Sounds for each character taken while more than 50 are stored: at 51 it sounds, at 50 it does
  // not.
  if (std::ssize(type_ahead_) > kLongestBacklog) ui_.speaker.Queue(kBacklogTone);
  const Key key = type_ahead_.front();
  type_ahead_.pop_front();
  return key;
}

bool CwKeyer::KeyerNextCharacter() {
  // Only a character already started is dropped, and the position moves back with it: length 51
  // and position 10 become 50 and 9, with the same character next.
  if (Length(send_buffer_) > kLongestBacklog && send_position_ > 0) {
    send_buffer_.erase(0, 1);
    --send_position_;
  }
  ui_.screen.Print(kKeyerTextPlace, kWhite, Right(send_buffer_, kShownCharacters));

  // An ESC that is already waiting must not put a click on the air.
  if (const std::optional<Key> key = ui_.keyboard.Poll(); key && !TakeKey(*key)) return false;

  if (!schedule_) schedule_.emplace(ui_);
  for (const Character element : MorseTable(send_buffer_[send_position_++])) {
    if (!SendElement(element == u'-' ? &MorseTiming::dash : &MorseTiming::dot)) return false;
    // The line is already released here. The last element has its gap too, so the character gap
    // comes on top of it.
    if (!CountPasses(&MorseTiming::element_gap)) return false;
  }
  return CountPasses(&MorseTiming::character_gap);
}

bool CwKeyer::SendElement(SignalPart part) {
  // Releases the line on return, also when a key aborts in the middle of the element.
  const KeyDown key_down(ui_.port);
  return CountPasses(part);
}

// The length is looked up again after every key, so that a new speed acts on the running element.
bool CwKeyer::CountPasses(SignalPart part) {
  schedule_->Restart();
  // If a part needs 100 passes and a key at pass 60 cuts that to 50, the part ends at once.
  for (int passes = speed_.Timing().*part; schedule_->count() < passes;
       passes = speed_.Timing().*part) {
    if (const std::optional<Key> key = schedule_->RunTo(passes); key && !TakeKey(*key))
      return false;
  }
  return true;
}

bool CwKeyer::TakeKey(Key key) {
  // Tested first, so that an abort key reaches neither the speed keys nor the stored characters.
  if (Aborts(key)) return false;
  if (IsExtended(key)) {
    speed_.SpeedKeys(ui_.screen, key);
    QueueMessageOf(key);
  } else {
    type_ahead_.push_back(key);
  }
  return true;
}

}  // namespace krt
