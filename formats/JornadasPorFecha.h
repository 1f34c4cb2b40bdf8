// Rounds from the dates of a double round-robin season that has no round field.
//
// The rule: a season of n teams has 2 × (n − 1) rounds and each team plays once in each. The
// rounds' dates are found in two ways: in date order, matches make blocks in which no team plays
// twice, and the 2 × (n − 1) largest blocks hold most of each round; or, each team's k-th match
// being mostly its match of the k-th round, the median over the teams of their k-th match's date
// is the k-th round's centre. Each way keeps what sits on its rounds' dates, and a match played
// away from its round (put off, or brought forward) fills the round where both its teams are
// missing, by an exact cover that tries the round nearest its date first, with backtracking. Of
// the two seasons found, the one with more matches within a round's days of their round's median
// date is taken; its rounds' median dates then serve as centres again, and what that finds is
// taken when it leaves more matches on their rounds' dates. Only when neither way finds one at all
// is the season refused, naming the matches that found no round.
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
