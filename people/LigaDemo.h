// A demo league for trying the program and for the screenshots: twenty invented clubs with full
// squads, the first half of the season played with match sheets, referees and zones.
#pragma once

#include <cstdint>
#include <random>

#include "league/Liga.h"

namespace tornelo {

constexpr int kEquiposDemo = 20;
constexpr int kJornadasJugadasDemo = 19;  // of 38
constexpr uint32_t kSemillaDemo = 1987;

// Builds the demo league drawing every choice from `azar`. std::mt19937 is fully specified and
// the draws use no library distribution, so a given seed makes the same league on every platform.
// Every player is contrasted, with totals built up match by match as accepted sheets do.
Liga CrearLigaDemo(std::mt19937& azar);

// Days since 30 December 1899 (the league's dates) of a day of the Gregorian calendar.
double FechaLiga(int anio, int mes, int dia);

}  // namespace tornelo
