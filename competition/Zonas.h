// Qualification zone marks of the standings rows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Each mark is a prime, so that a row's marks multiply into one number (`MarcasZona`).
enum class Zona : uint8_t {
  Descenso = 2,
  Promocion = 3,
  Ascenso = 5,
  UEFA = 7,
  CopaEuropa = 11,
  Recopa = 13,
  Intertoto = 17,
};

struct MarcaZona {
  Zona zona;
  // A cup-route mark on a row already marked for descent, play-off or promotion: its label
  // sits one label width further right.
  bool desplazada = false;
  bool operator==(const MarcaZona&) const = default;
};

// The marks of one standings position, in the order they are given (the last one painted
// keeps its colour), and their product (1 when none).
struct MarcasFila {
  std::vector<MarcaZona> marcas;
  int producto = 1;
};

// The marks of positions 1 to `numEquipos` of the ranking `orden` under the league's zones and
// each team's "Clasificado para"; no marks at all while "Mostrar Zonas" is off. Free UEFA places
// pass down: a team in the UEFA zone already qualified for a European cup moves the zone's end
// one place further.
std::vector<MarcasFila> MarcarZonas(const Liga& liga, std::span<const uint8_t> orden,
                                    int numEquipos);

}  // namespace tornelo
