// A grid on paper with no cell cut. A report gives a grid its room (width and height, in twips)
// and the grid goes there when every text still fits its cell at a readable size; otherwise on
// a landscape sheet when that makes it fit; otherwise its columns are split over several pages,
// each repeating the fixed columns (position and name) at the size the screen shows them.
// Every text is measured in the page's own fonts.
#pragma once

#include <functional>
#include <vector>

#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

// The screen's grid text, and the smallest size a printed grid is set in.
constexpr double kPuntosRejillaPantalla = 8.25;
constexpr double kPuntosLegibles = 8;
// Room kept between a cell's text and each of its sides, in twips.
constexpr int kMargenCeldaImpresa = 30;

struct RejillaEnPapel {
  bool apaisada = false;       // the report turns its sheet before drawing anything
  double puntos = 0;           // the size of the cells' text
  std::vector<Rejilla> hojas;  // one per page: its columns, widths in twips of paper
};

// How `rejilla` goes into a room `ancho` × `alto` twips of `pagina` (as the page is now, before
// it is turned; never turned without `girar`). The rows share the room's height on every page.
RejillaEnPapel RepartirRejilla(const Rejilla& rejilla, Pagina& pagina, int ancho, int alto,
                               bool girar = true);

// True when every text of `hoja` (widths in twips of paper) fits its cell at `puntos`.
bool CabeCadaCelda(const Rejilla& hoja, Pagina& pagina, double puntos);

// Prints `rejilla` between the page's side margins from `arriba` (twips from the top of the page)
// down to its bottom margin, `altoFila` twips a row: its columns as RepartirRejilla sets them,
// its rows on as many pages as they need with the fixed rows heading each page. Every page is
// first given its `encabezado` (titles). The sheet is turned when that is what fits. The
// document is not ended.
void ImprimirRejilla(Pagina& pagina, const Rejilla& rejilla, int arriba, int altoFila,
                     const std::function<void(Pagina&)>& encabezado);

// The fixed rows of `rejilla` followed by its rows [desde, hasta).
Rejilla FilasDe(const Rejilla& rejilla, int desde, int hasta);

}  // namespace tornelo
