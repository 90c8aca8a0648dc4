#pragma once

#include <optional>
#include <span>

#include "contest/contest_log.h"
#include "widgets/contest_screen.h"
#include "widgets/title_screen.h"

namespace krt {

// Where the three loggers differ in the code that they share. The defaults are those of a live
// logger. Keys that only one of them has are not here: its own loop takes them first.

// A test that an existing log must pass before it is continued.
struct LogCheck {
  bool (*fails)(const ContestLog&);
  std::span<const TextView> notice;
  TextView prompt = u"pres. ENTER ";
  bool refuses = true;  // Otherwise the log is loaded after the notice.
};

struct ChooserRules {
  TextView title = u"Inicia Concurso de FONIA ";
  TextView blinking_title;
  Colour hours_colour = kWhite;
  TextView duplicates_time;  // Shown under the hours, if there is one.
  bool checks_hour = true;

  // The question about a log that exists, which is called by its name unless there is a word here.
  TextView existing_word = u"archivo";
  TextView continue_question = u"continúa? <ENTER> o <N>: ";
  std::span<const LogCheck> checks;
};

// When the legend of the marks is there from the start. It always follows a message.
enum class FirstLegends { kAlways, kInContinuedLog, kNone };

struct PanelRules {
  MarksShown marks = MarksShown::kAbridged;
  Colour crowded_area_colour = kBrightWhite;  // In the first drawing, above six contacts.
  bool starts_with_totals = true;             // Otherwise with plain zeros, until there is a score.
  FirstLegends legends = FirstLegends::kAlways;
};

struct CallsignNoticeRules {
  Colour warning_colour = kBlinkingYellow;
  bool warning_blanks_rows = false;
  bool warning_sounds = true;
  bool warns_while_editing = true;
  bool search_blanks_rows = false;  // Even when it finds no duplicate.
  Colour own_callsign_colour = kBlinkingYellow;
};

struct CallFieldRules {
  int column = contact_column::kTime;
  int width = kLongestCallsign;
  std::optional<Colour> serial_colour;  // Without one, the serial shows once the call is accepted.
  bool (*takes)(Character) = IsCallsignCharacter;
  int echo_length = 15;                 // An accepted callsign is cut there,
  TextView echo_cut_mark = u"»      ";  // and this follows,
  bool echo_always_marked = false;      // even after a callsign that needed no cut.
  bool enter_skips_filled_number = true;
};

struct RstFieldRules {
  TextView default_report = u"59";
  int length = 3;

  bool changes_length = false;  // Backspace and Del shorten the report, and typing lengthens it.
  bool hides_number = false;
  bool sent_leads_to_call_field = true;  // Otherwise to the number field.
};

struct ClockRules {
  // Contacts take the time of day, and the end of the contest is announced.
  bool is_live = true;
  Tone overtime_tone;
  bool near_end_redraws_panel = false;  // As if it had been covered.
  bool late_empty_log_blinks = false;   // No log with contacts does, when continued near the end.
};

struct LoggerRules {
  TextView title = kSuiteTitle;
  FrameStyle frame = kLoggerFrame;
  int upper_area_columns = 50;
  int lower_area_columns = kWorkAreaColumns;

  int capacity = 240;
  AreaNumber last_loggable_area = kUnlistedCountry;
  ScoringRules scoring;
  InfoForm info_form = InfoForm::kBinaryBonus;

  ChooserRules chooser;
  PanelRules panel;
  CallsignNoticeRules notices;
  CallFieldRules call_field;
  RstFieldRules rst_field;
  ClockRules clock;
};

}  // namespace krt
