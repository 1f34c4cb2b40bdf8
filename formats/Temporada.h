// Real seasons in and out: the open football.json layout and the results CSV, as the results
// sites and spreadsheets write it (Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,Referee,…; the newer
// Country,League,Season,Date,Home,Away,HG,AG; or Spanish headers), UTF-8 or Windows-1252.
//
// Importing makes a new league (new-league settings) whose fixture grid holds the season's
// pairings, dates, results, referees and attendances. Teams are numbered in the order they are
// first met in the file (home team before away team). Rounds come from the round field; without
// one they are formed from the dates (formats/JornadasPorFecha.h says the rule).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

enum class FormatoTemporada { Json, Csv };

// The layout of `datos`: JSON when its first visible character opens an object or an array.
FormatoTemporada AdivinarFormato(std::string_view datos);

struct ResultadoImportacion {
  // The new league (not open, no file) when it could be made: short names made of whole words,
  // the points asked for, head-to-head as the competition uses it when it is known.
  std::optional<EstadoLiga> estado;
  std::string error;                // otherwise why not, naming the file and line or match
  std::vector<std::string> avisos;  // names cut to fit, naming the file and line or match
  std::string nombre;               // the league's name: the season's own, or the file's (UTF-8)
  std::string desempate;            // which tie-break the competition uses, said plainly
  std::string recibido;             // what came in ("20 equipos, 38 jornadas, 380 partidos…")
  std::vector<std::string> fuera;   // what the file holds and the league cannot
};

// The season in `datos` as a new league with `puntosVictoria` (2 or 3) points for a win.
// `fichero` names the input in the messages (UTF-8). `temporada` picks one season of a file
// that holds several.
ResultadoImportacion ImportarTemporada(std::string_view datos, std::string_view fichero,
                                       std::optional<FormatoTemporada> formato,
                                       uint8_t puntosVictoria = 3,
                                       const std::string& temporada = {});

// Reads the file at `ruta` (at most kMaxBytesTemporada) and imports it.
constexpr std::size_t kMaxBytesTemporada = 16 * 1024 * 1024;
ResultadoImportacion ImportarFicheroTemporada(const std::string& ruta,
                                              std::optional<FormatoTemporada> formato,
                                              uint8_t puntosVictoria = 3,
                                              const std::string& temporada = {});
// The bytes of the file at `ruta`, or the message why not.
bool LeerFicheroTemporada(const std::string& ruta, std::string& datos, std::string& error);

// The seasons a file of the newer layout holds (empty when it has no season column).
std::vector<std::string> TemporadasDelFichero(std::string_view datos);

// What the user chose before the league opens.
struct EleccionImportacion {
  std::vector<std::string> nombresCortos;  // UTF-8, one per team (empty: keep the proposal)
  uint8_t puntosVictoria = 3;
  bool particulares = false;
};
// Applies the choice to the imported league; the refusal ("el nombre corto … pasa de 18
// caracteres") or empty.
std::string AplicarEleccion(EstadoLiga& estado, const EleccionImportacion& eleccion);

// The league's name as a file name: the characters a file name cannot hold become "-".
std::string NombreDeFichero(std::string_view nombreUtf8);

// What an import brought in and left out, for the message after it.
std::string ResumenImportacion(const ResultadoImportacion& r);

// The league's rounds in the same layouts (UTF-8): every match with its round, date (when it
// has one), teams and, when played, its score; its referee and attendance when it has them.
// `nombre` is the season's name in the JSON.
std::string ExportarTemporada(const EstadoLiga& estado, FormatoTemporada formato,
                              std::string_view nombre);

// A weekly update: the results of the league's matches not played yet, with their dates,
// referees and attendances, filled from a season file; match sheets, squads and settings are
// kept. A played match whose score differs is reported and left alone unless `forzar`.
struct ResultadoActualizacion {
  std::string error;   // the whole update refused (nothing changed): why
  int rellenados = 0;  // unplayed matches that got their result
  int cambiados = 0;   // played matches whose score was replaced (`forzar`)
  int fechas = 0;      // unplayed matches whose date, referee or attendance changed
  int iguales = 0;     // matches the file has as the league does, or still unplayed
  std::vector<std::string>
      distintos;  // played matches whose score differs ("A - B: 1-0 en la liga, 2-0 en el fichero")
  std::vector<std::string> avisos;  // locked matches, referees that did not fit
  bool HayCambios() const { return rellenados + cambiados + fechas > 0; }
};
ResultadoActualizacion ActualizarTemporada(EstadoLiga& estado, std::string_view datos,
                                           std::string_view fichero,
                                           std::optional<FormatoTemporada> formato, bool forzar,
                                           const std::string& temporada = {});
// The summary: how many matches were filled, changed, skipped, and the differences.
std::string ResumenActualizacion(const ResultadoActualizacion& r);

}  // namespace tornelo
