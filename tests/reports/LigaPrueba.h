// A four-team league with round 5 holding one 2-1 result and one unplayed match.
#pragma once

#include "league/Calendario.h"
#include "league/Liga.h"

namespace tornelo::prueba {

inline EstadoLiga LigaCuatro() {
  EstadoLiga e;
  e.liga = CrearLigaNueva({"Atl\xe9tico Ribera", "Puerto", "Real Valle", "Sierra"});
  e.NumEquipos = 4;
  e.NumJornadas = 6;
  e.LigaAbierta = true;
  e.TituloFichero = "Liga.mpw";
  std::vector<Partido>& j5 = e.liga.Partidos[4];
  j5[0] = PartidoVacio(0, 1);
  j5[0].Jugado = kVerdadero;
  j5[0].Goles = {2, 1, 0};
  j5[1] = PartidoVacio(2, 3);
  return e;
}

}  // namespace tornelo::prueba
