// The texts of the standings grid: 38 columns (position, team, points, then the overall, home
// and away blocks of twelve values each), one row per ranking position.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "competition/Clasificacion.h"

namespace tornelo {

constexpr int kColumnasClasificacion = 38;

// Header row; column 0 (the position) has none.
const std::array<std::string_view, kColumnasClasificacion>& CabecerasClasificacion();

struct FilaRejillaClasificacion {
  int equipo = 0;
  // Cell texts, Windows-1252 (the team's short name is the only non-numeric one).
  std::array<std::string, kColumnasClasificacion> textos;
  // The points cell is bold except for a sanctioned team with more than 99 points, whose
  // number with its "*" would not fit.
  bool puntosEnNegrita = true;
};

// The row of ranking position `posicion` (1-based) from the current standings.
FilaRejillaClasificacion FilaRejilla(int posicion, const EstadoLiga& liga,
                                     const EstadoClasificacion& estado);

// Every row, positions 1 to NumEquipos.
std::vector<FilaRejillaClasificacion> RejillaClasificacion(const EstadoLiga& liga,
                                                           const EstadoClasificacion& estado);

// Position (1-based) of `equipo` in the previous ranking.
int PosicionAnterior(int equipo, int numEquipos, const EstadoClasificacion& estado);

}  // namespace tornelo
