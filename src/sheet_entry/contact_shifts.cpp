/*
 * Asks before a contact is deleted or inserted, and goes ahead only on a yes. The result tells the
 * caller whether the question was put, not how it was answered: a refusal also returns true,
 * because by then the entry line has moved back to the new contact.
 */
#include "sheet_entry/contact_shifts.h"

#include "logging/entry_line.h"
#include "logging/qso_commit.h"
#include "widgets/line_input.h"

namespace krt {
namespace {

constexpr Position kQuestionPlace{11, 24};

void QuestionBox(const Ui& ui, TextView first_line) {
  BoxDraw(ui, kSheetFrame, {10, 17, 22, 59}, kYellow);
  ui.screen.Print(kQuestionPlace, kYellow, first_line);
}

// Positions count from 0, so the number of contacts is also the place just after the last one.
void BackToNewContact(Logger& logger) { BrowseTo(logger, logger.log.qso_count()); }

bool Confirm(Logger& logger, TextView question, TextView prompt) {
  QuestionBox(logger.ui, question);
  if (FieldInput(logger.ui, kQuestionPlace.Down(1), kYellow, Concat(prompt, u"? ")) == kYes)
    return true;
  logger.ui.ErrorTone();
  BackToNewContact(logger);
  return false;
}

}  // namespace

bool AskAndDelete(Logger& logger) {
  if (logger.line.entry_state == EntryState::kNew) {
    logger.ui.ErrorTone();
    return false;
  }
  if (!Confirm(logger, u"Seguro que BORRA este contacto ???", u"deletea... <SI> o no:"))
    return true;
  if (logger.line.entry_state == EntryState::kInserting) {
    BackToNewContact(logger);  // The contact to be deleted never got into the log.
  } else {
    DeleteContact(logger);
  }
  return true;
}

bool AskAndInsert(Logger& logger) {
  // Inserting needs a contact other than the new one to start from, and room in the log for one
  // more.
  if (logger.line.entry_state == EntryState::kNew ||
      logger.log.qso_count() >= logger.rules.capacity) {
    logger.ui.ErrorTone();
    return false;
  }
  if (!Confirm(logger, u"Desea INSERTAR aquí un contacto ??", u"<SI> o no:")) return true;
  StartInsertion(logger);
  QuestionBox(logger.ui, u" Ingrese ahora el contacto a");
  logger.ui.screen.Print(kQuestionPlace.Down(1), kYellow, u" INSERTAR !!!!");
  return true;
}

}  // namespace krt
