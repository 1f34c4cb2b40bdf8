// Rounds from the dates of a double round-robin season that has no round field.
//
// The rule: a season of n teams has 2 × (n − 1) rounds and each team plays once in each. In
// date order, matches make blocks in which no team plays twice; the 2 × (n − 1) largest blocks
// hold most of each round and give the rounds their dates, in date order. A match goes to the round
// nearest its date where neither of its teams plays yet; a match played away from its round (put
// off, or brought forward) fills the round where both its teams are missing. When several ways
// remain, the one found trying the nearest round first is taken; only when no way exists at all is
// the season refused, naming the matches that found no round.
#pragma once

#include <cstddef>
#include <vector>

namespace tornelo {

struct PartidoConFecha {
  int local = 0, visitante = 0;  // team numbers 0 … n − 1
  double fecha = 0;              // days; only the order and the distances count
};

struct JornadasFormadas {
  // The round (0-based) of each match; empty when they could not be formed.
  std::vector<int> jornada;
  // Otherwise the matches (their indices) that found no round.
  std::vector<std::size_t> sinJornada;
};

// `partidos` is a whole season of `numEquipos` teams: each ordered pair of different teams once.
JornadasFormadas FormarJornadasPorFecha(const std::vector<PartidoConFecha>& partidos,
                                        int numEquipos);

}  // namespace tornelo
