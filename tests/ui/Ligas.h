// Small league files for window tests, made with the program's own core.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Writes a new league of `numEquipos` teams, "Equipo 1" … "Equipo n", to `ruta`; returns the
// path.
QString EscribirLigaDePrueba(const QString& ruta, int numEquipos);

// Writes the demo league (`tornelo-cli demo`: 20 teams, 19 rounds played) to `ruta`; returns the
// path.
QString EscribirLigaDemo(const QString& ruta);

// The demo league with every name as long as the file holds it and in the widest letters
// ("W" and "M"): 50-character official names, 18-character short names and nicknames,
// 25-character player, club and tactic names, 49-character referees; and the largest numbers the
// cards accept (release clause, members, capacity, attendance). What the windows must fit.
Liga LigaNombresLargos();

// Writes LigaNombresLargos() to `ruta`; returns the path.
QString EscribirLigaNombresLargos(const QString& ruta);

// Reads the league file at `ruta`; an empty league when it cannot be read.
Liga LeerLiga(const QString& ruta);

}  // namespace tornelo
