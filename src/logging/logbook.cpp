/*
 * Holds the contacts in memory and keeps serial numbers and score in step with them. Each change
 * rescores the whole log, and one that shifts positions renumbers first. The disk is written just
 * by the two saves, which put contacts and score into the file image and then replace the file.
 */
#include "logging/logbook.h"

#include <utility>

#include "text/number_text.h"

namespace krt {

Logbook::Logbook(Files& files, Path path, ContestLog file, const ScoringRules& rules)
    : files_(files),
      path_(std::move(path)),
      file_(std::move(file)),
      rules_(rules),
      contacts_(file_.Contacts(kLongestLog)) {
  Rescore();
}

void Logbook::Insert(int position, QsoRecord contact) {
  contacts_.insert(contacts_.begin() + position, std::move(contact));
  // Contacts before the position keep their serials; the new one and those after it are
  // renumbered.
  Renumber(position);
  Rescore();
}

void Logbook::Replace(int position, QsoRecord contact) {
  contacts_.at(position) = std::move(contact);
  // No position has shifted, so the contact keeps the serial it came with.
  Rescore();
}

void Logbook::Erase(int position) {
  contacts_.erase(contacts_.begin() + position);
  Renumber(position);
  Rescore();
}

void Logbook::Save() {
  file_.SetContacts(contacts_, score_);
  files_.Replace(path_, file_.bytes());
}

void Logbook::SaveWithIdentity(const ContestInfoRecord& info, InfoForm form, const Origin& origin) {
  file_.SetContacts(contacts_, score_);  // First, since the identity repeats parts of the header.
  file_.SetInfo(info, form);
  file_.SetOrigin(origin);
  file_.SetFillers();
  files_.Replace(path_, file_.bytes());
}

void Logbook::Renumber(int first_position) {
  for (int position = first_position; position < qso_count(); ++position) {
    contacts_[position].sent_number = SentNumberAt(position);
  }
}

// Positions count from 0 and serials from 1.
Text SentNumberAt(int position) { return SerialText(Digits(position + 1)); }

}  // namespace krt
