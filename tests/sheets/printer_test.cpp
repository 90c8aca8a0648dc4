/*
 * Types its way through the sheet printing program on a simulated station and compares what
 * reaches the paper with the expected bytes. The helpers at the top build those bytes from shared
 * page pieces: header, column titles, legend and page end. The fixture puts a log on the simulated
 * disk as TEST.CW, launches the program, picks the log and fills the data form; the tests then
 * work the print menu behind key 9. Load clears the printer's records, so a test can print
 * repeatedly and judge each printout alone.
 */
#include <gmock/gmock.h>

#include "sheets/sheet_printer.h"
#include "support/station_machine.h"

namespace krt {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The lines with their line ends, in the printer's characters.
Bytes Lines(std::initializer_list<std::string> lines) {
  Bytes bytes;
  // An empty string still yields its line end, so "" stands for a blank line on the paper.
  for (const std::string& line : lines) bytes += Encode(FromUtf8(line).value()) + "\r\n";
  return bytes;
}

// The literals with zero bytes inside need the s suffix: as a plain char pointer such a line would
// end at its first zero and lose the rest.
const Bytes kHeader = Lines({
    "\033p\0\033CF\033t\1\0"s,
    "",
    "         Kalumar                                                               ",
    "         CAMPEONATO ARGENTINO                                                  ",
    "         Radio Club: Del Sur                                                   ",
    "         Fecha     : 3 de abril                       Vers. 2 Febrero 1999     ",
    "         Estación  : \033W\1\033GLU1ZZV\033H\033W\0 de Juan Perez                                 "s,
});
// Must stay below kHeader, because these globals are built at run time in the order they are
// written.
const Bytes kPageTop =
    kHeader + Lines({"", "         Hora    Señal Distintiva   RST-N°Env. RST-N°Rec. Mult./Dup."});
const Bytes kLegend =
    Lines({"", "* Nueva Provincia Argentina    #  País del DXCC     X Nuevo Prefijo ", ""});

// The label starts in column 52 instead of LastEnd's 69 to leave room for "continúa..". The form
// feed stands outside Lines, so no line end follows it.
Bytes ContinuedEnd(const std::string& label) {
  return kLegend + Lines({std::string(52, ' ') + label}) + "\f";
}
Bytes LastEnd(const std::string& label) {
  return kLegend + Lines({std::string(69, ' ') + label, "", "", ""}) + "\f";
}

// Load, ReachDataForm and PrintWholeSheet build on one another, each going one stage further into
// the program.
class SheetPrinter : public testing::Test, protected StationMachine {
 protected:
  // However it was printed, the log is as it was.
  void TearDown() override {
    // Tests that call Launch themselves leave log_ empty and skip this check. For the others a
    // deleted log fails it as well, since Get then gives no value.
    if (log_) {
      EXPECT_EQ(disk.Get("TEST.CW"), log_);
    }
  }

  void Load(const std::vector<QsoRecord>& contacts) { Load(MakeLog(contacts)); }
  void Load(const Bytes& log) {
    log_ = log;
    disk.Put("TEST.CW", *log_);
    // Without this a second Load in the same test would add to the old paper and positions. The
    // fault settings are left alone, because tests set them before PrintWholeSheet, which passes
    // through here.
    printer.paper.clear();
    printer.write_starts.clear();
    printer.idle_starts.clear();
    Launch(PrinterStartup);
    Type(u"C\r");
  }

  // A template, so that both a list of contacts and the raw bytes of a damaged log find their own
  // Load.
  template <typename Log>
  void ReachDataForm(const Log& contacts_or_log) {
    Load(contacts_or_log);
    Press(Key::kF1);
    // The digits are item keys run together with the answers: 9 leaves the first form, 1 takes
    // "Del Sur", and 5 takes "3 de abril", which is how the date appears on the paper.
    Type(u"91Del Sur\r53 de abril\r\rDipolo\r\r100 W\r\rno\r");
  }

  // Gives every page its paper and leaves the observations empty.
  void PrintWholeSheet(int contacts) {
    ReachDataForm(MakeContacts(std::vector<Text>(contacts, u"LU1AA")));
    // The number of Enters depends on the pages and on any faults on the way, so they are sent
    // until the program names its successor.
    Type(u"91");
    while (!successor()) Type(u"\r");
  }

