// Real seasons in and out: the open football.json layout and the spreadsheet CSV
// (Date,HomeTeam,AwayTeam,FTHG,FTAG and an optional round column).
//
// Importing makes a new league (new-league settings) whose fixture grid holds the season's
// pairings, dates and results. Teams are numbered in the order they are first met in the file
// (home team before away team). Rounds come from the round field; without one they are formed
// in date order, each match in the first round where neither of its teams plays yet.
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
  std::optional<EstadoLiga> estado;  // the new league (not open, no file) when it could be made
  std::string error;                 // otherwise why not, naming the file and line or match
  std::vector<std::string> avisos;   // names cut to fit, naming the file and line or match
};

// The season in `datos` as a new league with `puntosVictoria` (2 or 3) points for a win.
// `fichero` names the input in the messages (UTF-8).
ResultadoImportacion ImportarTemporada(std::string_view datos, std::string_view fichero,
                                       std::optional<FormatoTemporada> formato,
                                       uint8_t puntosVictoria = 3);

// Reads the file at `ruta` (at most kMaxBytesTemporada) and imports it.
constexpr std::size_t kMaxBytesTemporada = 16 * 1024 * 1024;
ResultadoImportacion ImportarFicheroTemporada(const std::string& ruta,
                                              std::optional<FormatoTemporada> formato,
                                              uint8_t puntosVictoria = 3);

// The league's rounds in the same layouts (UTF-8): every match with its round, date (when it
// has one), teams and, when played, its score. `nombre` is the season's name in the JSON.
std::string ExportarTemporada(const EstadoLiga& estado, FormatoTemporada formato,
                              std::string_view nombre);

}  // namespace tornelo
