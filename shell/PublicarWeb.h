// "Publicar Web…": the open league's season site, written into a folder the user chooses.
#pragma once

#include "league/Liga.h"
#include "ui/Dialogos.h"

namespace tornelo {

// Asks for the folder (opening at the league's own), asks before replacing a site already
// there, writes the site and says where it is and how to open it. Nothing when cancelled.
void PublicarWeb(const EstadoLiga& estado, Dialogos& dialogos);

}  // namespace tornelo
