/*
 * Turns a contest, the station and the operator's data into printer bytes. Each page function
 * fills a Paper of its own and returns the bytes for the caller to send; contact pages and the
 * summary's top half begin with the same header. The top half ends without a form feed and the
 * bottom half has no header, because both go on one sheet and must be sent in that order.
 */
#include "sheets/sheet_pages.h"

#include <algorithm>

#include "text/number_text.h"
#include "text/paper.h"

namespace krt {
namespace {

using namespace printer_code;

// Both the page count and the range of contacts on a page rest on this, so they change together.
constexpr int kContactsPerPage = 50;
constexpr int kLongestPrintedContact = 15;
constexpr int kMargin = 10;
constexpr int kInnerMargin = 14;
constexpr int kSignatureColumn = 50;
constexpr int kPageNumberColumn = 70;
constexpr int kPastLastColumn = 80;

void SheetHeader(Paper& paper, const Sheet& sheet) {
  paper.Code(kPageSetUp).EndLines(2);
  paper.At(kMargin).Write(u"Kalumar ").At(kPastLastColumn).EndLines();
  paper.At(kMargin).Write(u"CAMPEONATO ARGENTINO").At(kPastLastColumn).EndLines();
  paper.At(kMargin).Write(u"Radio Club: " + sheet.data.club).At(kPastLastColumn).EndLines();
  paper.At(kMargin).Write(u"Fecha     : " + sheet.data.contest_date);
  paper.At(55).Write(sheet.station.version_text).At(kPastLastColumn).EndLines();
  // In double width the nine characters of the callsign take eighteen columns. The codes go off
  // again before the operator's name, or it would come out wide and heavy too.
  paper.At(kMargin).Write(u"Estación  : ").Code(kDoubleWidthOn).Code(kDoubleStrikeOn);
  paper.Write(Call9(sheet.station)).Code(kDoubleStrikeOff).Code(kDoubleWidthOff);
  paper.Write(u" de " + sheet.station.operator_name).At(75).EndLines();
}

void ContactLine(Paper& paper, const QsoRecord& contact) {
  paper.At(10).Write(contact.qso_time);
  // Fifteen characters fill columns 18 to 32 and the cut mark takes 33, still clear of the report
  // at 37. A callsign of exactly 15 is printed whole, without the mark.
  paper.At(18).Write(Left(contact.qso_callsign, kLongestPrintedContact));
  if (Length(contact.qso_callsign) > kLongestPrintedContact) paper.Write(u"»");
  paper.At(37).Write(contact.rst_sent).At(41).Write(contact.sent_number);
  paper.At(48).Write(contact.rst_received).At(52).Write(contact.received_number);
  paper.Line(61, contact.marks);
}

Text PageLabel(int page, bool numbered) {
  return u"hoja " + (numbered ? RightAligned(page, 2) : u"____");
}

void Declaration(Paper& paper, const Sheet& sheet) {
  const ContestData& data = sheet.data;
  paper.Line(kMargin, u"Por el presente documento adjunto listado de contactos realizados");
  paper.Line(kMargin, u"en fecha " + data.contest_date + u" correspondiente al Concurso Nacional");
  paper.Line(kMargin, u"de la K.L.M.R. puntuable para el campeonato monobanda de 80 mts. ");
  paper.Line(kMargin, u"y organizado por el Radio Club " + data.club + u".");
  paper.Line(kMargin,
             u"Declaro haber operado la estación " + Call9(sheet.station) + u" respetando la");
  paper.Line(kMargin, u"reglamentación vigente en mi País, asi como las Reglas impuestas");
  paper.Line(kMargin, u"por el Reglamento de Concursos de la K.L.M.R. ");
}

void WorkingConditions(Paper& paper, const Sheet& sheet) {
  const StationData& station = sheet.station;
  paper.Line(kMargin, u"CONDICIONES DE TRABAJO");
  paper.Line(kMargin, u"Señal Distintiva: " + Call9(station));
  paper.Line(kMargin, Concat(u"Categoría: ", station.category_names[station.category]));
  paper.Line(kMargin, u"Banda: " + sheet.data.band);
  paper.Line(kMargin, u"Modo: " + sheet.data.mode_text);
  paper.Line(kMargin, u"EQUIPOS");
  paper.Line(kMargin, u"Antena: " + sheet.data.antenna);
  paper.Line(kMargin, u"Transceptor y Watts: " + sheet.data.transceiver);
  paper.Line(kMargin, u"Amp.Lineal y Watts : " + sheet.data.amplifier);
}

void PointsAchieved(Paper& paper, const Totals& totals) {
  // Returns the paper so that the caller can end the line. The labels are all 43 characters long,
  // so the seven-place numbers line up in columns 57 to 63.
  const auto write = [&paper](TextView label, std::int64_t value) -> Paper& {
    return paper.At(kInnerMargin).Write(label).Write(RightAligned(value, 7));
  };
  paper.Line(kMargin, u"PUNTOS LOGRADOS");
  write(u"Puntos por Contactos.......................", totals.points).EndLines();
  write(u"Mult. por País del DXCC................(#).", totals.dxcc_mults).EndLines();
  write(u"Mult. por División Politica Argentina..(*).", totals.province_mults).EndLines();
  write(u"Mult. por Prefijos.....................(X).", totals.prefix_mults).EndLines();
  write(u"Total de Puntos............................", TotalPoints(totals))
      .At(kPastLastColumn)
      .EndLines();
}

}  // namespace

int ContactPageCount(const LoadedContest& contest) {
  // Up to 49 contacts give one page, 50 give two and 120 give three. The result is at least 1, so
  // a contest without contacts still gets a page.
  return contest.qso_count() / kContactsPerPage + 1;
}

Bytes ContactPage(const Sheet& sheet, int page, bool numbered) {
  Paper paper;
  SheetHeader(paper, sheet);
  paper.EndLines().Line(8, u"  Hora    Señal Distintiva   RST-N°Env. RST-N°Rec. Mult./Dup.");
  // Page 3 of 120 contacts takes indexes 100 to 119. With 50 contacts, page 2 starts at its own
  // end and the loop does nothing.
  const int end = std::min(page * kContactsPerPage, sheet.contest.qso_count());
  for (int i = (page - 1) * kContactsPerPage; i < end; ++i)
    ContactLine(paper, sheet.contest.contacts[i]);

  paper.EndLines()
      .Line(1, u"* Nueva Provincia Argentina    #  País del DXCC     X Nuevo Prefijo ")
      .EndLines();
  // Pages before the last have their label further left, which makes room for the note that the
  // list goes on; unnumbered pages leave that note out.
  if (page < ContactPageCount(sheet.contest)) {
    paper.Line(53, PageLabel(page, numbered) + (numbered ? u"     continúa.." : u""));
  } else {
    paper.Line(kPageNumberColumn, PageLabel(page, numbered)).EndLines(3);
  }
  return paper.Code(kFormFeed).bytes();
}

Bytes SummaryPageTop(const Sheet& sheet) {
  Paper paper;
  SheetHeader(paper.EndLines(3), sheet);
  Declaration(paper.EndLines(3), sheet);
  WorkingConditions(paper.EndLines(), sheet);
  PointsAchieved(paper.EndLines(), sheet.contest.score.totals);
  // No form feed here: it would throw out the sheet before the remarks are on it.
  return paper.EndLines(2).bytes();
}

Bytes SummaryPageBottom(const Sheet& sheet, const Observations& observations, int page,
                        bool numbered) {
  const StationData& station = sheet.station;
  Paper paper;
  paper.EndLines().At(kInnerMargin).Write(u"Observaciones:").Code(kScriptTypeface).EndLines();
  for (const Text& line : observations) paper.Line(kInnerMargin, line);
  // The typeface holds until it is changed, so without this the signature block would be in script
  // too.
  paper.Code(kRomanTypeface);
  // These lines are extra, and nothing below makes up for them, so a check log's signature stands
  // lower on the page.
  if (station.category == kCheckLogCategory) {
    paper.EndLines().Line(20, u"DEJO CONSTANCIA, QUE LA PRESENTE  PLANILLA DEBE");
    paper.Line(20, u"CONSIDERARSE EN LA MODALIDAD DE CHECK LOG.-----");
  }
  paper.EndLines(9);
  for (const Text& line :
       {Repeat(u'_', 25), station.callsign, station.operator_name, station.address,
        station.postcode_town, station.province, station.country}) {
    paper.Line(kSignatureColumn, line);
  }
  paper.Line(kPageNumberColumn, PageLabel(page, numbered));
  return paper.Code(kFormFeed).EndLines().bytes();
}

}  // namespace krt
