/*
 * Builds the cross-table's contents and answers what a double click on one of its cells means.
 * Everything hangs on one alphabetical order of the team numbers: the team at place i (from 0) has
 * row i + 1 and column i + 2. ConstruirTablaX stores that order with the cells, and
 * DobleClicEnTablaX needs the same order back to turn a cell into its two teams.
 */
#include "competition/TablaX.h"

#include <algorithm>
#include <array>

#include "league/Orden.h"
#include "league/Texto.h"

namespace tornelo {
namespace {

constexpr int32_t kRojoRGB = 0xFF0000;
constexpr int32_t kVerdeRGB = 0x00FF00;
constexpr int32_t kAmarilloRGB = 0xFFFF00;
constexpr int32_t kPlataRGB = 0xC0C0C0;
constexpr int32_t kFondoRejilla = -1;
constexpr std::size_t kLargoNombre = 18;

// Cuts to 18 bytes while the text is still Windows-1252, one byte per character; cutting after the
// conversion could split a UTF-8 character.
std::string NombreLista(const EstadoLiga& liga, int equipo) {
  return liga.liga.NombresCortos[equipo].Texto().substr(0, kLargoNombre);
}

CeldaTablaX Celda(std::string texto, int32_t color, AlineacionCelda a = AlineacionCelda::Centro) {
  return {std::move(texto), color, a};
}

void Cabeceras(ContenidoTablaX& c, const EstadoLiga& liga, int n) {
  c.celdas[0][0] = Celda("", kPlataRGB);
  c.celdas[0][1] = Celda("Equipos", kRojoRGB, AlineacionCelda::Izquierda);
  for (int k = 1; k <= n; ++k) {
    c.celdas[0][k + 1] = Celda(std::to_string(k), kVerdeRGB);
    c.celdas[k][0] = Celda(std::to_string(k), kVerdeRGB, AlineacionCelda::Derecha);
    c.celdas[k][1] = Celda(Utf8DesdeCp1252(NombreLista(liga, c.orden[k - 1])), kAmarilloRGB,
                           AlineacionCelda::Izquierda);
    // The diagonal, where a team would meet itself; only the colour changes and the text stays
    // empty.
    c.celdas[k][k + 1].color = kRojoRGB;
  }
}

void Resultados(ContenidoTablaX& c, const EstadoLiga& liga, int n) {
  for (int j = 0; j < liga.NumJornadas; ++j)
    for (int s = 0; s < n / 2; ++s) {
      const Partido& p = liga.liga.Partidos[j][s];
      // Unplayed matches and slots whose team number lies outside the league leave their cell
      // blank.
      if (!EsCierto(p.Jugado) || p.Equipos[0] >= n || p.Equipos[1] >= n) continue;
      CeldaTablaX& celda = c.celdas[1 + PosicionAlfabetica(c.orden, p.Equipos[0])]
                                   [2 + PosicionAlfabetica(c.orden, p.Equipos[1])];
      celda.texto = std::to_string(p.Goles[0]) + "-" + std::to_string(p.Goles[1]);
    }
}

}  // namespace

std::vector<int> OrdenAlfabetico(const EstadoLiga& liga) {
  std::vector<int> orden(liga.NumEquipos);
  std::vector<std::string> nombres;
  for (int t = 0; t < liga.NumEquipos; ++t) {
    orden[t] = t;
    nombres.push_back(Utf8DesdeCp1252(NombreLista(liga, t)));
  }
  // Teams with equal shortened names keep their number order. `nombres` is indexed by team number,
  // not by place, so it stays valid while `orden` is rearranged.
  std::stable_sort(orden.begin(), orden.end(),
                   [&](int a, int b) { return MenorEspanol(nombres[a], nombres[b]); });
  return orden;
}

int PosicionAlfabetica(const std::vector<int>& orden, int equipo) {
  const auto it = std::find(orden.begin(), orden.end(), equipo);
  return it == orden.end() ? -1 : static_cast<int>(it - orden.begin());
}

// Home and away matter: the return match is a different cell and a different round. The first
// round that fits is returned.
int JornadaDelPartido(const EstadoLiga& liga, int local, int visitante) {
  for (int j = 0; j < liga.NumJornadas; ++j)
    for (int s = 0; s < liga.NumEquipos / 2; ++s) {
      const Partido& p = liga.liga.Partidos[j][s];
      if (EsCierto(p.Jugado) && p.Equipos[0] == local && p.Equipos[1] == visitante) return j + 1;
    }
  return 0;
}

ContenidoTablaX ConstruirTablaX(const EstadoLiga& liga) {
  const int n = liga.NumEquipos;
  ContenidoTablaX c;
  c.orden = OrdenAlfabetico(liga);
  // All cells start empty with the grid's background, so the later steps write only those that
  // differ.
  c.celdas.assign(n + 1, std::vector<CeldaTablaX>(n + 2, Celda("", kFondoRejilla)));
  c.anchos.assign(n + 2, 475);
  c.anchos[0] = 300;
  c.anchos[1] = 2200;
  Cabeceras(c, liga, n);
  Resultados(c, liga, n);
  c.ancho = AnchoTablaX(n);
  c.alto = AltoTablaX(n);
  return c;
}

int AltoTablaX(int n) {
  static constexpr std::array<int, 13> kAltos = {970,  1450, 1930, 2410, 2890, 3370, 3850,
                                                 4330, 4810, 5290, 5770, 5355, 5288};
  // One entry for every two teams: 20 teams give index 9, 5290 twips. The clamp sends fewer than 2
  // teams to the first entry and more than 26 to the last.
  return kAltos[std::clamp(n / 2 - 1, 0, 12)];
}

int AnchoTablaX(int n) {
  return n >= 24 ? 7558 : 7313;
}

// Centres the table in a width of 11000 that starts at 200. For 20 teams: 8400 wide, 6500 high, x
// = 200 + 2600 / 2 = 1500.
RectanguloTwips ImpresionTablaX(int n) {
  const bool pequena = n < 9;
  const int ancho = (pequena ? 800 : 420) * n;
  const int alto = (pequena ? 500 : 325) * n;
  return {200 + (11000 - ancho) / 2, 1500, ancho, alto};
}

DobleClicTablaX DobleClicEnTablaX(const EstadoLiga& liga, const std::vector<int>& orden, int fila,
                                  int columna) {
  DobleClicTablaX d;
  const int n = static_cast<int>(orden.size());
  // Row 0 and columns 0 and 1 hold headings, numbers and names, so a click there returns the
  // default, Nada.
  if (fila < 1 || fila > n || columna < 2 || columna > n + 1) return d;
  const int local = orden[fila - 1], visitante = orden[columna - 2];
  d.jornada = JornadaDelPartido(liga, local, visitante);
  if (d.jornada == 0) return d;
  // The round is known by now; this finds the slot in which the home team plays.
  for (int s = 0; s < liga.NumEquipos / 2; ++s)
    if (liga.liga.Partidos[d.jornada - 1][s].Equipos[0] == local) d.hueco = s;
  const Partido& p = liga.liga.Partidos[d.jornada - 1][d.hueco];
  d.accion =
      p.Bloqueado() ? DobleClicTablaX::Accion::Bloqueado : DobleClicTablaX::Accion::AbrirPartido;
  return d;
}

}  // namespace tornelo
