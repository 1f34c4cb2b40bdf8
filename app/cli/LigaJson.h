// The whole league as one JSON document, every field under its own name and in file order.
#pragma once

#include <nlohmann/json.hpp>

#include "league/Liga.h"

namespace tornelo::cli {

// Texts are trimmed and in UTF-8; lists hold their entries only (no spare element); an absent
// tactics list is null; `Partidos` is [round][slot] over the league's real rounds and slots.
nlohmann::ordered_json LigaComoJson(const EstadoLiga& estado);

}  // namespace tornelo::cli
