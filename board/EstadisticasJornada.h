// The round statistics box: figures of one round of the fixture grid and the texts of its
// eighteen labels. Nothing is stored; the box is refilled each time the board is drawn.
#pragma once

#include <array>
#include <string_view>

#include "board/EtiquetaEstadistica.h"
#include "league/Liga.h"

namespace tornelo {

struct FigurasJornada {
  int jugados = 0;           // matches played
  int goles = 0;             // goals of both sides
  int victoriasLocales = 0;  // home wins
  int victoriasVisitantes = 0;
  int amarillas = 0;
  int rojas = 0;
  std::array<int, kClasesNacionalidad> porClase{};  // players fielded by nationality class

  int Empates() const { return jugados - victoriasLocales - victoriasVisitantes; }
  int TotalJugadores() const;
};

// Figures of round `jornada` (1-based, as shown to the user; 1 to NumJornadas).
FigurasJornada FigurasDeJornada(const Liga& liga, int numEquipos, int jornada);

constexpr int kEtiquetasJornada = 18;
constexpr int kAltoConJugadores = 2175;  // twips: every row shows
constexpr int kAltoSinJugadores = 975;   // twips: only the first four rows show

struct EstadisticasJornada {
  FigurasJornada figuras;
  // In the box's order: row by row, the left label then the right one.
  std::array<EtiquetaEstadistica, kEtiquetasJornada> etiquetas;
  int alto = kAltoSinJugadores;  // height of the box in twips
  int EtiquetasVisibles() const { return alto == kAltoConJugadores ? kEtiquetasJornada : 8; }
};

// Figures and label texts of round `jornada` (1-based); `separador` is the decimal separator
// of the system's regional settings.
EstadisticasJornada CalculaEstadisticasJornada(const Liga& liga, int numEquipos, int jornada,
                                               std::string_view separador);

// Card code of a line-up entry to yellow and red cards: 1 one yellow; 2 two yellows and a red;
// 3 a red; 4 a yellow and a red; anything else none.
struct Tarjetas {
  int amarillas = 0;
  int rojas = 0;
};
Tarjetas TarjetasDe(uint8_t codigo);

// Line-up entries that can hold a player: the eleven starters and the three substitutes.
constexpr int kEntradasConJugador = 14;

}  // namespace tornelo
