// New leagues and their double round-robin fixture list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Lays out every round of the grid of a league of `numEquipos` teams and clears every match.
// The second half repeats the first with home and away exchanged.
void GenerarCalendario(Liga& liga, int numEquipos);

// Lays out rounds 2 onwards again from the pairings of the first round as they stand, and
// clears the data of every match (the spare round included).
void RegenerarJornadas(Liga& liga, int numEquipos);

// The team names of a new league: none may be empty (once trimmed) and no two alike.
constexpr std::string_view kNombresVacios = "Algunos nombres están vacios";
// "Ya hay otro equipo llamado " + the name (UTF-8).
std::string MensajeNombreRepetido(std::string_view nombreUtf8);
// Whether `nombres[i]` is not empty and another of `nombres` is the same text.
bool NombreRepetido(const std::vector<std::string>& nombres, std::size_t i);
// Whether some name is empty once trimmed.
bool HayNombreVacio(const std::vector<std::string>& nombres);
// Why these names (Windows-1252, as typed) cannot make a league, as a UTF-8 message: a count
// that is not even from 2 to 26, an empty name, or two names alike once trimmed.
std::optional<std::string> ErrorEnNombres(const std::vector<std::string>& nombres);

// A new league with these team names (Windows-1252, as typed): names trimmed, short names,
// fixture list, new-league settings and blank team data. The caller has checked the count
// (even, 2 to 26) and that no name is empty.
Liga CrearLigaNueva(const std::vector<std::string>& nombres);

}  // namespace tornelo
