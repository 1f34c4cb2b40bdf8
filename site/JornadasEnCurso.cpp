/*
 * Reads the state of the season from the played marks in the fixture grid, without looking at
 * dates. CalcularJornadas must run first: its `ultimaJugada` is the line that the other functions
 * use to tell postponed matches from coming ones. Its result is a snapshot, so it has to be
 * calculated again after a match changes.
 */
#include "site/JornadasEnCurso.h"

#include <algorithm>

namespace tornelo {
namespace {

int Huecos(const EstadoLiga& e) {
  return e.NumEquipos / 2;
}

const Partido& De(const EstadoLiga& e, RefPartido p) {
  return e.liga.Partidos[p.jornada][p.hueco];
}

bool Juega(const Partido& p, int equipo) {
  return p.Equipos[0] == equipo || p.Equipos[1] == equipo;
}

}  // namespace

EstadoJornadas CalcularJornadas(const EstadoLiga& e) {
  EstadoJornadas j;
  // No early exit: the last assignment wins, which leaves the highest round with a played match.
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < Huecos(e); ++s)
      if (EsCierto(e.liga.Partidos[r][s].Jugado)) j.ultimaJugada = r;
  // Does not run when `ultimaJugada` is -1 or 0, so nothing is postponed then.
  for (int r = 0; r < j.ultimaJugada; ++r)
    for (int s = 0; s < Huecos(e); ++s)
      if (!EsCierto(e.liga.Partidos[r][s].Jugado)) j.aplazados.push_back({r, s});
  // Stops after the first round that yields a match. If round 5 is the last played and still has
  // gaps, those are the next matches; if it is complete, round 6 is tried.
  for (int r = std::max(j.ultimaJugada, 0); r < e.NumJornadas && j.proximos.empty(); ++r)
    for (int s = 0; s < Huecos(e); ++s)
      if (!EsCierto(e.liga.Partidos[r][s].Jugado)) j.proximos.push_back({r, s});
  return j;
}

Situacion SituacionDe(const EstadoLiga& e, const EstadoJornadas& j, RefPartido p) {
  if (EsCierto(De(e, p).Jugado)) return Situacion::Jugado;
  // Before any match is played `ultimaJugada` is -1, so both comparisons fail and the match is
  // PorJugar.
  if (p.jornada < j.ultimaJugada) return Situacion::Aplazado;
  if (p.jornada == j.ultimaJugada) return Situacion::Pendiente;
  return Situacion::PorJugar;
}

std::vector<RefPartido> ProximosDe(const EstadoLiga& e, const EstadoJornadas& j, int equipo,
                                   int cuantos) {
  std::vector<RefPartido> v;
  // Once `cuantos` is reached the inner loop adds nothing in the remaining rounds.
  for (int r = std::max(j.ultimaJugada, 0); r < e.NumJornadas; ++r)
    for (int s = 0; s < Huecos(e) && static_cast<int>(v.size()) < cuantos; ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      if (Juega(p, equipo) && !EsCierto(p.Jugado)) v.push_back({r, s});
    }
  return v;
}

std::vector<RefPartido> AplazadosDe(const EstadoLiga& e, const EstadoJornadas& j, int equipo) {
  std::vector<RefPartido> v;
  for (RefPartido p : j.aplazados)
    if (Juega(De(e, p), equipo)) v.push_back(p);
  return v;
}

std::vector<ResultadoForma> FormaDe(const EstadoLiga& e, int equipo, int cuantos) {
  std::vector<ResultadoForma> v;
  for (int r = 0; r < e.NumJornadas; ++r)
    for (int s = 0; s < Huecos(e); ++s) {
      const Partido& p = e.liga.Partidos[r][s];
      if (!Juega(p, equipo) || !EsCierto(p.Jugado)) continue;
      // Goals are read from the team's own side, so an away win by 1-2 gives 'G'.
      const int lado = p.Equipos[0] == equipo ? 0 : 1;
      const int favor = p.Goles[lado], contra = p.Goles[1 - lado];
      v.push_back({{r, s}, favor > contra ? 'G' : favor == contra ? 'E' : 'P'});
    }
  // Drops the oldest: of 7 results with `cuantos` 5, the first two go.
  if (static_cast<int>(v.size()) > cuantos) v.erase(v.begin(), v.end() - cuantos);
  return v;
}

bool TieneHoja(const Partido& p) {
  for (int lado = 0; lado < 2; ++lado)
    for (const auto& entrada : p.Alineacion[lado])
      if (entrada.Dorsal != 0) return true;
  return false;
}

}  // namespace tornelo
