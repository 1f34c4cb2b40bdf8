// The league file: version 9 written, versions 4 to 9 read, and the version-less format of
// 32 635 bytes read and written.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

struct LigaLeida {
  Liga liga;
  uint8_t VersionFichero = kVersionActual;  // 9 after a conversion; otherwise the byte as read
  uint8_t NumEquipos = 0;
};

// Reads a versioned league file. Versions 4 to 8 are converted to the current model; any other
// version byte is read as version 9. A damaged file (truncated, a list descriptor that does not
// fit the league, a count beyond the limits, a team number outside the league) gives nothing.
std::optional<LigaLeida> LeerFicheroLiga(std::span<const uint8_t> datos);

// The current file (version 9 layout) of a league with `numEquipos` teams, headed by `version`.
std::vector<uint8_t> EscribirFicheroLiga(const Liga& liga, uint8_t numEquipos,
                                         uint8_t version = kVersionActual);

// True when every real match of the grid names two teams of the league.
bool EquiposDePartidosValidos(const Liga& liga, int numEquipos);

// Version-less format.
constexpr std::size_t kTamanoVersion3x = 32635;
constexpr std::size_t kTamanoVersion3xCorto = 5635;

// Reads a version-less file of exactly 32 635 or 5 635 bytes.
std::optional<LigaLeida> LeerVersion3x(std::span<const uint8_t> datos);

// The 32 635-byte version-less block of the open league. It carries the round shown, the
// points per win in use and the head-to-head option.
std::vector<uint8_t> EscribirVersion3x(const EstadoLiga& estado);

}  // namespace tornelo
