// The grids of the standings, the results cross-table and the results list as the windows show
// them, print them and export them, and the printouts of the standings and the cross-table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "competition/Clasificacion.h"
#include "competition/TablaX.h"
#include "competition/Zonas.h"
#include "league/ListaPartidos.h"
#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

// A colour written as in HTML (0xRRGGBB) as the grids keep it (red in the low byte).
int32_t ColorRejilla(int32_t rgb);

// The standings grid "Tabla": header row and one row per ranking position, with the colours of
// the mode and of the zone marks (`marcas`, one per position; empty while zones are not shown),
// the home and away columns zero-wide while compressed.
Rejilla RejillaDeClasificacion(const EstadoLiga& liga, const EstadoClasificacion& estado,
                               const std::vector<MarcasFila>& marcas, bool modoColor,
                               bool expandida);

// The cross-table grid "TablaX".
Rejilla RejillaDeTablaX(const ContenidoTablaX& contenido);

// The results list grid "TablaResultados".
Rejilla RejillaDeResultados(const EstadoLiga& liga, const ListaPartidos& lista);

// Prints the standings: title, the grid stretched to 11000 by 350 per team, the zones of each
// row beside it when `marcas` is not empty, the sanction lines. A grid whose texts would not fit
// that room at a readable size (every column shown) goes on a landscape sheet, or split over
// pages that repeat the position and name (RepartirRejilla), each page with its title and zones.
// The page check's refusal is returned and nothing is drawn; `impreso` is false when the printer
// failed.
ResultadoPapel ImprimirClasificacion(const EstadoLiga& liga, const EstadoClasificacion& estado,
                                     const Rejilla& rejilla, const std::vector<MarcasFila>& marcas,
                                     Pagina& pagina, bool& impreso);

// What a printed table covers, printed under its title: the league, the rounds counted and the
// date filter of `estado` ("Liga: X · Jornadas 1 a 10, 12 · Todas las fechas"); every round
// and date without one (the cross-table).
std::string AlcanceImpreso(const EstadoLiga& liga, const EstadoClasificacion* estado);

// Prints the cross-table: title, what it covers and the grid (ImprimirRejilla) in the page's
// width, its rows as high as the original layout has them.
ResultadoPapel ImprimirTablaX(const EstadoLiga& liga, const Rejilla& rejilla, Pagina& pagina,
                              bool& impreso);

}  // namespace tornelo
