// What a player did in a match, as the squad window and the player lists count it: the kinds of
// a player's match list, their labels, and how many times a match is listed under each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/Liga.h"
#include "league/ListaPartidos.h"

namespace tornelo {

// The kinds of a player's match list, as the squad window numbers them.
enum class ClasePartido {
  Jugados = 1,
  Titular = 2,
  Suplente = 3,
  ConGoles = 4,
  PropiaPuerta = 5,
  Amarilla = 6,
  Roja = 7,
};

// The kind a squad column's double click lists: the column number minus 3 for the columns
// "P.J." to red cards (4-10); nothing for any other (the contract columns list no match).
std::optional<ClasePartido> ClaseDeColumna(int columna);

// The kind's label, e.g. "(Con Goles)".
std::string_view EtiquetaClase(ClasePartido clase);

// The player's entry of a line-up: the first of entries 0-13 with his shirt number, or -1. His
// goals, own goals and cards in the match are that entry's.
int PrimeraEntrada(const LineaAlineacion& linea, int dorsal);

// How many times match `partido` is listed for the player of team `equipo` with shirt number
// `dorsal` under `clase`; 0 when it does not qualify, never less (a damaged entry's negative
// goals list nothing). Only the sides where the team plays count; the goals, own goals and cards
// are those of his first entry. `golesDePortero`: a goalkeeper's "Con Goles" counts the goals he
// scored instead of the matches in which he conceded (the scorers' list asks for it).
int PartidoDelJugador(const Liga& liga, const Partido& partido, int equipo, int dorsal,
                      ClasePartido clase, bool golesDePortero);

// Every played match of the season in round and slot order, each as many times as it is
// listed; stops when the list is full.
ListaPartidos PartidosDelJugador(const EstadoLiga& estado, int equipo, int dorsal,
                                 ClasePartido clase, bool golesDePortero);

// The results window's caption: "Partidos de " + trimmed football name + " " + the kind's label
// (UTF-8).
std::string TituloPartidosDelJugador(const Jugador& j, ClasePartido clase);

}  // namespace tornelo
