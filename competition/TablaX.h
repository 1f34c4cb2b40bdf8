// The results cross-table ("Tabla de Resultados"): home teams down the side, away teams across
// the top, both in alphabetical order of their short names, each played result in its cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "competition/ControlesClasificacion.h"
#include "league/Liga.h"

namespace tornelo {

// Team numbers in alphabetical order of their short names (`LNombres`), in Spanish order
// (league/Orden.h): accented letters with their plain letter, Ñ after N.
std::vector<int> OrdenAlfabetico(const EstadoLiga& liga);

// Place (0-based) of `equipo` in `orden`; -1 when it is not there.
int PosicionAlfabetica(const std::vector<int>& orden, int equipo);

// Round (1-based) of the played match of `local` at home against `visitante`; 0 when none is
// played.
int JornadaDelPartido(const EstadoLiga& liga, int local, int visitante);

struct CeldaTablaX {
  std::string texto;  // UTF-8
  int32_t color = 0;  // 0xRRGGBB; -1 for the grid's own background
  AlineacionCelda alineacion = AlineacionCelda::Centro;
};

// The whole grid: N + 1 rows and N + 2 columns, with widths and size in twips.
struct ContenidoTablaX {
  std::vector<int> orden;
  std::vector<std::vector<CeldaTablaX>> celdas;  // [row][column]
  std::vector<int> anchos;
  int ancho = 0;
  int alto = 0;
};

ContenidoTablaX ConstruirTablaX(const EstadoLiga& liga);

int AltoTablaX(int numEquipos);
int AnchoTablaX(int numEquipos);
// The window is the grid and room for its menu.
constexpr int kMargenVentanaTablaX = 800;

// Where the printed cross-table goes on the page, in twips.
struct RectanguloTwips {
  int x = 0, y = 0, ancho = 0, alto = 0;
  bool operator==(const RectanguloTwips&) const = default;
};
RectanguloTwips ImpresionTablaX(int numEquipos);

// A double click on a cell: the match it names and what to do with it.
struct DobleClicTablaX {
  enum class Accion { Nada, Bloqueado, AbrirPartido };
  Accion accion = Accion::Nada;
  int jornada = 0;  // 1-based; 0 when the cell names no played match
  int hueco = 0;
};
DobleClicTablaX DobleClicEnTablaX(const EstadoLiga& liga, const std::vector<int>& orden, int fila,
                                  int columna);

}  // namespace tornelo
