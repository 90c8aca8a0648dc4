/*
 * Reads a typed line on top of whatever the screen shows and can put those cells back. ReadLine
 * runs the key loop on a LineEditor and returns it, so the caller decides whether the text stays,
 * as in LineInput, or is erased, as in FieldInput.
 */
#include "widgets/line_input.h"

#include <vector>

namespace krt {
namespace {

constexpr int kFieldDots = 20;

// Holds the typed text and, for each of its characters, the screen cell that it covers. The two
// grow and shrink together.
class LineEditor {
 public:
  LineEditor(Screen& screen, Position start, Colour colour)
      : screen_(screen), start_(start), colour_(colour) {}

  const Text& text() const { return text_; }
  Position End() const { return start_.Right(Length(text_)); }
  bool IsFull() const { return End().column >= Screen::kColumns; }

  void Append(Character c) {
    // The cell must be saved before the next line prints over it.
    covered_.push_back(screen_.At(End()));
    screen_.Print(End(), colour_, c);
    text_ += c;
  }

  void TakeBack() {
    if (text_.empty()) return;
    // Shortening the text first makes End() point at the cell to restore.
    text_.pop_back();
    screen_.Print(End(), covered_.back().colour, covered_.back().character);
    covered_.pop_back();
  }

  void Erase() {
    while (!text_.empty()) TakeBack();
  }

 private:
  Screen& screen_;
  Position start_;
  Colour colour_;
  Text text_;
  std::vector<Cell> covered_;
};

LineEditor ReadLine(const Ui& ui, Position at, Colour colour, TextView prompt) {
  LineEditor line(ui.screen, ui.screen.Print(at, colour, prompt), colour);
  while (true) {
    ui.screen.set_cursor(line.End());
    const Key key = ui.keyboard.Wait();
    if (key == Key::kEnter) break;
    if (key == Key::kBackspace) line.TakeBack();
    if (key == Key::kEscape) line.Erase();
    // Keeps control characters out of the text.
    if (IsControl(CharacterOf(key))) continue;
    if (line.IsFull()) {
      ui.ErrorTone();
    } else {
      line.Append(CharacterOf(key));
    }
  }
  ui.screen.set_cursor(std::nullopt);
  return line;
}

}  // namespace

Text LineInput(const Ui& ui, Position at, Colour colour, TextView prompt) {
  return Trim(ReadLine(ui, at, colour, prompt).text());
}

Text FieldInput(const Ui& ui, Position at, Colour colour, TextView prompt) {
  LineEditor line = ReadLine(ui, at, colour, prompt);
  // Taken before Erase, which empties the line.
  Text answer = Trim(line.text());
  line.Erase();
  return answer;
}

Text DottedLineInput(const Ui& ui, Position at, Colour colour) {
  // The dots are on screen before typing starts, so they are saved as covered cells and come back
  // after Enter.
  ui.screen.Print(at, colour, Dots(kFieldDots));
  return FieldInput(ui, at, colour);
}

}  // namespace krt
