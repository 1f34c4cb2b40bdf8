// The printed round of the main window and the printed list of results, laid out over a Pagina.
#pragma once

#include <string>
#include <vector>

#include "league/Liga.h"
#include "reports/Pagina.h"

namespace tornelo {

// One match of a results list: grid round (0-based) and slot.
struct PartidoDeLista {
  int Jornada = 0;
  int Hueco = 0;
};

// Prints round `jornada` (1-based) in blue: the title "Jornada  J del Campeonato de :  " and the
// file title, then one line per match with the scores of played matches. When the page check
// fails nothing is drawn and the result says which message to show; printer failures are
// silent.
ResultadoPapel ImprimirJornada(const EstadoLiga& estado, int jornada, Pagina& pagina);

// Prints the listed matches in black under `titulo` (the results window's caption), with their
// round number on the left and their goals whatever their state. Only the width is checked.
ResultadoPapel ImprimirListaPartidos(const EstadoLiga& estado,
                                     const std::vector<PartidoDeLista>& lista,
                                     const std::string& titulo, Pagina& pagina);

}  // namespace tornelo
