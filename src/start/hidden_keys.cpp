/*
 * Answers the letters that the main menu does not list. Handle tries the whole-screen letters,
 * then S, then the table of jokes, and its result says how much of the menu must be drawn again. A
 * popup stays while the menu goes on waiting for keys: Handle sets its end, and the menu watches
 * that time and calls ClearPopup. Pressing S steps the callsign through its states, which
 * CallsignWasDrawn sets back to the box.
 */
#include "start/hidden_keys.h"

#include <algorithm>
#include <cmath>

#include "start/pager.h"
#include "widgets/frame.h"

namespace krt {
namespace {

// The letter must be a capital, because Handle converts the key before it looks here. The left
// edge is the box's column; the right edge is 70 for all jokes.
struct Joke {
  Character letter;
  int left;
  TextView text;
};

constexpr Joke kJokes[] = {
    {u'A', 20, u" la A es: DI-DA, o DA-DI, ==>> mejor pres. (7)"},
    {u'H', 43, u"HELP por 8 por favor !!!"},
    {u'X', 43, u" ( X ) ==>  Córdoba ???? "},
    {u'R', 23, u"  al VERRES??,   y....   sobre gustos !!..."},
    {u'V', 43, kVersionText},
    {u'N', 43, u"Zorvaldi "},
    {u'G', 43, u"Nublavia (RN)"},
};

constexpr const char* kShowPrograms[] = {"frumb4.exe", "frumb1.exe", "frumb2.exe", "frumb3.exe"};

// Large enough for every box that Say draws and for a callsign lying on row 20, so one Blank
// removes them together.
constexpr Box kPopupArea{18, 20, 20, 71};
constexpr int kPopupSeconds = 2;

const Joke* JokeFor(Character letter) {
  const Joke* const joke =
      std::find_if(std::begin(kJokes), std::end(kJokes),
                   [&](const Joke& candidate) { return candidate.letter == letter; });
  return joke == std::end(kJokes) ? nullptr : joke;
}

// The box does not grow with the text, so the edges must leave room for it. For H the text starts
// at 45 and its 24 characters end at 68, inside the edge at 70.
void Say(const Ui& ui, int left, int right, Colour colour, TextView text) {
  BoxDraw(ui, kStartOutline, {kPopupArea.top, kPopupArea.bottom, left, right}, colour);
  ui.screen.Print({kPopupArea.top + 1, left + 2}, colour, text);
}

// It bounces on the floor, lower and quicker every time.
void DropCallsign(const Ui& ui, TextView callsign) {
  constexpr Position kFloor{20, kCallsignPlace.column};
  constexpr int kTrailWidth = 10;
  ui.screen.Blank(kCallsignPlace, Length(callsign));
  // Height 55 gives 11 rows above the floor, which is row 9. Height 1 rounds to 0 rows, so the
  // last step leaves the callsign lying on row 20. As the height falls the tone rises and the
  // pauses shrink.
  for (int height = 55; height > 0; height -= 2) {
    const Position in_the_air = kFloor.Down(-static_cast<int>(std::lround(height / 5.0)));
    ui.screen.Blank(kFloor, kTrailWidth);
    ui.screen.Print(in_the_air, kYellow, callsign);
    ui.speaker.Play({std::nearbyint(246 - height / 2.0), height / 20.0});
    ui.screen.Blank(in_the_air, kTrailWidth);
    ui.screen.Print(kFloor, kYellow, callsign);
    ui.speaker.Play(Silence(height / 15.0));
  }
}

// False for any other letter.
bool TakeWholeScreen(const Ui& ui, Character letter) {
  if (!Contains(u"LCF", letter)) return false;
  ui.screen.Clear();
  if (letter == u'F') {
    for (const char* program : kShowPrograms) ui.launcher.RunOutside(program);
  } else {
    Attempt(ui, [&] { PageTextFile(ui, letter == u'L' ? "leame" : "consejos"); });
  }
  ui.screen.Clear();
  return true;
}

}  // namespace

std::optional<MenuEntry> HiddenKeys::Handle(Key key) {
  const Character letter = ToUpper(CharacterOf(key));
  if (TakeWholeScreen(ui_, letter)) return MenuEntry::kTitle;
  if (letter == u'S') {
    FallingCallsign();
    // Taken after the fall has been played, so the animation does not use up the popup's time.
    popup_end_ = ui_.clock.AfterSecondChanges(kPopupSeconds + 1);
    return MenuEntry::kKeyLoop;
  }

  const Joke* const joke = JokeFor(letter);
  if (joke == nullptr) return std::nullopt;
  Say(ui_, joke->left, 70, kYellow, joke->text);
  popup_end_ = ui_.clock.AfterSecondChanges(kPopupSeconds);
  // R turns the menu texts round, so the menu box must be drawn again. It ends at row 17, above
  // the popup, which therefore stays readable.
  if (letter != u'R') return MenuEntry::kKeyLoop;
  mirrored_ = !mirrored_;
  return MenuEntry::kMenuBox;
}

void HiddenKeys::ClearPopup() {
  ui_.screen.Blank(kPopupArea);
  popup_end_ = kNever;
}

Text HiddenKeys::MenuMirror(TextView text) const {
  return mirrored_ ? Text(text.rbegin(), text.rend()) : Text(text);
}

// In turn S drops the callsign, asks about it and puts it back. Before any callsign has been drawn
// there is nothing to drop.
void HiddenKeys::FallingCallsign() {
  const Text callsign = BoxedCallsign(ui_.station.callsign);
  switch (callsign_) {
    case Callsign::kNone:
      break;
    case Callsign::kInItsBox:
      DropCallsign(ui_, callsign);
      // The right edge at 60 keeps the box clear of the fallen callsign, which starts at column
      // 62.
      Say(ui_, 33, 60, kYellow, u" huy !!!  se  cayó !!!! ");
      callsign_ = Callsign::kFallen;
      break;
    case Callsign::kFallen:
      ui_.speaker.Play({1350, 1});
      Say(ui_, 33, 60, kWhite, u" hay que levantarla ??? ");
      callsign_ = Callsign::kAskedAbout;
      break;
    case Callsign::kAskedAbout:
      ui_.screen.Print(kCallsignPlace, kBlinkingYellow, callsign);
      ui_.speaker.Play({350, 2});
      callsign_ = Callsign::kInItsBox;
      break;
  }
}

}  // namespace krt
