// The fixtures as iCalendar text: escaping and folding as RFC 5545 has them, one event per
// match with a UID that survives a new publication, and what the events say about dates,
// results and postponed matches.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "../comun/LigaDePrueba.h"
#include "people/LigaDemo.h"
#include "site/CalendarioIcs.h"

namespace tornelo {
namespace {

using namespace std::chrono;
using prueba::EstadoDe;

// A fixed clock makes DTSTAMP predictable: this instant must come out as 20260314T090507Z. Month,
// hour, minute and second have one digit each, so a missing zero in the padding would show.
const sys_seconds kAhora = sys_days{year{2026} / 3 / 14} + hours{9} + minutes{5} + seconds{7};

// The parameters stay in the key, so an all-day start is found under "DTSTART;VALUE=DATE" and a
// timed one under "DTSTART". A property repeated within one event keeps its last value.
struct Evento {
  std::map<std::string, std::string> campos;  // property (with its parameters) -> value
};

// Unfolds the lines and splits the events; fails the test on a bare LF or a long line.
std::vector<Evento> Eventos(const std::string& ics) {
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < ics.size()) {
    const std::size_t fin = ics.find("\r\n", inicio);
    EXPECT_NE(fin, std::string::npos) << "the text ends without CRLF";
    // EXPECT_NE records the failure but does not stop, so the loop has to end here: npos + 2 wraps
    // round to 1 and the scan would begin again near the front, without end.
    if (fin == std::string::npos) break;
    const std::string linea = ics.substr(inicio, fin - inicio);
    EXPECT_LE(linea.size(), 75u) << linea;
    EXPECT_EQ(linea.find('\n'), std::string::npos) << linea;
    // A leading space marks a folded line. That one space belongs to the fold and is dropped; the
    // rest joins the line before it.
    if (!linea.empty() && linea[0] == ' ')
      lineas.back() += linea.substr(1);
    else
      lineas.push_back(linea);
    inicio = fin + 2;
  }
  std::vector<Evento> eventos;
  for (const std::string& l : lineas) {
    // Properties ahead of the first event belong to the calendar and are skipped, as there is no
    // event to put them in. The split is at the first colon, so a value may hold more of them. The
    // closing END:VCALENDAR lands in the last event under END, which no test reads.
    if (l == "BEGIN:VEVENT") eventos.emplace_back();
    const std::size_t dos = l.find(':');
    if (!eventos.empty() && dos != std::string::npos)
      eventos.back().campos[l.substr(0, dos)] = l.substr(dos + 1);
  }
  return eventos;
}

TEST(CalendarioIcs, ElTextoEscapaBarraPuntoYComaComaYSaltosYQuitaControles) {
  // CRLF has to become one escaped line break, not two, and a tab survives although other control
  // characters go. The last input is joined from two literals because the hex escape \x7f would
  // otherwise take the following b as another digit.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Real Valle", "Real Valle"},
      {"a\\b", "a\\\\b"},
      {"Uno; Dos, Tres", "Uno\\; Dos\\, Tres"},
      {"línea\nsiguiente\r\notra\rfin", "línea\\nsiguiente\\notra\\nfin"},
      {std::string("a\x01\x7f") + "b\tc", "ab\tc"},
  };
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(TextoIcs(entrada), salida) << entrada;
}

TEST(CalendarioIcs, LasLineasLargasSePleganA75OctetosSinPartirUnCaracter) {
  // The second value has 48 one-octet characters and then 60 of two octets, which therefore start
  // at even offsets. A cut after 75 octets would split the one at 74 and 75, so the first line has
  // to stop at 74.
  for (const std::string& valor :
       {std::string(200, 'x'), std::string("SUMMARY:") + std::string(40, 'a') + [] {
          std::string s;
          for (int i = 0; i < 60; ++i) s += "ñ";  // two octets each, cut points at odd offsets
          return s;
        }()}) {
    const std::string plegada = LineaIcs(valor);
    // ASSERT rather than EXPECT, because size() - 2 on a shorter string would wrap and substr
    // would throw.
    ASSERT_GE(plegada.size(), 2u);
    EXPECT_EQ(plegada.substr(plegada.size() - 2), "\r\n");
    std::string junta;
    std::istringstream lineas(plegada);
    std::string linea;
    bool primera = true;
    // getline takes away the LF, so each piece must still end in the CR that is removed below
    // before its length is measured: the 75 octets leave out the line ending but count the fold's
    // space.
    while (std::getline(lineas, linea)) {
      ASSERT_FALSE(linea.empty());
      ASSERT_EQ(linea.back(), '\r');
      linea.pop_back();
      EXPECT_LE(linea.size(), 75u);
      if (!primera) {
        ASSERT_EQ(linea[0], ' ');
        linea.erase(0, 1);
        // A continuation never starts inside a UTF-8 character.
        EXPECT_NE(static_cast<unsigned char>(linea[0]) & 0xC0, 0x80);
      }
      primera = false;
      junta += linea;
    }
    EXPECT_EQ(junta, valor);
  }
  // Exactly 75 octets still fit on one line; folding begins at 76.
  EXPECT_EQ(LineaIcs(std::string(75, 'y')), std::string(75, 'y') + "\r\n");
}

