// Where the season stands, as a follower reads it: the last round with a played match, the
// matches still to come, the matches left behind by later rounds (postponed), a team's next
// matches and its form. Shared by the site's pages and the calendars.
#pragma once

#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// One match of the fixture grid: round (0-based) and slot.
struct RefPartido {
  int jornada = 0;
  int hueco = 0;
  bool operator==(const RefPartido&) const = default;
};

enum class Situacion {
  Jugado,
  Pendiente,  // not played, in the last round with a played match
  Aplazado,   // not played, in a round before it: later rounds have overtaken it
  PorJugar,   // not played, in a round after it
};

struct EstadoJornadas {
  int ultimaJugada = -1;              // last round (0-based) with any played match; -1 before any
  std::vector<RefPartido> proximos;   // unplayed matches of the earliest unfinished round from
                                      // `ultimaJugada` on, in slot order
  std::vector<RefPartido> aplazados;  // unplayed matches of the rounds before `ultimaJugada`
};

EstadoJornadas CalcularJornadas(const EstadoLiga& estado);

Situacion SituacionDe(const EstadoLiga& estado, const EstadoJornadas& jornadas, RefPartido p);

// The next `cuantos` unplayed matches of `equipo` from the last round with a played match on
// (its postponed ones are not among them), in round order.
std::vector<RefPartido> ProximosDe(const EstadoLiga& estado, const EstadoJornadas& jornadas,
                                   int equipo, int cuantos);
// `equipo`'s postponed matches.
std::vector<RefPartido> AplazadosDe(const EstadoLiga& estado, const EstadoJornadas& jornadas,
                                    int equipo);

// A team's result in one played match: 'G' won, 'E' drawn, 'P' lost.
struct ResultadoForma {
  RefPartido partido;
  char signo = 'E';
};
// The last `cuantos` results of `equipo`, oldest first, in round order.
std::vector<ResultadoForma> FormaDe(const EstadoLiga& estado, int equipo, int cuantos = 5);

// Whether a match has a match sheet: some line-up entry of either side names a player (shirt
// number not 0). Scorers, own goals and cards live in the line-up entries, so without one the
// league does not know them; date, referee and attendance are other data of the match.
bool TieneHoja(const Partido& p);

}  // namespace tornelo
