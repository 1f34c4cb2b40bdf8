// The match sheet's two line-up grids as plain grids, and the sheet on paper. The window shows
// the grids; printing and the HTML export read them.
#pragma once

#include <string>

#include "league/Liga.h"
#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

// Grid columns of `TablaTitulares`.
enum ColumnaTitulares {
  kColDorsal = 0,
  kColNombre = 1,
  kColTarjeta = 2,
  kColGoles = 3,
  kColPropios = 4
};
constexpr int kColumnasTitulares = 5;
constexpr int kFilasTitulares = 15;  // header and 14 entries

// The pictures supplied with the program, as resource paths.
std::string ImagenTarjeta(int tarjeta);           // empty for 0 and unknown codes
std::string ImagenBanderaHoja(int nacionalidad);  // empty for "Nacional" and unknown classes

// Side `lado` of `partido`: header, then row r for entry r - 1, in position colours or, with
// `color` false, in white.
Rejilla RejillaTitulares(const Liga& liga, const Partido& partido, int lado, bool color);

// "Imprimir" of the sheet: both names and the score at 1000 twips from the top, the two grids
// below, side by side in the page's two halves when both fit there, else one after the other
// (ImprimirRejilla). The page check's refusal comes back and nothing is drawn.
ResultadoPapel ImprimirPartido(const Liga& liga, const Partido& partido, const Rejilla& local,
                               const Rejilla& visitante, Pagina& pagina, bool& impreso);

}  // namespace tornelo
