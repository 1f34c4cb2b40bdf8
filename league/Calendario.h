// New leagues and their double round-robin fixture list.
#pragma once

#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Lays out every round of the grid of a league of `numEquipos` teams and clears every match.
// The second half repeats the first with home and away exchanged.
void GenerarCalendario(Liga& liga, int numEquipos);

// Lays out rounds 2 onwards again from the pairings of the first round as they stand, and
// clears the data of every match (the spare round included).
void RegenerarJornadas(Liga& liga, int numEquipos);

// A new league with these team names (Windows-1252, as typed): names trimmed, short names,
// fixture list, new-league settings and blank team data. The caller has checked the count
// (even, 2 to 26) and that no name is empty.
Liga CrearLigaNueva(const std::vector<std::string>& nombres);

}  // namespace tornelo