// A 4-team league named with the characters TEXT escapes; round 1 played with dates, round 2
// half played, round 1's second match left unplayed (postponed) and no dates after round 2.
EstadoLiga LigaCalendario() {
  EstadoLiga e = EstadoDe({"Uno; Club", "Dos, SAD", "Tres\\Cuatro", "Cinco"});
  // League dates count days, with the time of day as a fraction. Adding 1 gives Sunday the 7th,
  // and 7 + 19.5 / 24 gives 13 September at 19:30.
  const double sabado = FechaLiga(2025, 9, 6);
  prueba::JugarHueco(e.liga, 0, 0, 2, 1).Fecha = sabado;
  e.liga.Partidos[0][1].Fecha = sabado + 1;
  prueba::JugarHueco(e.liga, 1, 0, 0, 0).Fecha = sabado + 7 + 19.5 / 24;  // 19:30
  return e;
}

TEST(CalendarioIcs, UnEventoPorPartidoConSusCamposYFechas) {
  const EstadoLiga e = LigaCalendario();
  const std::string ics = CalendarioIcs(e, {"Liga Norte", -1, kAhora});
  EXPECT_EQ(ics.substr(0, 17), "BEGIN:VCALENDAR\r\n");
  EXPECT_NE(ics.find("\r\nVERSION:2.0\r\n"), std::string::npos);
  EXPECT_NE(ics.find("\r\nPRODID:"), std::string::npos);
  const auto eventos = Eventos(ics);
  ASSERT_EQ(eventos.size(), 12u);  // 6 rounds of 2 matches
  for (const Evento& ev : eventos) {
    for (const char* campo : {"UID", "DTSTAMP", "SUMMARY", "STATUS"})
      EXPECT_TRUE(ev.campos.count(campo)) << campo;
    EXPECT_TRUE(ev.campos.count("DTSTART") || ev.campos.count("DTSTART;VALUE=DATE"));
    EXPECT_EQ(ev.campos.at("DTSTAMP"), "20260314T090507Z");
  }
  // Events come in round and slot order, two to a round, so index 2 * round + slot (both from 0)
  // finds a match: 3 is round 2's second match and 6 is round 4's first. A date without a time
  // makes an all-day event, whose DTEND is the day after because the end is exclusive.
  const auto& jugado = eventos[0].campos;
  EXPECT_EQ(jugado.at("DTSTART;VALUE=DATE"), "20250906");
  EXPECT_EQ(jugado.at("DTEND;VALUE=DATE"), "20250907");
  EXPECT_EQ(jugado.at("STATUS"), "CONFIRMED");
  const auto& aplazado = eventos[1].campos;
  EXPECT_EQ(aplazado.at("DTSTART;VALUE=DATE"), "20250907");
  EXPECT_EQ(aplazado.at("STATUS"), "TENTATIVE");
  EXPECT_NE(aplazado.at("SUMMARY").find("(aplazado)"), std::string::npos);
  EXPECT_EQ(eventos[2].campos.at("DTSTART"), "20250913T193000");  // a time of day is kept
  EXPECT_EQ(eventos[2].campos.at("DTEND"), "20250913T213000");
  // Round 2's unplayed match takes its round's date; round 4's is a week a round later.
  EXPECT_EQ(eventos[3].campos.at("DTSTART;VALUE=DATE"), "20250913");
  EXPECT_EQ(eventos[3].campos.at("STATUS"), "TENTATIVE");
  // The last dated round is round 2, on 13 September; two rounds later at a week each gives the
  // 27th, which the description has to declare as an estimate.
  EXPECT_EQ(eventos[6].campos.at("DTSTART;VALUE=DATE"), "20250927");
  EXPECT_NE(eventos[6].campos.at("DESCRIPTION").find("fecha estimada"), std::string::npos);
}

