// A league's rounds written as a season: football.json or the results CSV, UTF-8.
#include <nlohmann/json.hpp>

#include "formats/Csv.h"
#include "formats/Temporada.h"
#include "league/Fecha.h"
#include "league/Texto.h"

namespace tornelo {
namespace {

// A date the layouts can carry: a day of the program's calendar.
bool FechaExportable(double fecha) {
  return DiaDeFecha(fecha).has_value();
}

std::string FechaCsv(double fecha) {
  // The ISO text is cut by position: 2024-03-09 becomes 09/03/2024.
  const std::string iso = FechaIso(fecha);  // yyyy-mm-dd
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

std::string NombreUtf8(const EstadoLiga& e, int equipo) {
  return Utf8DesdeCp1252(e.liga.Nombres[equipo].Texto());
}

// The name of the match's referee (a locked match keeps its referee), or empty.
std::string ArbitroUtf8(const Liga& liga, const Partido& p) {
  // Codes from 999 up carry the lock added as kBloqueo, which is taken off before the search. A
  // result below zero means no referee.
  const int codigo = p.Arbitro >= 999 ? p.Arbitro - kBloqueo : p.Arbitro;
  if (codigo < 0) return {};
  for (int i = 0; i < liga.Arbitros.Entradas(); ++i)
    if (liga.Arbitros[i].Codigo() == codigo)
      return Utf8DesdeCp1252(liga.Arbitros[i].NombreVisible());
  // A code that is not in the list is treated like no referee.
  return {};
}

template <class Funcion>
void CadaPartido(const EstadoLiga& e, Funcion f) {
  // Goes round by round and leaves out the slots past NumEquipos / 2: with 20 teams, slots 0 to 9.
  // `f` gets the round counted from 0, hence the + 1 where it is written.
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < e.NumEquipos / 2; ++s) f(r, e.liga.Partidos[r][s]);
}

}  // namespace

std::string ExportarTemporada(const EstadoLiga& e, FormatoTemporada formato,
                              std::string_view nombre) {
  if (formato == FormatoTemporada::Json) {
    // The ordered type keeps the keys in the order they are set here.
    nlohmann::ordered_json doc;
    doc["name"] = std::string(nombre);
    doc["matches"] = nlohmann::ordered_json::array();
    CadaPartido(e, [&](int r, const Partido& p) {
      nlohmann::ordered_json m;
      m["round"] = "Matchday " + std::to_string(r + 1);
      if (FechaExportable(p.Fecha)) m["date"] = FechaIso(p.Fecha);
      m["team1"] = NombreUtf8(e, p.Equipos[0]);
      m["team2"] = NombreUtf8(e, p.Equipos[1]);
      // An unplayed match keeps an empty score object without "ft", which tells it from a 0-0.
      m["score"] = nlohmann::ordered_json::object();
      if (EsCierto(p.Jugado)) m["score"]["ft"] = {p.Goles[0], p.Goles[1]};
      if (const std::string arbitro = ArbitroUtf8(e.liga, p); !arbitro.empty())
        m["referee"] = arbitro;
      if (p.Asistencia > 0) m["attendance"] = p.Asistencia;
      doc["matches"].push_back(std::move(m));
    });
    // dump throws on text that is not valid UTF-8, so `nombre` must already be UTF-8; it is not
    // converted here.
    return doc.dump(2) + "\n";
  }
  // The header comes before the rows, so a first pass finds out whether some match has a referee
  // or an attendance.
  bool conArbitro = false, conAsistencia = false;
  CadaPartido(e, [&](int, const Partido& p) {
    conArbitro = conArbitro || !ArbitroUtf8(e.liga, p).empty();
    conAsistencia = conAsistencia || p.Asistencia > 0;
  });
  std::string csv = "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round";
  csv += std::string(conArbitro ? ",Referee" : "") + (conAsistencia ? ",Attendance" : "") + "\n";
  CadaPartido(e, [&](int r, const Partido& p) {
    const bool jugado = EsCierto(p.Jugado);
    // Absent values leave their column empty so that the rest stay in place: an undated, unplayed
    // match of A and B in round 3 gives ",A,B,,,3".
    csv += (FechaExportable(p.Fecha) ? FechaCsv(p.Fecha) : std::string()) + "," +
           CampoCsv(NombreUtf8(e, p.Equipos[0])) + "," + CampoCsv(NombreUtf8(e, p.Equipos[1])) +
           "," + (jugado ? std::to_string(p.Goles[0]) : "") + "," +
           (jugado ? std::to_string(p.Goles[1]) : "") + "," + std::to_string(r + 1);
    // Follows the same flags as the header, so a row has as many fields as the header even when
    // its own match lacks the value.
    if (conArbitro) csv += "," + CampoCsv(ArbitroUtf8(e.liga, p));
    if (conAsistencia) csv += "," + (p.Asistencia > 0 ? std::to_string(p.Asistencia) : "");
    csv += "\n";
  });
  return csv;
}

}  // namespace tornelo
