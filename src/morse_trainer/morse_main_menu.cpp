/*
 * Runs the trainer from its start to its end, with the main menu in between. MorseStartup reads
 * the station data, checks the launch, greets the operator and loads the practice items, then
 * calls MorseMainMenu again and again. Each call draws the whole menu and runs at most one
 * exercise, which works on the same Trainer, so settings, help level and last items carry over.
 * The loop ends with ESC, which hands back to another program, or when the help level reaches its
 * last value, which leaves no program to follow.
 */
#include "morse_trainer/morse_main_menu.h"

#include <algorithm>

#include "morse_trainer/exercises.h"
#include "morse_trainer/first_name_dialogue.h"
#include "morse_trainer/trainer_screen.h"
#include "station/launch_stamp.h"
#include "widgets/hand_back.h"
#include "widgets/item_list.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

struct MenuLine {
  TextView text;
  Key key;
  void (*exercise)(Trainer&);
};

// The position here is also the screen row and the number in the ItemList, so a new line needs no
// change elsewhere as long as it fits kLineWidth.
constexpr MenuLine kMenuLines[] = {
    {u"   -> F1   ayudas, hasta tres...", Key::kF1, MorseHelp},
    {u"   -> F2   aprendiendo letras, números, y  signos", Key::kF2, LearnMode},
    {u"   -> F3   recepcionando letras unicamente", Key::kF3, LetterReceptionDrill},
    {u"   -> F4   recepcionando letras, números, y signos", Key::kF4, SignReceptionDrill},
    {u"   -> F5   recepcionando abreviaturas", Key::kF5, AbbreviationReception},
    {u"   -> F6   recepcionando mensajes", Key::kF6, MessageReception},
    {u"   -> F7   emitiendo letras, números, y signos", Key::kF7, SendingDrill},
    {u"   -> F8   haciendo escuchas o ablande de oído", Key::kF8, ListeningPractice},
    {u"   -> F9   emitiendo abreviaturas", Key::kF9, AbbreviationSending},
    {u"   -> F10  varía la duración del sonido di-da", Key::kF10, DurationEditor},
    {u"   -> F11  varía la frecuencia del sonido", Key::kF11, FrequencyEditor},
    {u"   -> F12  visualiza abreviaturas para telegrafía", Key::kF12, AbbreviationList},
    {u"   -> 0    posibles preguntas para un exámen de R.A.", Key{'0'}, ExamQuestions},
    {u"   -> 1    práctica de recepción para concursos", Key{'1'}, ContestExchangeDrill},
};

constexpr Position kFirstLine{7, 6};
constexpr int kLineWidth = 67;

// The line slides in from one end or the other, to a sweep of tones.
void MenuLinePrinter(Trainer& trainer, Position at, TextView text) {
  // Tossed for each line, so neighbouring lines may come from different sides.
  const bool tail_first = trainer.random.CoinToss();
  for (int count = 1; count <= Length(text); ++count) {
    if (tail_first) {
      trainer.screen.Print(at, kWhite, Right(text, count));
    } else {
      // The start moves left as the piece grows, which keeps its right end at the line's last
      // column.
      trainer.screen.Print(at.Right(Length(text) - count), kWhite, Left(text, count));
    }
    // For a line of 67 the pitch falls from 1980 to 660 or rises from 1320 to 2640. Text has to
    // stay below 100 characters, where the falling pitch would reach 0 and the division below
    // would fail.
    const double hertz = tail_first ? 2000 - 20 * count : 1300 + 20 * count;
    trainer.Click(hertz, 50 / hertz);
  }
}

ItemList MenuEntry(Trainer& trainer) {
  // Gives the items of all drills a new start at each menu. Count 0 is left as it is.
  std::fill(trainer.usage_count.begin() + 1, trainer.usage_count.end(), 0);
  trainer.Click(kMoveClick);
  std::vector<Text> labels;
  for (const MenuLine& line : kMenuLines) labels.push_back(PadRight(line.text, kLineWidth));
  // From the bottom line up. The labels are padded to the full width, so each also wipes what an
  // exercise left on its row.
  for (int i = static_cast<int>(labels.size()) - 1; i >= 0; --i)
    MenuLinePrinter(trainer, kFirstLine.Down(i), labels[i]);
  // Wipes the row above the list, columns 6 to 72. The ESC hint goes on that same row and so has
  // to be printed after it.
  MenuLinePrinter(trainer, kFirstLine.Down(-1), Blanks(kLineWidth));
  trainer.screen.Print({6, 55}, kWhite, u" <ESC> sale .... ");
  trainer.screen.Print(kNamePlace, kWhite, trainer.station.operator_name);

  ItemList items(trainer.screen, kFirstLine, std::move(labels), kWhite);
  items.Highlight(1);
  return items;
}

