#pragma once

#include <optional>

#include "morse_trainer/sign_sounder.h"
#include "morse_trainer/trainer_screen.h"
#include "morse_trainer/verdict.h"

namespace krt {

// What is typed along with a text. It never sees ESC or a lower-case letter.
class TypedAnswer {
 public:
  enum class Phase { kSounding, kWindow };

  // What a key did.
  enum class Step {
    kIgnored,
    kEntered,  // The answer window starts again.
    kToBeJudged,
  };

  virtual ~TypedAnswer() = default;

  virtual Step Take(Key key, Phase phase) = 0;
  virtual Verdict Judge() const = 0;

  // A sounded character's mark was shown in this colour.
  virtual void Marked(Colour /*colour*/) {}
};

// Waits for an answer's key until the deadline. A lower-case letter gets the reminder and is no
// answer. Gives the key, or else why there is none: kUnanswered, kEscaped or kIdled.
struct AnswerKey {
  std::optional<Key> key;
  Verdict otherwise = Verdict::kUnanswered;
};
AnswerKey WaitForAnswerKey(Trainer& trainer, Instant deadline,
                           ReminderSide side = ReminderSide::kRight);

struct Reception {
  TextView text;
  TextSpacing spacing;
  Position marks;  // A "#" appears for each character sounded.
  Colour marks_colour = kCyan;
};

// Sounds the text while the answer is typed, and then waits for the rest of it.
Verdict Receive(Trainer& trainer, const Reception& reception, TypedAnswer& answer);

}  // namespace krt
