// The evolution part of the views fuzzer (VistasFuzz.cpp): both charts' every series, over the
// whole season and over an interval.
#include <optional>
#include <vector>

#include "competition/Clasificacion.h"
#include "competition/Evolucion.h"

namespace tornelo {

void EvolucionesFuzz(const EstadoLiga& e, const EstadoClasificacion& c) {
  std::vector<int> equipos;
  for (int t = 0; t < e.NumEquipos; ++t) equipos.push_back(t);
  const bool jugadores = HayJugadores(e.liga, e.NumEquipos);
  for (auto intervalo : {std::optional<IntervaloJornadas>{},
                         std::optional<IntervaloJornadas>{IntervaloJornadas{2, e.NumJornadas}}}) {
    if (intervalo && intervalo->JorFin < intervalo->JorIni) continue;
    const RangoEvolucion rango = RangoDeEvolucion(intervalo, e.NumJornadas);
    const EvolucionEquipos evol = CalcularEvolucion(e, OpcionesDe(e), c, rango);
    for (int codigo : SeriesDisponibles(jugadores, false)) GraficoEquipos(e, evol, codigo, equipos);
    const EvolucionLiga liga = CalcularEvolucionLiga(e, rango);
    for (int codigo : SeriesDisponibles(jugadores, true)) GraficoLiga(e, liga, codigo);
  }
}

}  // namespace tornelo
