// A small league for the standings tests: team names "equipo 1" ... and the fixture list of a
// new league, with results put in by round and team.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/Clasificacion.h"
#include "league/Calendario.h"

namespace tornelo {

struct LigaDePrueba {
  EstadoLiga liga;
  EstadoClasificacion estado;

  explicit LigaDePrueba(int n) {
    std::vector<std::string> nombres;
    for (int t = 0; t < n; ++t) nombres.push_back("equipo " + std::to_string(t + 1));
    liga.liga = CrearLigaNueva(nombres);
    liga.NumEquipos = static_cast<uint8_t>(n);
    liga.NumJornadas = static_cast<uint8_t>(JornadasDe(n));
    liga.PuntosVictoriaActual = 3;
    IniciarClasificacion(liga, estado);
  }

  // The match of round `r` (0-based) in which `equipo` plays.
  Partido& PartidoDe(int r, int equipo) {
    for (int s = 0; s < liga.NumEquipos / 2; ++s) {
      Partido& p = liga.liga.Partidos[r][s];
      if (p.Equipos[0] == equipo || p.Equipos[1] == equipo) return p;
    }
    ADD_FAILURE() << "team " << equipo << " does not play in round " << r;
    return liga.liga.Partidos[r][0];
  }

  // Plays `equipo`'s match of round `r` with `favor` goals for it and `contra` against it.
  Partido& Jugar(int r, int equipo, int favor, int contra, double fecha = 0) {
    Partido& p = PartidoDe(r, equipo);
    const bool local = p.Equipos[0] == equipo;
    p.Jugado = kVerdadero;
    p.Goles[0] = static_cast<uint8_t>(local ? favor : contra);
    p.Goles[1] = static_cast<uint8_t>(local ? contra : favor);
    p.Fecha = fecha;
    return p;
  }

  // The round (0-based) of the match `local` against `visitante`.
  int JornadaDe(int local, int visitante) const {
    for (int r = 0; r < liga.NumJornadas; ++r)
      for (int s = 0; s < liga.NumEquipos / 2; ++s) {
        const Partido& p = liga.liga.Partidos[r][s];
        if (p.Equipos[0] == local && p.Equipos[1] == visitante) return r;
      }
    ADD_FAILURE() << "no match " << local << "-" << visitante;
    return 0;
  }

  // Plays the match `local` against `visitante`.
  Partido& Enfrentar(int local, int visitante, int gl, int gv) {
    return Jugar(JornadaDe(local, visitante), local, gl, gv);
  }

  TablaClasificacion Acumular(const Inclusion& incluidos = TodosLosEquipos()) {
    TablaClasificacion tabla{};
    LimpiarTabla(tabla, liga.NumEquipos);
    AcumularClasificacion(liga, incluidos, tabla, estado);
    return tabla;
  }
};

}  // namespace tornelo
