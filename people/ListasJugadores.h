// The league-wide player lists of "Estadísticas" → "Jugadores": which players each list takes,
// the grid `TablaGoles` with its caption, its orderings, colours and widths, its printed pages,
// and the matches behind a total. The window and tornelo-cli both build their lists here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "league/Liga.h"
#include "league/ListaPartidos.h"
#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

enum class TipoLista { Todos, Goleadores, Porteros, Amonestados, Expulsados };
constexpr int kTiposLista = 5;
// The menu texts, in the menu's order (index = TipoLista).
constexpr std::array<std::string_view, kTiposLista> kNombresListas{
    "Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"};

// Columns of `TablaGoles`. The first two hold the player and his team, in this order in every
// list but "Todos", which shows the team first.
enum ColumnaGoles {
  kColPrimera = 0,
  kColSegunda = 1,
  kColCuenta = 2,    // the list's main count
  kColJugados = 3,   // "P.J."
  kColMedia = 4,     // ratio, or the goalkeeper coefficient
  kColEquipo = 5,    // hidden: team number
  kColPosicion = 6,  // hidden: position in the squad
  kColAltura = 7,
  kColFin = 8,
  kColClausula = 9,
  kColFicha = 10,
};
constexpr int kColumnasGoles = 11;
constexpr std::string_view kNombreTablaGoles = "TablaGoles";

// The pictures of the grid: the header of the count column and the nationality flags.
// Resource paths the windows can load; the core only names them.
std::string ImagenCabecera(TipoLista tipo);
std::string ImagenBandera(int nacionalidad);

// Whether the list's menu item does anything: "Goleadores" needs an outfield scorer who has
// played, "Porteros" a goalkeeper who has played, the card lists a booked or sent-off player,
// "Todos" any player.
bool ListaDisponible(const Liga& liga, int numEquipos, TipoLista tipo);

struct ListaGoles {
  TipoLista tipo = TipoLista::Todos;
  std::string titulo;         // the window's caption, UTF-8
  Rejilla tabla = Rejilla();  // header row and one row per listed player, in the first ordering
  int orden = 0;              // the remembered ordering column ("Ordenar Por"'s tag)
};

// Builds a list: nothing when its condition is not met. `separador` is the decimal separator
// of the ratios; `expandida` shows the contract columns; `color` paints rows by position.
std::optional<ListaGoles> ConstruirListaGoles(const Liga& liga, int numEquipos, TipoLista tipo,
                                              bool expandida, bool color,
                                              std::string_view separador);

// Rewrites row `fila` from the stored player its hidden columns name (after his card saved),
// keeping the row where it is.
void RefrescarFilaGoles(ListaGoles& lista, int fila, const Liga& liga, int numEquipos, bool color,
                        std::string_view separador);

// Sorts the player rows (the header stays first) on `columna`, with `desempate` breaking ties;
// as texts ignoring case, or by numeric value (an empty cell counts 0). Equal rows keep their
// order.
void OrdenarTablaGoles(Rejilla& tabla, int columna, std::optional<int> desempate, bool numerico,
                       bool ascendente);

// Sorts as "Orden Ascendente" re-sorts on the remembered tag: the tagged column and the next one
// for tags up to 3, the tagged column alone otherwise; texts for tags 0 and 1.
void OrdenarPorEtiqueta(ListaGoles& lista, int etiqueta, bool ascendente);

// The tags of "Nombres" and "Equipos": where the player cell and the team cell are.
int EtiquetaNombres(TipoLista tipo);
int EtiquetaEquipos(TipoLista tipo);

// Every cell of each player row in its position's colour, or white.
void ColorearTablaGoles(Rejilla& tabla, const Liga& liga, bool color);

// Widths of the contract columns (7 to 10): shown when expanded, hidden (0) otherwise.
void AnchosTablaGoles(Rejilla& tabla, bool expandida);

// The printed rows: the grid from 1500 twips down, 280 twips a row (50 rows on an A4 page).
constexpr int kArribaTablaGoles = 1500;
constexpr int kAltoFilaImpresaGoles = 280;

// "Imprimir": the caption on every page and the grid's shown columns under it (ImprimirRejilla),
// the header row heading each page; only the paper's width is checked.
ResultadoPapel ImprimirTablaGoles(const Rejilla& tabla, const std::string& titulo, Pagina& pagina);

// Double click on the count (2) or "P.J." (3) column of row `fila`: the played matches behind
// the total, each as many times as it counts, and the results window's caption ("Partidos de "
// + football name + " (Jugados)", …). Nothing for other columns or when no match qualifies.
struct PartidosDeJugador {
  ListaPartidos lista;
  std::string titulo;  // UTF-8
};
std::optional<PartidosDeJugador> PartidosDeFilaGoles(const ListaGoles& lista, int fila, int columna,
                                                     const EstadoLiga& estado);

}  // namespace tornelo
