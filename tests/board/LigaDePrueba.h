// Small leagues for the statistics tests, made by our own fixture generator.
#pragma once

#include <string>
#include <vector>

#include "league/Calendario.h"
#include "league/Liga.h"

namespace tornelo::prueba {

inline Liga LigaDe(int n) {
  std::vector<std::string> nombres;
  for (int t = 0; t < n; ++t) nombres.push_back("Equipo " + std::string(1, char('A' + t)));
  return CrearLigaNueva(nombres);
}

// Enters a result into grid round `r` (0-based), slot `s`.
inline Partido& Jugar(Liga& liga, int r, int s, int local, int visitante) {
  Partido& p = liga.Partidos[r][s];
  p.Jugado = kVerdadero;
  p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
  return p;
}

inline void AnadirJugador(Liga& liga, int equipo, uint8_t dorsal, uint8_t nacionalidad) {
  Jugador j;
  j.Dorsal = dorsal;
  j.Nacionalidad = nacionalidad;
  liga.Equipos[equipo].Plantilla.Agregar(j);
}

}  // namespace tornelo::prueba
