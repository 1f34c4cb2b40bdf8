/*
 * Turns the standings into the texts of the grid, one row per position. FilaRejilla finds the team
 * in a position, gathers its figures into three blocks of equal shape and has Escribir place each
 * block twelve columns after the last. The headings follow the same layout, so a change in the
 * order of values has to be made in the headings, the blocks and Escribir together.
 * PosicionAnterior answers the reverse question, from team to place, in the earlier order.
 */
#include "competition/RejillaClasificacion.h"

#include <algorithm>

namespace tornelo {
namespace {

// The twelve values of a block, from its points to its conceding run.
struct Bloque {
  int puntos;
  Contador jugados, ganados, empatados, perdidos, favor, contra, sinGanar, sinEmpatar, sinPerder;
  int32_t marca, encaja;
};

// Gives "+3", "0" or "-2"; to_string writes the minus sign by itself.
std::string ConSigno(int32_t valor) {
  return valor > 0 ? "+" + std::to_string(valor) : std::to_string(valor);
}

// Fills twelve cells from `columna`: points, nine plain counters and two signed runs. The points
// come as text because the overall ones may carry an asterisk.
void Escribir(const Bloque& b, std::string puntos, int columna,
              std::array<std::string, kColumnasClasificacion>& t) {
  t[columna] = std::move(puntos);
  const Contador cuentas[] = {b.jugados, b.ganados,  b.empatados,  b.perdidos, b.favor,
                              b.contra,  b.sinGanar, b.sinEmpatar, b.sinPerder};
  for (int i = 0; i < 9; ++i) t[columna + 1 + i] = std::to_string(cuentas[i]);
  t[columna + 10] = ConSigno(b.marca);
  t[columna + 11] = ConSigno(b.encaja);
}

Bloque General(const FilaClasificacion& f, int puntos) {
  // The values are matched to the members of Bloque by position alone, so two counters swapped
  // here would still compile and show under the wrong heading.
  return {puntos,        f.Jugados,  f.Ganados,    f.Empatados, f.Perdidos,   f.GolesFavor,
          f.GolesContra, f.SinGanar, f.SinEmpatar, f.SinPerder, f.RachaMarca, f.RachaEncaja};
}

Bloque Casa(const FilaClasificacion& f, int pv) {
  return {PuntosCasa(f, pv), f.JugadosCasa,    f.GanadosCasa,     f.EmpatadosCasa,
          f.PerdidosCasa,    f.GolesFavorCasa, f.GolesContraCasa, f.SinGanarCasa,
          f.SinEmpatarCasa,  f.SinPerderCasa,  f.RachaMarcaCasa,  f.RachaEncajaCasa};
}

Bloque Fuera(const FilaClasificacion& f, int pv) {
  return {PuntosFuera(f, pv), f.JugadosFuera,    f.GanadosFuera,     f.EmpatadosFuera,
          f.PerdidosFuera,    f.GolesFavorFuera, f.GolesContraFuera, f.SinGanarFuera,
          f.SinEmpatarFuera,  f.SinPerderFuera,  f.RachaMarcaFuera,  f.RachaEncajaFuera};
}

}  // namespace

const std::array<std::string_view, kColumnasClasificacion>& CabecerasClasificacion() {
  static const std::array<std::string_view, kColumnasClasificacion> cabeceras = {
      "",      "Equipos", "Pts.",  "Jug.",   "Gan.",  "Emp.",   "Per.",  "GF",    "GC",   "No G.",
      "No E.", "No P.",   "Marca", "Encaja", "Pt C",  "Ju C",   "Ga C",  "Em C",  "Pe C", "GF C",
      "GC C",  "No G.",   "No E.", "No P.",  "Marca", "Encaja", "Pt F",  "Ju F",  "Ga F", "Em F",
      "Pe F",  "GF F",    "GC F",  "No G.",  "No E.", "No P.",  "Marca", "Encaja"};
  return cabeceras;
}

FilaRejillaClasificacion FilaRejilla(int posicion, const EstadoLiga& liga,
                                     const EstadoClasificacion& e) {
  FilaRejillaClasificacion fila;
  // Positions count from 1 and the order array from 0; `t` is the team's index in the league's
  // arrays.
  const int t = e.OrdenClasificacion[posicion - 1];
  const FilaClasificacion& r = e.ClasificacionActual[t];
  const int pv = e.PuntosVictoria;
  const int sancion = e.PuntosSancion[t];
  const int puntos = PuntosSancionados(r, pv, sancion);

  fila.equipo = t;
  fila.textos[0] = std::to_string(posicion);
  // The name goes in as Texto() gives it, without the conversion to UTF-8 that the captions of the
  // matches get.
  fila.textos[1] = liga.liga.NombresCortos[t].Texto();
  std::string textoPuntos = std::to_string(puntos);
  // With a sanction, 45 points show as "45*" in bold, while 102 show as "102*" without it.
  if (sancion != 0) {
    textoPuntos += "*";
    fila.puntosEnNegrita = puntos <= 99;
  }
  Escribir(General(r, puntos), textoPuntos, 2, fila.textos);
  // Home and away points are computed without the sanction, so they need not add up to the overall
  // figure.
  Escribir(Casa(r, pv), std::to_string(PuntosCasa(r, pv)), 14, fila.textos);
  Escribir(Fuera(r, pv), std::to_string(PuntosFuera(r, pv)), 26, fila.textos);
  return fila;
}

std::vector<FilaRejillaClasificacion> RejillaClasificacion(const EstadoLiga& liga,
                                                           const EstadoClasificacion& e) {
  std::vector<FilaRejillaClasificacion> filas;
  for (int p = 1; p <= liga.NumEquipos; ++p) filas.push_back(FilaRejilla(p, liga, e));
  return filas;
}

int PosicionAnterior(int equipo, int numEquipos, const EstadoClasificacion& e) {
  const auto fin = e.OrdenAnterior.begin() + numEquipos;
  // The distance from the start plus one: in an order of 4, 7, 2, team 7 gives 2. A team not found
  // among the first `numEquipos` gives numEquipos + 1.
  return static_cast<int>(std::find(e.OrdenAnterior.begin(), fin, equipo) -
                          e.OrdenAnterior.begin()) +
         1;
}

}  // namespace tornelo
