// What a cell of the standings grid stands for: its value, the window caption while it is
// selected, and the matches behind it (double click) with the results window's caption.
#pragma once

#include <optional>
#include <string>

#include "competition/Clasificacion.h"
#include "league/ListaPartidos.h"

namespace tornelo {

// The number a cell of columns 2 to 37 shows for `equipo` (sanctioned points in column 2,
// signed runs in the "Marca" and "Encaja" columns); 0 for columns 0 and 1.
int ValorCelda(int columna, int equipo, const EstadoClasificacion& estado);

// The window caption while the cell of `columna` (2 to 37) of a team is selected, e.g.
// "Clasificación    Partidos Ganados por ATHLETIC en Casa"; plain "Clasificación" for the
// position and name columns. UTF-8; the short name is given in UTF-8.
std::string TituloSeleccion(int columna, const std::string& nombreCorto, int valor);

// The label after "Partidos de NAME " in the results window's caption.
std::string EtiquetaPartidosDeCelda(int columna, int valor);

struct PartidosDeUnaCelda {
  ListaPartidos lista;
  std::string titulo;  // UTF-8
};

// The played matches of the included rounds (and date filter) that make up the cell's value,
// in round order; for the run columns only the current run. Nothing when the value is 0 or no
// match was found.
std::optional<PartidosDeUnaCelda> PartidosDeCelda(int columna, int equipo, const EstadoLiga& liga,
                                                  const EstadoClasificacion& estado);

}  // namespace tornelo
