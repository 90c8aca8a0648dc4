#pragma once

#include "platform/launcher.h"
#include "text/text.h"

namespace krt {

// Times of day as "hh:mm", which compare as texts.
struct ContestHours {
  TextView start_time;
  TextView near_end_time;
  TextView end_time;
};

// What tells phone contests from CW contests, in any program.
struct ContestKind {
  TextView mode_word;
  const char* extension;
  TextView shown_extension;  // As the menu and the sheet programs write it on screen.
  const char* backup_extension;
  const char* list_file;
  ContestHours hours;
  bool has_zone_bonus;
  TextView lowest_report;
  TextView highest_report;
  TextView sheet_mode_text;  // What the printed sheet offers for its "Modo" line.
  Program logger;            // The program that logs a contest of this kind.

  bool operator==(const ContestKind& other) const { return mode_word == other.mode_word; }
};

inline constexpr ContestKind kPhoneContest{
    .mode_word = u"FONIA",
    .extension = ".FO",
    .shown_extension = u".FO",
    .backup_extension = ".BKF",
    .list_file = "archivof",
    .hours = {.start_time = u"22:00", .near_end_time = u"22:57", .end_time = u"23:00"},
    .has_zone_bonus = true,
    .lowest_report = u"11",
    .highest_report = u"59",
    .sheet_mode_text = u"Fonía",
    .logger = Program::kPhoneLogger,
};

inline constexpr ContestKind kCwContest{
    .mode_word = u"CW",
    .extension = ".CW",
    .shown_extension = u".CW ",
    .backup_extension = ".BKC",
    .list_file = "archivow",
    .hours = {.start_time = u"20:00", .near_end_time = u"20:57", .end_time = u"21:00"},
    .has_zone_bonus = false,
    .lowest_report = u"111",
    .highest_report = u"599",
    .sheet_mode_text = u"CW",
    .logger = Program::kCwLogger,
};

}  // namespace krt