// The menu goes by a key's code, so that ";" is F1 and "H" is Up.
const MenuLine* LineFor(Key key) {
  for (const MenuLine& line : kMenuLines) {
    if (line.key == key || line.key == AsExtended(key)) return &line;
  }
  return nullptr;
}

// Runs the exercise that is picked, or the idle screen. False for ESC.
bool MorseMainMenu(Trainer& trainer) {
  ItemList items = MenuEntry(trainer);
  while (const std::optional<Key> key = KeyOrIdle(trainer, kWhite)) {
    if (key == Key::kEscape) return false;
    // The list counts from 1 and the table from 0. Keys of exercises are tried before the arrows.
    if (const MenuLine* line =
            key == Key::kEnter ? &kMenuLines[items.current() - 1] : LineFor(*key)) {
      line->exercise(trainer);
      break;
    }
    if (const Key arrow = AsExtended(*key); arrow == Key::kUp || arrow == Key::kDown) {
      trainer.Click(kMoveClick, 0.5);
      items.Move(arrow);
    } else {
      trainer.ErrorTone();
    }
  }
  // Reached after an exercise and after the idle screen alike; either way the caller draws the
  // menu anew.
  return true;
}

void DrawTitle(Trainer& trainer) {
  BoxDraw(trainer, kStartOutline, kTitleBox, kWhite);
  BoxDraw(trainer, kStartFrame, kWorkFrame, kCyan);
  Say(trainer, kTitlePlace, kYellow, u"ZORVALDI                  PRACTICA DE CODIGO MORSE");
  Say(trainer, kSubtitlePlace, kYellow, PadRight(u"Nublavia - Vur Ozedu", kLineWidth));
}

void LoadPractice(Trainer& trainer) {
  trainer.practice = PracticeDataLoader(trainer.files, trainer.first_name);
  // An incomplete file is no reason to stop: the missing items are empty and the draws pass over
  // them.
  if (trainer.practice.is_complete) return;
  trainer.ErrorTone();
  WaitingBox(trainer, {11, 17, 61}, kYellow,
             {u"El archivo MENSAJES falta o está", u"incompleto: practicamos con lo que hay", u"",
              kPressEnter});
}

Program Leave(const Trainer& trainer) {
  WorkAreaClear(trainer, 65);
  return HandBack(trainer, kWhite, OneSecondLine(trainer.first_name));
}

}  // namespace

Program MorseStartup(Machine& machine) {
  Trainer trainer(machine);
  const StationFile file = ReadStationFileOrEmpty(trainer.files);
  trainer.station = StationDataReader(file);
  trainer.sound_length = trainer.station.sound_length;
  // Set before the launch check, because Leave uses the name even when the launch is refused.
  trainer.first_name = trainer.station.FirstName();
  if (!LaunchStampCheck(file, trainer.clock.Time())) {
    ShowLaunchRefusal(trainer, kWhite, u"  llamando al MENU...");
    return Leave(trainer);
  }
  trainer.settings = LoadToneSettings(trainer.files);
  DrawTitle(trainer);
  GreetOperator(trainer);
  // Has to come before the menu, whose lines already toss coins. The time is read after the
  // greeting, so it also depends on how long the operator took.
  trainer.random.Seed(static_cast<std::uint32_t>(trainer.clock.Time().since_midnight().count()));
  // Follows GreetOperator, since two messages are built from the name in the form it leaves.
  LoadPractice(trainer);

  while (trainer.help_level < kLastHelpLevel) {
    if (!MorseMainMenu(trainer)) return Leave(trainer);
  }
  trainer.screen.Clear();
  return Program::kNone;
}

}  // namespace krt
