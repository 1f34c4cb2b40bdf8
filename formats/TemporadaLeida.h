// What the season readers hand over: the matches of a season file as they were read, before
// they become a league (import) or fill one (update). Shared by the readers of each layout, the
// forming of rounds and the import and update; not for the rest of the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Temporada.h"

namespace tornelo {

// A refusal while reading: where ("línea 12", "partido 3", or empty for the whole file) and why.
struct Rechazo : std::runtime_error {
  std::string donde;
  Rechazo(std::string d, const std::string& texto)
      : std::runtime_error(texto), donde(std::move(d)) {}
};

struct PartidoLeido {
  std::string local, visitante;  // UTF-8, trimmed
  bool conJornada = false;
  std::string jornada;
  double fecha = 0;  // 0: no date
  bool jugado = false;
  std::array<uint8_t, 2> goles{};
  std::string arbitro;     // UTF-8, trimmed; empty when the file has none
  int32_t asistencia = 0;  // 0 when the file has none
  std::string donde;       // "línea 12" or "partido 3 (A - B)"
};

struct TemporadaLeida {
  std::vector<PartidoLeido> partidos;
  std::string nombre;  // the season's own name when the file gives one (UTF-8)
  std::string pais;    // the competition's country when the file says it ("es", "en", …)
  // What the file holds and the league cannot (half-time goals, shots…), once each, in the
  // order first met.
  std::vector<std::string> fuera;
};

// Readers of each layout (UTF-8 text, without its byte-order mark). `temporada` picks one season
// of a file that holds several (CSV of the newer layout).
TemporadaLeida LeerTemporadaJson(std::string_view datos);
TemporadaLeida LeerTemporadaCsv(std::string_view datos, const std::string& temporada);
// Either, by `formato` or by the bytes (a byte-order mark is skipped).
TemporadaLeida LeerTemporada(std::string_view datos, std::optional<FormatoTemporada> formato,
                             const std::string& temporada);

// ---- Helpers shared by the readers ----

std::string Comillas(std::string_view t);
// Blanks, tabs and line ends at both ends removed.
std::string Limpiar(std::string_view t);
// "2025-08-15", "15/08/2025", "15/08/25" or "15.08.2025" as days since 30/12/1899 (years 00 to
// 29 are 2000 to 2029, the others 19xx).
std::optional<double> LeerFechaTemporada(std::string_view t);
double FechaDe(const std::string& texto, const std::string& donde);
uint8_t GolDe(std::string_view texto, const std::string& donde);
std::string EquipoDe(std::string_view nombre, const std::string& donde, const char* cual);
// An attendance: digits, with or without thousands separators ("45.000", "45,000").
int32_t AsistenciaDe(std::string_view texto, const std::string& donde);
// Adds `que` to the things left out unless it is there already.
void DejarFuera(TemporadaLeida& t, const std::string& que);
// The country of a competition from a season name, a file name or a division code ("Spain
// Primera División", "2014-15-es.1", "SP1"); empty when unknown.
std::string PaisDe(std::string_view texto);

}  // namespace tornelo
