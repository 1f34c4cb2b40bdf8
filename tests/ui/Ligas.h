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

// Reads the league file at `ruta`; an empty league when it cannot be read.
Liga LeerLiga(const QString& ruta);

}  // namespace tornelo
