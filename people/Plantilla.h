// The squad window without its window: the grid `TablaPlantilla` (one row per player in
// shirt-number order and the "RESUMEN" row), the matches behind a player's totals, deleting a
// player and the window's size.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"
#include "league/ListaPartidos.h"
#include "people/Imagenes.h"
#include "reports/Rejilla.h"

namespace tornelo {

constexpr int kColumnasPlantilla = 15;
constexpr int kColumnaApodo = 1;
constexpr int kColumnaNacimiento = 2;
constexpr int kColumnaGoles = 7;
constexpr int kPrimeraColumnaContrato = 11;

// Pictures of the grid's header (resources of the windows) and the nationality flags.
inline constexpr std::array<const char*, 4> kIconosPlantilla = {kImagenGol, ":/equipo/propia.svg",
                                                                kImagenAmarilla, kImagenRoja};
// The headers the pictures stand for, where a text is needed (the command line's CSV).
inline constexpr std::array<const char*, 4> kNombresIconosPlantilla = {"Goles", "Goles (PP)",
                                                                       "Amarillas", "Rojas"};
// The flag of nationality 1-4 (none for "[Desconocido]").
std::string BanderaNacionalidad(int nacionalidad);

// Squad positions of team `equipo`'s players by shirt number, lowest first (equal numbers keep
// their squad order).
std::vector<int> OrdenPlantilla(const Liga& liga, int equipo);

// The goals cell of a player: goals; a goalkeeper's goals conceded in brackets ("1[23]",
// "[4]"); empty for "0" or "[0]".
std::string TextoGolesPlantilla(const Liga& liga, int numEquipos, int equipo, int jugador);

// The grid "TablaPlantilla": header, a row per player in OrdenPlantilla's order (coloured by
// position group in colour mode), the summary row. The contract columns are 0 twips wide when
// not expanded. `separador` is the decimal separator of the means.
Rejilla TablaPlantilla(const EstadoLiga& estado, int equipo, bool modoColor, bool expandida,
                       std::string_view separador);

// Sizes of the window and its grid, in twips.
struct MedidasPlantilla {
  int anchoVentana = 0, altoVentana = 0;
  int anchoRejilla = 0, altoRejilla = 0;
  bool barra = false;  // the grid scrolls
};
MedidasPlantilla MedidasDePlantilla(int jugadores, bool expandida);

// The kind of list a column's double click asks for: the column number minus 3 (kinds 8-11 of
// the contract columns never find a match).
inline int TipoDeColumna(int columna) {
  return columna - 3;
}
// "(Jugados)", "(Con Goles)", ... of kinds 1-7; empty for any other.
std::string_view EtiquetaTipo(int tipo);

// How many times match `p` is listed for the player with shirt number `dorsal` of team `equipo`
// under kind `tipo` (0: it does not qualify). `goleadores` is true while the scorers' statistics
// list is shown: a goalkeeper's goals kind then counts his goals rather than his conceding.
int PartidoDelJugador(const Liga& liga, const Partido& p, int equipo, int dorsal, int tipo,
                      bool goleadores);

// Every played match of the season in round and slot order, as many times as it is listed.
// Stops at the list's 51 entries.
ListaPartidos PartidosDelJugador(const EstadoLiga& estado, int equipo, int jugador, int tipo,
                                 bool goleadores);

// "Partidos de " + football name + " " + the kind's label.
std::string TituloPartidosDelJugador(const Jugador& j, int tipo);

// Deleting a player: his first entry in each played match of his team is emptied (scores stay),
// the players after him move up.
void EliminarJugador(EstadoLiga& estado, int equipo, int jugador);

// "¿Estás seguro de que quieres eliminar al Dorsal 7 PEPE?"
std::string PreguntaEliminar(const Jugador& j);
// "Introduce el nuevo Año de Nacimiento para el Jugador Nº 7 PEPE"
std::string PreguntaNacimiento(const Jugador& j);

}  // namespace tornelo
