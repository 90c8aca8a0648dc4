/*
 * Turns the station file's records into the keyer's message map, and later the map and the entry
 * line's values into the text that a key sends. Reading replaces unusable records by defaults, so
 * the sending side can use the exchange mode as a table index without checking it. Writing puts
 * the edited texts back under the same record numbers.
 */
#include "keyer/keyer_messages.h"

#include "text/morse_table.h"
#include "text/number_text.h"

namespace krt {
namespace {

constexpr int kDefaultSpeed = 15;
constexpr int kSlowestStoredSpeed = 10;
constexpr int kFastestStoredSpeed = 30;

struct ExchangeForm {
  TextView report;
  bool cuts_ones;
  bool repeats_number;
};

// Row n - 1 belongs to exchange mode n, so the order of the rows is part of the stored format.
constexpr ExchangeForm kExchangeForms[kExchangeModes] = {
    {u"599", false, true}, {u"5NN", true, true}, {u"5NN", true, false},
    {u"HC", true, false},  {u"HC", true, true},
};

int RecordOf(Slot slot) { return station_record::KeyerMessage(static_cast<int>(slot)); }

// The serial number's own leading blank parts it from the report.
Text ExchangeText(const KeyerMessages& messages, TextView sent_number) {
  // The mode has to be 1 to 5 here, which both ReadKeyerMessages and the editor ensure; any other
  // number would index outside the table.
  const ExchangeForm& form = kExchangeForms[TextNumber(messages.at(Slot::kExchangeMode)) - 1];
  Text cut(sent_number);
  // Zeros are cut in every mode, ones only where the form says so: with " 101", mode 2 sends "5NN
  // ATA ATA" and mode 1 sends "599 1T1 1T1", each followed by a blank and the closing sign.
  for (Character& c : cut) {
    if (c == u'0') c = u'T';
    if (c == u'1' && form.cuts_ones) c = u'A';
  }
  return Concat(form.report, cut, form.repeats_number ? cut : Text(), u' ', kSignKn);
}

}  // namespace

KeyerMessages ReadKeyerMessages(const StationFile& file) {
  const auto stored = [&](Slot slot) { return file.Trimmed(RecordOf(slot)); };
  const auto or_default = [&](Slot slot, int shortest, TextView fallback) {
    return std::pair(slot, Length(stored(slot)) >= shortest ? stored(slot) : Text(fallback));
  };
  const Text callsign = file.Trimmed(station_record::kCallsign);
  const Text call = stored(Slot::kCall);
  const int mode = TextNumber(stored(Slot::kExchangeMode));
  // A call record counts only if it starts with CQ; otherwise one is made from the station's
  // callsign. Slot 4 comes from the station's own record, and so WriteKeyerMessages leaves it out.
  return {
      {Slot::kCall, call.starts_with(u"CQ") ? call : Concat(u"CQ TEST ", callsign, u" K")},
      {Slot::kExchangeMode, Digits(mode >= 1 && mode <= kExchangeModes ? mode : 1)},
      or_default(Slot::kConfirmation, 2, u"R TUEE"),
      {Slot::kOwnCallsign, callsign},
      or_default(Slot::kFirstFree, 1, u"PSE QRS K"),
      or_default(Slot::kSecondFree, 1, u"TNX QSL BURO"),
      or_default(Slot::kDupe, 1, u"QSO B4"),
  };
}

int ReadKeyerSpeed(const StationFile& file) {
  const int speed = file.Number(station_record::kKeyerSpeed);
  // Both limits are valid themselves; a stored 9 or 31 gives 15.
  return speed >= kSlowestStoredSpeed && speed <= kFastestStoredSpeed ? speed : kDefaultSpeed;
}

void WriteKeyerMessages(StationFile& file, const KeyerMessages& messages) {
  for (const auto& [slot, text] : messages) {
    if (slot != Slot::kOwnCallsign) file.SetText(RecordOf(slot), text);
  }
}

std::optional<Text> MessageKeys(Key key, const KeyerMessages& messages, const EntryValues& entry) {
  // Built for every key, even one that sends no exchange, so the map needs a valid exchange mode
  // on each call.
  const Text exchange = ExchangeText(messages, entry.sent_number);
  switch (key) {
    case Key::kInsert:
      // A duplicate gets the dupe message in place of the exchange, while Delete and F2 send the
      // exchange whatever the flag says.
      return Concat(u' ', entry.call, u' ', entry.dupe_flag ? messages.at(Slot::kDupe) : exchange);
    case Key::kDelete:
      return Concat(u' ', entry.call, u"? ", exchange);
    case Key::kF1:
      return messages.at(Slot::kCall);
    case Key::kF2:
      return exchange;
    case Key::kF3:
      return u' ' + messages.at(Slot::kConfirmation);
    case Key::kF4:
      return u' ' + messages.at(Slot::kOwnCallsign);
    case Key::kF5:
      return Concat(u' ', entry.call);
    case Key::kF6:
      return Concat(u' ', entry.call, u'?');
    case Key::kF7:
      return messages.at(Slot::kFirstFree);
    case Key::kF8:
      return messages.at(Slot::kSecondFree);
    case Key::kF9:
      return messages.at(Slot::kDupe);
    default:
      return std::nullopt;
  }
}

}  // namespace krt
