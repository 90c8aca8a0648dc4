/*
 * Runs the start program from its first screen to the choice of the next program. MenuStartup
 * brings the contest lists and station data up to date, then MainMenuLoop repeats three steps:
 * draw what the last screen spoilt, wait for a key, act on it. Every action answers with a
 * MenuNext: a MenuEntry keeps the loop going and says how much to redraw, while a Program ends it
 * and goes back to the caller. Hidden keys see each key before the menu does.
 */
#include "start/main_menu.h"

#include <algorithm>
#include <utility>

#include "contest/contest_list.h"
#include "start/clock_setting.h"
#include "start/farewell_screen.h"
#include "start/file_manager.h"
#include "start/hidden_keys.h"
#include "start/station_form.h"
#include "station/launch_stamp.h"
#include "widgets/contest_kind_chooser.h"
#include "widgets/item_list.h"
#include "widgets/key_wait.h"
#include "widgets/screen_saver.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

// The order must match the case numbers in OpenItem. All texts are padded to 40 characters, so a
// mirrored menu covers the same columns as a plain one.
constexpr TextView kMenuTexts[] = {
    u" 1 ==>> Inicialización del Programa     ",  //
    u" 2 ==>> Visualiza Planillas de Concursos",  //
    u" 3 ==>> Imprime Planillas de Concursos  ",  //
    u" 4 ==>> Inicia Concurso de FONIA o CW   ",  //
    u" 5 ==>> Ajusta la Hora de su P.C.       ",  //
    u" 6 ==>> Administrador de Archivos       ",  //
    u" 7 ==>> Práctica de CW (A1A)            ",  //
    u" 8 ==>> Descripción del programa (HELP) ",  //
    u" 9 ==>> Al Sistema Operativo            ",  //
};
constexpr TextView kTextFilesHint = u"   LEAME (L) - CONSEJOS (C)             ";
constexpr Position kFirstItem{7, 9};
constexpr Position kHintPlace{16, 9};

constexpr int kIdleSeconds = 180;
constexpr const char* kSiblingMenu = "KRT_CW";

class MainMenuLoop {
 public:
  explicit MainMenuLoop(StartUi& ui) : ui_(ui), hidden_keys_(ui) {}

  Program Run() {
    MenuNext next = MenuEntry::kTitle;
    // The pointer looks into next, so it must not be used once next has been assigned in the loop
    // body.
    while (const MenuEntry* entry = std::get_if<MenuEntry>(&next)) {
      Draw(*entry);
      const std::optional<Key> key = WaitForKey();
      next = key ? HandleKey(*key) : Idle();
    }
    return std::get<Program>(next);
  }

 private:
  // Relies on the order of MenuEntry: kMenuArea, for example, skips the title but draws the area,
  // the box and the highlight. The first round must be kTitle or another entry that reaches
  // DrawMenuBox, since items_ is empty until then.
  void Draw(MenuEntry entry) {
    if (entry <= MenuEntry::kTitle) DrawTitle();
    if (entry <= MenuEntry::kMenuArea) DrawMenuArea();
    // The colour left behind counts for one drawing of the box; later ones are white again unless
    // something sets it anew. It is read after the two steps above, which may change it.
    if (entry <= MenuEntry::kMenuBox) DrawMenuBox(std::exchange(colour_in_force_, kWhite));
    if (entry <= MenuEntry::kHighlight) items_->Highlight(1);
  }

  void DrawTitle() {
    BoxDraw(ui_, kStartOutline, kTitleBox, title_box_colour_);
    title_box_colour_ = kWhite;
    BoxDraw(ui_, kStartOutline, kWorkFrame, kCyan);
    StartSlowPrint(ui_, kTitlePlace, kYellow, kSuiteTitle);
    StartSlowPrint(ui_, kSubtitlePlace, kYellow,
                   u"Nublavia - Dir Edivi          Velmorante -1999-");
    StartSlowPrint(ui_, kNamePlace, kYellow, Concat(kGroupName, u' '));
    colour_in_force_ = kYellow;
  }

  void DrawMenuArea() {
    ui_.screen.Blank(kWorkFrame.Inside());
    // Leaving here keeps the colour that the title or the error box set, so the menu box takes it
    // over.
    if (ui_.station.callsign.empty()) return;
    CallsignBox(ui_, ui_.station.callsign);
    hidden_keys_.CallsignWasDrawn();
    ShowOperatorName(ui_);
    colour_in_force_ = kWhite;
  }

  void DrawMenuBox(Colour colour) {
    BoxDraw(ui_, kStartOutline, {6, 17, 7, 50}, colour);
    std::vector<Text> labels;
    for (int row = 0; const TextView text : kMenuTexts) {
      labels.push_back(hidden_keys_.MenuMirror(text));
      StartSlowPrint(ui_, kFirstItem.Down(row++), colour, labels.back());
    }
    // The list gets the mirrored labels, so that highlighting an item prints the same text that
    // stands on screen. It is built again with each box because the direction may have changed.
    items_.emplace(ui_.screen, kFirstItem, std::move(labels), kWhite);

    const Text hint = hidden_keys_.MenuMirror(kTextFilesHint);
    StartSlowPrint(ui_, kHintPlace, colour, hint);
    for (const TextView key : {u"(L)", u"(C)"}) {
      // Finds the bracket and brightens the letter after it. In the plain hint (L) begins at index
      // 9, so the L is at column 9 + 10 = 19. Mirrored, the search is for )L( and the letter is
      // still in the middle.
      const auto bracket = static_cast<int>(hint.find(hidden_keys_.MenuMirror(key)));
      ui_.screen.Print(kHintPlace.Right(bracket + 1), kBrightWhite, key[1]);
    }
  }

