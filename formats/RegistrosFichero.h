// Single records in their league file layout (version 9), for the files that carry one team or
// one player on their own. The layout itself lives with the league file reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Appends the record as a version 9 league file holds it, lists and spare elements included.
void AnadirEquipo(std::vector<uint8_t>& salida, const Equipo& equipo);
void AnadirJugador(std::vector<uint8_t>& salida, const Jugador& jugador);

// Reads one record from the front of `datos` into the second argument and gives the number of
// bytes it took. A truncated or damaged record gives nothing and leaves the argument as it was.
std::optional<std::size_t> LeerEquipo(std::span<const uint8_t> datos, Equipo& equipo);
std::optional<std::size_t> LeerJugador(std::span<const uint8_t> datos, Jugador& jugador);

}  // namespace tornelo