TEST(CalendarioIcs, ElResumenLlevaElResultadoYLosNombresEscapados) {
  const EstadoLiga e = LigaCalendario();
  const auto eventos = Eventos(CalendarioIcs(e, {"Liga Norte", -1, kAhora}));
  // Eventos undoes the folding but not the escaping, so the expected names must pass through
  // TextoIcs as well.
  auto nombre = [&](int t) { return TextoIcs(e.liga.Nombres[t].Texto()); };
  const Partido& p = e.liga.Partidos[0][0];
  EXPECT_EQ(eventos[0].campos.at("SUMMARY"),
            nombre(p.Equipos[0]) + " 2 - 1 " + nombre(p.Equipos[1]));
  const Partido& q = e.liga.Partidos[2][0];
  EXPECT_EQ(eventos[4].campos.at("SUMMARY"), nombre(q.Equipos[0]) + " - " + nombre(q.Equipos[1]));
  const std::string ics = CalendarioIcs(e, {"Liga Norte", -1, kAhora});
  for (const char* escapado : {"Uno\\; Club", "Dos\\, SAD", "Tres\\\\Cuatro"})
    EXPECT_NE(ics.find(escapado), std::string::npos) << escapado;
}

TEST(CalendarioIcs, LosUidSonUnicosYNoCambianAlAnadirUnResultadoNiConOtroReloj) {
  EstadoLiga e = LigaCalendario();
  auto uids = [](const std::string& ics) {
    std::vector<std::string> v;
    for (const Evento& ev : Eventos(ics)) v.push_back(ev.campos.at("UID"));
    return v;
  };
  const auto antes = uids(CalendarioIcs(e, {"Liga Norte", -1, kAhora}));
  // A set drops duplicates, so equal sizes prove that no two matches share a UID.
  EXPECT_EQ(std::set<std::string>(antes.begin(), antes.end()).size(), antes.size());
  // Both the result and the clock change before the second export. If either entered the UID, a
  // calendar program would take the match for a new event and show it twice.
  prueba::JugarHueco(e.liga, 1, 1, 3, 3);
  EXPECT_EQ(uids(CalendarioIcs(e, {"Liga Norte", -1, kAhora + hours{48}})), antes);
  // Another league's matches are other events.
  const auto otra = uids(CalendarioIcs(e, {"Liga Sur", -1, kAhora}));
  for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_NE(otra[i], antes[i]);
}

TEST(CalendarioIcs, ElDeUnEquipoTieneSusPartidosConLosMismosUid) {
  const EstadoLiga e = LigaCalendario();
  const auto liga = Eventos(CalendarioIcs(e, {"Liga Norte", -1, kAhora}));
  // Team 3, counted from 0, is Cinco; -1 asks for the whole league. Sharing UIDs lets a reader who
  // subscribes to both calendars have the same match recognised as one event.
  const auto equipo = Eventos(CalendarioIcs(e, {"Liga Norte", 3, kAhora}));
  ASSERT_EQ(equipo.size(), 6u);  // 2 × (4 − 1)
  std::set<std::string> deLiga;
  for (const Evento& ev : liga) deLiga.insert(ev.campos.at("UID"));
  for (const Evento& ev : equipo) {
    EXPECT_TRUE(deLiga.count(ev.campos.at("UID")));
    EXPECT_NE(ev.campos.at("SUMMARY").find("Cinco"), std::string::npos);
  }
  EXPECT_NE(CalendarioIcs(e, {"Liga Norte", 3, kAhora}).find("X-WR-CALNAME:Liga Norte: Cinco"),
            std::string::npos);
}

TEST(CalendarioIcs, SinNingunaFechaEnLaLigaNoHayEventos) {
  // Estimated dates are counted from a dated round. With none in the league, its 12 matches must
  // be left out instead of getting an invented day.
  const auto eventos = Eventos(CalendarioIcs(EstadoDe(4), {"Liga", -1, kAhora}));
  EXPECT_TRUE(eventos.empty());
}

}  // namespace
}  // namespace tornelo