  // Nothing when the menu has been left alone too long.
  std::optional<Key> WaitForKey() {
    // Fixed once for both waits, so a popup that comes and goes does not put off the screen saver.
    const Instant idle = ui_.clock.AfterSecondChanges(kIdleSeconds + 1);
    std::optional<Key> key =
        KeyWaitWithClock(ui_, kWhite, std::min(idle, hidden_keys_.popup_end()));
    // The first wait ended without a key while a popup was up: take the popup away and wait on for
    // the rest of the idle time.
    if (!key && hidden_keys_.popup_end() != kNever) {
      ui_.Click(1300);
      hidden_keys_.ClearPopup();
      key = KeyWaitWithClock(ui_, kWhite, idle);
    }
    return key;
  }

  MenuNext Idle() {
    ScreenSaver(ui_, ui_.station.FirstName());
    // Marks the return from the screen saver: the title box is cyan for one drawing, then
    // DrawTitle sets white again.
    title_box_colour_ = kCyan;
    return MenuEntry::kTitle;
  }

  MenuNext HandleKey(Key key) {
    hidden_keys_.ClearPopup();
    items_->Unhighlight();
    // Must come before the menu's own keys, because any key that is not extended goes on to
    // OpenItem below.
    if (const std::optional<MenuEntry> entry = hidden_keys_.Handle(key)) return *entry;
    // Tested ahead of the extended keys, since that branch takes a key as a move in the list and
    // returns.
    if (key == Key::kAlt0) return RunSiblingMenu();
    if (IsExtended(key)) {
      ui_.Click(550, 0.25);
      items_->Move(key);
      return MenuEntry::kKeyLoop;
    }
    items_->Highlight(items_->ItemNamedBy(key));
    return OpenItem(items_->current());
  }

  // Each result matches what the item has drawn over: the station form needs the whole menu area
  // again, the clock setting just the highlight. File manager and contest choice may also lead
  // straight to a program.
  MenuNext OpenItem(int item) {
    switch (item) {
      case 1:
        ui_.Click(kMoveClick);
        StationForm(ui_);
        return MenuEntry::kMenuArea;
      case 2:
        return Start(Program::kViewer);
      case 3:
        return Start(Program::kPrinter);
      case 4:
        return StartContest();
      case 5:
        ClockSetting(ui_);
        return MenuEntry::kHighlight;
      case 6:
        ui_.Click(kMoveClick);
        return FileManager(ui_);
      case 7:
        return Start(Program::kMorseTrainer);
      case 8:
        return Start(Program::kHelp);
      case 9:
        ui_.Click(kMoveClick);
        FarewellScreen(ui_);
        // A Program even though none is to follow, so it ends the loop in Run.
        return Program::kNone;
      default:
        return MenuEntry::kKeyLoop;
    }
  }

  MenuNext StartContest() {
    ui_.Click(kPromptClick);
    const std::optional<ContestKind> kind = ContestKindChooser(ui_, kStartOutline);
    if (!kind) return MenuEntry::kMenuArea;
    return Start(kind->logger);
  }

  MenuNext Start(Program program) {
    LaunchHandover(ui_);
    if (!CanStart(ui_, program)) return MenuEntry::kKeyLoop;
    return program;
  }

  MenuNext RunSiblingMenu() {
    if (!RunOutsideProgram(ui_, kSiblingMenu)) {
      // The error box leaves cyan behind, which shows in the next menu box if there is no
      // callsign; with one, DrawMenuArea sets white.
      ErrorHandler(ui_, u" NO encuentro el MENUKV.EXE   ", u" la Deradiv del Z_V_G_ !!? ");
      colour_in_force_ = kErrorBoxColourLeft;
    }
    return MenuEntry::kMenuArea;
  }

  StartUi& ui_;
  HiddenKeys hidden_keys_;
  std::optional<ItemList> items_;
  Colour title_box_colour_ = kWhite;
  // A menu without a callsign above it is drawn in the colour that the screen before it left.
  Colour colour_in_force_ = kWhite;
};

// The menu draws over the screen of a program that has only just handed back.
bool ComesFromHandOver(const StartUi& ui) {
  const StationFile file = ReadStationFileOrEmpty(ui.files);
  // Both tests are needed: the farewell screen writes kNoLaunchStamp on leaving for good, and any
  // other stamp must still pass the check against the present time.
  return file.Integer(station_record::kLaunchStamp) != kNoLaunchStamp &&
         LaunchStampCheck(file, ui.clock.Time());
}

}  // namespace

Program MenuStartup(Machine& machine) {
  StartUi ui(machine);
  ContestListRebuild(ui.files);
  if (!ComesFromHandOver(ui)) ui.screen.Clear();
  // A station file that cannot be written is reported, but the menu starts all the same.
  Attempt(ui, [&] {
    UpdateStationFile(ui.files, [](StationFile& file) {
      file.SetText(station_record::kVersionText, kVersionText);
    });
  });
  // Must precede the loop, whose first drawing already shows the callsign and the operator's name.
  ReloadStation(ui);
  return MainMenuLoop(ui).Run();
}

}  // namespace krt
