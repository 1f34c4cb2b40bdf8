// The five zones as the zones dialog edits them: a flag and a first and last position each.
#pragma once

#include <array>
#include <cstdint>

#include "competition/ControlesClasificacion.h"
#include "league/Liga.h"

namespace tornelo {

enum class ZonaEditable { CopaEuropa, UEFA, Promocion, Descenso, Ascenso };
constexpr int kZonasEditables = 5;

struct LimitesZona {
  bool activa = false;
  int desde = 1;
  int hasta = 1;
  bool operator==(const LimitesZona&) const = default;
};

using ZonasEditadas = std::array<LimitesZona, kZonasEditables>;

ZonasEditadas LeerZonas(const Liga& liga);
void GuardarZonas(const ZonasEditadas& zonas, Liga& liga);

// A click on the first position: left adds one while it stays at most the last, right takes
// one off down to 1.
LimitesZona ClicDesde(LimitesZona z, BotonRaton boton);
// A click on the last position: left adds one up to the number of teams, right takes one off
// down to the first.
LimitesZona ClicHasta(LimitesZona z, BotonRaton boton, int numEquipos);

}  // namespace tornelo
