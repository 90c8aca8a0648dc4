#pragma once

#include <optional>

#include "contest/contest_kind.h"
#include "logging/logger_rules.h"
#include "station/station_data.h"

namespace krt {

struct ChosenContest {
  Path path;
  ContestLog file;
  bool is_continued = false;
};

inline bool HasClubMark(const ContestLog& log) { return log.HasClubMark(); }
inline bool IsOldModel(const ContestLog& log) { return log.IsOldModel(); }

inline constexpr TextView kClubMarkNotice[] = {u"Archivo PROCESADO por el Radio Club", u"",
                                               u"No se puede MODIFICAR", u""};
inline constexpr LogCheck kClubMarkCheck{HasClubMark, kClubMarkNotice};

// The live loggers word the last line and the prompt each in its own way.
inline constexpr TextView kOldModelLine1 = u"Este archivo es modelo 1988";
inline constexpr TextView kOldModelLine2 = u"y las cosas en el 99 han cambiado!!!";

// Lets the operator name a new contest or one to continue, and opens its log. Nothing when no name
// was given or the log was refused: the operator has been told, and the program hands back.
std::optional<ChosenContest> ContestChooser(const Ui& ui, const LoggerRules& rules,
                                            const ContestKind& kind, const StationData& station);

}  // namespace krt
