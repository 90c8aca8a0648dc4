/*
 * Opens the log for a logging session: it shows the contest's heading and the names already on
 * disk, asks for a name, and then makes a new file or loads an existing one. An existing log needs
 * the operator's consent and has to pass the rules' checks and the capacity limit. The caller gets
 * the path and the log, or nothing once the operator has left or been told why. Faults while
 * opening become a notice, and those from listing the names just give an empty list.
 */
#include "logging/contest_chooser.h"

#include "logging/logger_exit.h"
#include "logging/logger_startup.h"
#include "text/number_text.h"
#include "widgets/contest_grid.h"
#include "widgets/fault_text.h"
#include "widgets/line_input.h"
#include "widgets/log_notice.h"
#include "widgets/popup.h"
#include "widgets/title_screen.h"

namespace krt {
namespace {

constexpr Position kPromptPlace{20, 10};
constexpr Position kNamePlace{20, 36};

void BlankPrompt(const Ui& ui) {
  ui.screen.Blank({kPromptPlace.row, kWorkAreaColumn}, kWorkAreaColumns);
}

void DrawHeading(const Ui& ui, const ChooserRules& rules, const ContestKind& kind) {
  ui.screen.Print(ui.screen.Print({6, 8}, kCyan, rules.title), kBlinkingYellow,
                  rules.blinking_title);
  ui.screen.Print({7, 8}, kCyan, Concat(kContestListTitle, Decode(kind.extension)));

  const ContestHours& hours = kind.hours;
  ui.screen.Print({6, 35}, rules.hours_colour,
                  Concat(u"Horario: ", hours.start_time, u" a ", hours.end_time));
  if (!rules.duplicates_time.empty()) {
    ui.screen.Print({7, 35}, kWhite, Concat(u"Duplicados: ", rules.duplicates_time));
  }
  const Text now = ui.clock.Time().HoursMinutes();
  // The times are compared as text, so the contest's hours have to be written in the same form as
  // HoursMinutes gives. Both ends count as inside the hours.
  if (rules.checks_hour && (now < hours.start_time || now > hours.end_time)) {
    // Uses the same place as the duplicates time and is printed after it, so the warning wins.
    ui.screen.Print({7, 35}, kBlinkingYellow, u"VERIFIQUE LA HORA !!!!");
    ui.ErrorTone();
  }
}

ContestNames ReadNames(Files& files, const ContestKind& kind) {
  try {
    return ContestListReader(files, kind);
  } catch (const Fault&) {
    return {};  // The list only offers names: the disk decides what exists.
  }
}

void DrawNames(const Ui& ui, const FrameStyle& frame, const ContestNames& names,
               TextView first_name) {
  for (int place = 1; place <= kListedContests; ++place) {
    ui.screen.Print(ContestGridCell(place).Right(3), kWhite, ContestGridName(names, place));
  }
  if (!names.empty()) return;
  ui.Click(kAttentionClick, 10);
  PopupBox(ui, frame, {10, 17, 44}, kYellow,
           {NoContestsGreeting(first_name), kNoContestsLine2, kNoContestsLine3,
            u"este va a ser el 1ro....."});
}

// Empty when the operator gives none.
Text AskName(const Ui& ui) {
  BlankPrompt(ui);
  while (true) {
    ui.screen.Print(kPromptPlace, kWhite, u"Nombre del nuevo archivo: ........ ");
    Text name = ToUpper(FieldInput(ui, kNamePlace, kWhite));
    // A name that is too long or has a refused character is asked for again, so the caller gets
    // only names that passed both tests.
    if (Length(name) > kLongestContestName) {
      ui.ErrorTone();
      BlankPrompt(ui);
    } else if (!NameCharCheck(name)) {
      RefuseContestName(ui);
    } else {
      BlankPrompt(ui);
      return name;
    }
  }
}

bool WantsToContinue(const Ui& ui, const ChooserRules& rules, TextView name) {
  ui.speaker.Play(Buzz(7));
  // Without a word of its own in the rules, the question shows the name that was typed.
  Position at = ui.screen.Print(kPromptPlace, kWhite,
                                rules.existing_word.empty() ? name : rules.existing_word);
  at = ui.screen.Print(at, kBlinkingYellow, u" EXISTENTE, ");
  // Only N declines. An empty answer, or any other, continues the log.
  if (ToUpper(FieldInput(ui, at, kYellow, rules.continue_question)) != u"N") return true;
  ui.Click(kMoveClick);
  return false;
}

bool MayContinue(const Ui& ui, const LoggerRules& rules, const ContestLog& log) {
  for (const LogCheck& check : rules.chooser.checks) {
    // A failed check shows its notice, but only one marked as refusing stops here; after the
    // others the remaining checks still run.
    if (!check.fails(log)) continue;
    LogNotice(ui, kYellow, check.notice, check.prompt);
    if (check.refuses) return false;
  }
  // A log that is exactly full may be opened, as its contacts can still be edited, and
  // CallFieldKey refuses new ones. With a capacity of 500, 500 contacts pass and 501 do not.
  if (log.QsoCount() <= rules.capacity) return true;

  const Text size = Concat(u"Este ARCHIVO tiene ", Digits(log.QsoCount()),
                           u" contactos y aquí entran ", Digits(rules.capacity));
  LogNotice(ui, kYellow, std::array<TextView, 3>{size, u"", u"No se puede MODIFICAR"});
  return false;
}

// Throws a Fault when the log cannot be read or made.
std::optional<ChosenContest> OpenContest(const Ui& ui, const LoggerRules& rules,
                                         const ContestKind& kind, const StationData& station) {
  for (Text name = AskName(ui); !name.empty(); name = AskName(ui)) {
    const Path path = ContestLogPath(name, kind);
    if (!ui.files.Find(path)) {
      // The empty file is made at once, so a disk that cannot take it shows up here and not after
      // the first contact.
      ui.files.Replace(path, "");
      return ChosenContest{path};
    }
    // Declining goes back to the name prompt, since continue runs the loop's AskName again.
    if (!WantsToContinue(ui, rules.chooser, name)) continue;

    ContestLog file(ui.files.ReadExisting(path));
    // A refused log ends the choice without another prompt and without the exit steps below, which
    // belong to an empty name.
    if (!MayContinue(ui, rules, file)) return std::nullopt;
    return ChosenContest{.path = path, .file = std::move(file), .is_continued = true};
  }
  UpperAreaClear(ui, rules);
  ExitTail(ui, station);
  return std::nullopt;
}

}  // namespace

std::optional<ChosenContest> ContestChooser(const Ui& ui, const LoggerRules& rules,
                                            const ContestKind& kind, const StationData& station) {
  DrawHeading(ui, rules.chooser, kind);
  DrawNames(ui, rules.frame, ReadNames(ui.files, kind), station.FirstName());
  try {
    // A fault gives the same empty result as a refusal, so the caller need not tell them apart.
    return OpenContest(ui, rules, kind, station);
  } catch (const Fault& fault) {
    LogNotice(ui, kYellow,
              std::array<TextView, 3>{u"No se puede abrir este ARCHIVO", u"", ErrorText(fault)});
    return std::nullopt;
  }
}

}  // namespace krt