 private:
  std::optional<Bytes> log_;
};

TEST_F(SheetPrinter, TheTitleBoxesSoundItsShortToneThreeTimesEach) {
  Launch(PrinterStartup);
  const std::vector<Tone> tones = TakeTones();
  // Stops the test here if there are fewer tones, since the next line would read past the end of
  // the list.
  ASSERT_GE(tones.size(), 6U);
  EXPECT_THAT(std::vector(tones.begin(), tones.begin() + 6),
              ElementsAre(Tone{100, 0.5}, Tone{100, 0.5}, Tone{100, 0.5}, Tone{500, 0.5},
                          Tone{500, 0.5}, Tone{500, 0.5}));
}

TEST_F(SheetPrinter, ASheetOfOneContact) {
  ReachDataForm(MakeContacts({u"LU1AA/PORTABLE/H"}));
  // The two blanks answer for the paper of the contact page and of the summary. Then come three
  // lines of observations: the backspace takes back the "?", the second line is empty, and of the
  // 48 x's 47 are printed.
  Type(u"91  ¿Qué?\b!\r\r" + Repeat(u'x', 48) + u"\r");
  EXPECT_EQ(Row(15), "              Juan ==> aguante !!!!");
  const std::string signature(49, ' ');
  // The callsign has 16 characters: the first 15 are printed and » stands in place of the last.
  // The closing "\f" goes through Lines, so unlike a contact page the summary has a line end after
  // its form feed.
  EXPECT_EQ(
      printer.paper,
      kPageTop + Lines({"         20:10   LU1AA/PORTABLE/»   599  001   599  101     *#X"}) +
          LastEnd("hoja  1") + Lines({"", "", ""}) + kHeader +
          Lines({"",
                 "",
                 "",
                 "         Por el presente documento adjunto listado de contactos realizados",
                 "         en fecha 3 de abril correspondiente al Concurso Nacional",
                 "         de la K.L.M.R. puntuable para el campeonato monobanda de 80 mts. ",
                 "         y organizado por el Radio Club Del Sur.",
                 "         Declaro haber operado la estación LU1ZZV respetando la",
                 "         reglamentación vigente en mi País, asi como las Reglas impuestas",
                 "         por el Reglamento de Concursos de la K.L.M.R. ",
                 "",
                 "         CONDICIONES DE TRABAJO",
                 "         Señal Distintiva: LU1ZZV",
                 "         Categoría: Mono Op. Baja Pot.  ",
                 "         Banda: 80 metros",
                 "         Modo: CW",
                 "         EQUIPOS",
                 "         Antena: Dipolo",
                 "         Transceptor y Watts: 100 W",
                 "         Amp.Lineal y Watts : no",
                 "",
                 "         PUNTOS LOGRADOS",
                 "             Puntos por Contactos.......................      1",
                 "             Mult. por País del DXCC................(#).      1",
                 "             Mult. por División Politica Argentina..(*).      1",
                 "             Mult. por Prefijos.....................(X).      1",
                 "             Total de Puntos............................      2                ",
                 "",
                 "",
                 "",
                 "             Observaciones:\033k\4",
                 "             Qué!",
                 "             ",
                 "             " + std::string(47, 'x'),
                 "\033k\0"s,
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 "",
                 signature + "_________________________",
                 signature + "LU1ZZV",
                 signature + "Juan Perez",
                 signature + "Calle 1             ",
                 signature + "9411 Base Sur       ",
                 signature + "Antártida           ",
                 signature + "Argentina           ",
                 std::string(69, ' ') + "hoja  2",
                 "\f"}));
}

TEST_F(SheetPrinter, FiftyContactsFillAPage) {
  // Builds one page, from its top to its last contact but without its end, which the caller adds.
  const auto contacts = [](int first, int last) {
    Bytes lines;
    for (int n = first; n <= last; ++n) {
      // Adding 1000 and dropping the first digit pads with zeros: 7 gives 1007 and then "007",
      // while the number received is 107. All contacts have the same callsign, so those after the
      // first carry the duplicate's mark.
      lines +=
          Lines({"         20:10   LU1AA              599  " + std::to_string(1000 + n).substr(1) +
                 "   599  " + std::to_string(100 + n) + (n == 1 ? "     *#X" : "     -D-")});
    }
    return kPageTop + lines;
  };
  const Bytes first_page = contacts(1, 50) + ContinuedEnd("hoja  1     continúa..");
  // Exactly 50 contacts still end the first page with "continúa.." and bring a second page without
  // contacts, so the summary is page 3 for 50 as for 51. With 120 the pages hold 50, 50 and 20.
  const std::tuple<int, Bytes, const char*> cases[] = {
      {50, first_page + kPageTop + LastEnd("hoja  2"), "hoja  3"},
      {51, first_page + contacts(51, 51) + LastEnd("hoja  2"), "hoja  3"},
      {120,
       first_page + contacts(51, 100) + ContinuedEnd("hoja  2     continúa..") +
           contacts(101, 120) + LastEnd("hoja  3"),
       "hoja  4"},
  };
  for (const auto& [count, pages, summary_label] : cases) {
    PrintWholeSheet(count);
    // Only the contact pages and the very end are compared; the summary's text is covered by the
    // sheet of one contact.
    EXPECT_EQ(printer.paper.substr(0, pages.size()), pages);
    EXPECT_THAT(printer.paper, EndsWith(summary_label + "\r\n\f\r\n"s));
  }

  ReachDataForm(MakeContacts(std::vector<Text>(51, u"LU1AA")));
  // Item 2 prints contact pages without numbers. The blank gives the first page its paper, and
  // Escape at the next request stops before contact 51.
  Type(u"92 \033");
  EXPECT_EQ(printer.paper, contacts(1, 50) + ContinuedEnd("hoja ____"));
}

TEST_F(SheetPrinter, TheMenuPrintsNoMoreThanWasAskedFor) {
  ReachDataForm(MakeContacts({u"LU1AA"}));
  Type(u"93");  // No key of its own picks the dotted item.
  EXPECT_TRUE(Shows("Imprime TODO"));
  Type(u"\033");
  EXPECT_FALSE(Shows("Imprime TODO"));
  for (const int item : {3, 5}) {
    Type(u"9");
    // The menu opens on its first item, so item 3 takes two steps down and item 5 takes four.
    Press(Key::kDown, item - 1);
    Type(u"\r");
    EXPECT_FALSE(Shows("Imprime TODO")) << item;
  }
  EXPECT_TRUE(printer.paper.empty());

  // Before any contact page, the summary's box stands at its first place and its page has no
  // number.
  Type(u"94");
  EXPECT_EQ(TextAt({9, 17}, 7), "RESUMEN");
  // The blank is for the paper, the three Enters for three empty lines of observations.
  Type(u" \r\r\r");
  EXPECT_THAT(printer.paper, StartsWith(Lines({"", "", ""}) + kHeader));
  EXPECT_THAT(printer.paper, EndsWith(std::string(69, ' ') + "hoja ____\r\n\f\r\n"));
}

TEST_F(SheetPrinter, ACheckLogSaysSoAndItsPromptsStayOnScreen) {
  StationFile station = Station();
  // A nonzero value to watch: choosing category 1 must leave it at 3, and choosing category 9 must
  // set it to 0.
  station.SetInteger(station_record::kSpareWord, 3);
  disk.Put(kStationFileName, station.bytes());
  ReachDataForm(MakeContacts({u"LU1AA"}));
  Type(u"21\r");
  EXPECT_EQ(Station().Integer(station_record::kSpareWord), 3);
  Type(u"29\r");
  EXPECT_EQ(Station().Number(station_record::kCategory), 9);
  EXPECT_EQ(Station().Integer(station_record::kSpareWord), 0);
  // The last check below looks for a prompt that must still be visible after many pages, not just
  // after the first.
  for (int i = 0; i < 20; ++i) Type(u"94 \r\r\r");
  EXPECT_THAT(printer.paper, HasSubstr(Lines({"         Categoría: CHECK LOG           "})));
  std::vector<std::string> lines{
      "\033k\0"s, "                   DEJO CONSTANCIA, QUE LA PRESENTE  PLANILLA DEBE",
      "                   CONSIDERARSE EN LA MODALIDAD DE CHECK LOG.-----"};
  // Adds nine empty strings, which become the nine blank lines between the statement and the line
  // for the signature.
  lines.resize(lines.size() + 9);
  lines.push_back(std::string(49, ' ') + std::string(25, '_'));
  Bytes expected;
  for (const std::string& line : lines) expected += Lines({line});
  EXPECT_THAT(printer.paper, HasSubstr(expected));
  Type(u"94");
  EXPECT_TRUE(Shows("la última............"));
}

TEST_F(SheetPrinter, AFaultAtAnyWriteOrByteCostsNothing) {
  PrintWholeSheet(51);
  const Bytes faultless = printer.paper;
  // Copied, because each later PrintWholeSheet clears the printer's own lists. The first places
  // tried are the starts of the writes, where nothing of that write is on paper yet.
  std::vector<std::size_t> fault_places = printer.write_starts;
  ASSERT_EQ(fault_places.size(), 4U);  // Two contact pages and the summary's two halves.
  // After each of them the operator is asked for something, or the printout is over.
  EXPECT_EQ(printer.idle_starts, (std::vector<std::size_t>{fault_places[1], fault_places[2],
                                                           fault_places[3], faultless.size()}));
  const std::vector<std::size_t> idle_places = printer.idle_starts;
  // Adds bytes 1, 14, 27 and so on, which puts faults inside lines, line ends and escape sequences
  // too.
  for (std::size_t at = 1; at < faultless.size(); at += 13) fault_places.push_back(at);
  for (const std::size_t at : fault_places) {
    printer.fault_at = at;
    PrintWholeSheet(51);
    // Equality with the faultless paper means that printing resumed at the very byte where it
    // stopped: nothing is missing and nothing is printed twice.
    ASSERT_EQ(printer.paper, faultless) << at;
  }
  // A printer that cannot be let go is tried again once the operator has answered.
  for (const std::size_t at : idle_places) {
    printer.idle_fault_at = at;
    PrintWholeSheet(51);
    ASSERT_EQ(printer.paper, faultless) << at;
    // The position is recorded twice: for the attempt that failed and for the repeat, with no byte
    // printed between them.
    EXPECT_EQ(std::count(printer.idle_starts.begin(), printer.idle_starts.end(), at), 2) << at;
  }

  ReachDataForm(MakeContacts({u"LU1AA"}));
  printer.fault_at = 10;
  printer.fault = FaultCode::kOutOfPaper;
  Type(u"91 ");
  EXPECT_TRUE(Shows(" y el PAPEL ????"));
  // The printer is let go at byte 10, where the fault struck, while the operator is being asked.
  // Escape then gives up the printout, so the paper stays at those 10 bytes.
  EXPECT_EQ(printer.idle_starts, std::vector<std::size_t>{10});
  Type(u"\033");
  EXPECT_TRUE(Shows("DATOS A IMPRIMIR"));
  EXPECT_EQ(printer.paper.size(), 10U);
}

TEST_F(SheetPrinter, ControlCharactersInTheDataReachThePaperAsBlanks) {
  // The station's fields are set before the program is launched, and each call launches it anew,
  // so the two printouts do not affect each other.
  const auto print = [this](TextView time, TextView name, TextView address) {
    SetStation(station_record::kOperatorName, name);
    SetStation(station_record::kAddress, address);
    ReachDataForm(MakeContacts({u"LU1AA"}, time));
    Type(u"91");
    while (!successor()) Type(u"\r");
    return printer.paper;
  };
  // An octal escape takes at most three digits, so "20\03310" is 20, an escape character and 10.
  // Sent on as they are, an escape would begin a printer command and "\f" would eject the page.
  EXPECT_EQ(print(u"20\03310", u"Juan\033Perez", u"Calle\f1"),
            print(u"20 10", u"Juan Perez", u"Calle 1"));
}

TEST_F(SheetPrinter, EachLoadStartsClean) {
  // The first two bytes become a binary count of 12, low byte first, in place of the one MakeLog
  // writes. With "KVT" at byte 44 the log is read as a 1998 one; without it, it counts as having
  // no contacts.
  const Bytes counted_in_binary = MakeLog(MakeContacts(ManyCallsigns(12))).replace(0, 2, {12, 0});
  disk.Put("NEW.CW", MakeLog(MakeContacts({u"LU1AA", u"VK2AA", u"CE3AA"})));
  disk.Put("OLD.CW", Bytes(counted_in_binary).replace(44, 3, "KVT"));
  disk.Put("ZERO.CW", counted_in_binary);
  Launch(PrinterStartup);
  // Takes the place in the list, which is in order of name: 1 is NEW.CW, 2 is OLD.CW and 3 is
  // ZERO.CW.
  const auto pick = [this](int place) {
    Type(u"C");
    Press(Key::kDown, place - 1);
    Type(u"\r");
  };

  pick(2);
  EXPECT_TRUE(Shows("este archivo es modelo 1998"));
  Type(u"\r");
  EXPECT_EQ(TextAt({23, 43}, 4), " 012");
  Press(Key::kF1);
  Type(u"\033");
  pick(1);
  EXPECT_EQ(TextAt({23, 43}, 4), " 003");
  EXPECT_EQ(TextAt({17, 62}, 13), " 1 Otros DXCC");
  Press(Key::kF1);
  Type(u"\033");
  pick(3);
  EXPECT_TRUE(Shows("NO TIENE NINGUN QSO!!!"));
  // The three contacts of the log shown before must be gone from the totals, and below from the
  // columns of multipliers.
  for (int row = 3; row <= 6; ++row) EXPECT_EQ(TextAt({row, 54}, 3), row == 4 ? "0+0" : "  0");
  for (int row = 2; row <= 17; ++row) {
    EXPECT_EQ(TextAt({row, 3}, 2), "  ") << row;
    EXPECT_EQ(TextAt({row, 62}, 2), "  ") << row;
  }
}

TEST_F(SheetPrinter, TheFormsInsistOnCompleteDataAndSaveNone) {
  Load(MakeContacts({u"LU1AA"}));
  const auto before = disk.Everything();
  Press(Key::kF1);
  // The first callsign is not accepted, so the question is still open when "lw2x" is typed, which
  // then appears in capitals.
  Type(u"1lu1abcdefg\rlw2x\r8150\r");
  EXPECT_EQ(TextAt({22, 5}, 11), "   LW2X    ");
  EXPECT_FALSE(Shows("150"));
  Type(u"c1" + Repeat(u'x', 40) + u"\r");
  EXPECT_EQ(ColourAt({7, 9}), kBrightWhite);
  Type(u"\rClub\r5hoy\r");
  // Empties the list of tones, so that Buzzed below answers for key 9 alone.
  TakeTones();
  Type(u"9");
  EXPECT_TRUE(Buzzed());
  EXPECT_EQ(ColourAt({12, 9}), kBrightWhite);
  Type(u"0\033");
  EXPECT_TRUE(Shows("IMPRIME CONCURSOS"));
  // The comparison covers the whole disk, so neither the new callsign nor the club and date may
  // have been written anywhere.
  EXPECT_EQ(disk.Everything(), before);
}

TEST_F(SheetPrinter, ALogCutShortPrintsEveryContactThatItHoldsAByteOf) {
  ReachDataForm(ShortLog(5, 27));
  // The fifth contact has lost its reports, but its time, callsign and both numbers are still
  // printed, with the marks left blank.
  Type(u"92\r");
  EXPECT_EQ(printer.paper,
            kPageTop +
                Lines({"         20:10   LU1AAA             599  001   599  101     *#X",
                       "         20:10   LU2BAA             599  002   599  102     X  ",
                       "         20:10   LU3CAA             599  003   599  103     X  ",
                       "         20:10   LU4DAA             599  004   599  104     *X ",
                       "         22:15   LU3FFQ                  005        105        "}) +
                LastEnd("hoja ____"));
}

TEST_F(SheetPrinter, ALogThatCannotBeReadWholeIsNotOffered) {
  // One contact more than the 250 that a log may hold.
  Load(MakeContacts(ManyCallsigns(251)));
  EXPECT_TRUE(Shows("no se puede IMPRIMIR"));
  Type(u"\rC");
  // Set only after C has brought up the list, so the first operation to fail is one made for the
  // chosen log.
  disk.FailAfter(0, MemoryDisk::Failing::kOnce, FaultCode::kDiskError);
  Type(u"\r");
  EXPECT_TRUE(Shows("Se ha producido un ERROR ??"));
  Type(u" ");
  EXPECT_TRUE(Shows("IMPRIME CONCURSOS"));
}

}  // namespace
}  // namespace krt
