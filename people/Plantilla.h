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
#include "people/PartidoJugador.h"  // the lists behind the squad's totals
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

// Deleting a player: his first entry in each played match of his team is emptied (scores stay),
// the players after him move up.
void EliminarJugador(EstadoLiga& estado, int equipo, int jugador);

// "¿Estás seguro de que quieres eliminar al Dorsal 7 PEPE?"
std::string PreguntaEliminar(const Jugador& j);
// "Introduce el nuevo Año de Nacimiento para el Jugador Nº 7 PEPE"
std::string PreguntaNacimiento(const Jugador& j);

}  // namespace tornelo
