/*
 * Computes how the teams and the whole league develop round by round, and turns the result into
 * chart lines, titles and a printed page. CalcularEvolucion and CalcularEvolucionLiga fill
 * per-round stores for a range of rounds. GraficoEquipos and GraficoLiga then read them through
 * ValorSerie and ValorSerieLiga, work out the axis and cut off the rounds after the last one
 * played. A series code ties together the text tables, the value functions and the axis rules.
 * Rounds are 0-based inside and gain one when shown.
 */
#include "competition/Evolucion.h"

#include <algorithm>
#include <cstdlib>

#include "league/Texto.h"
#include "people/Contraste.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

// A series' code is also its index here, as TituloPuntoEquipo looks up the text by code.
// ValorSerie switches on the same numbers, so a new series has to be added in both places.
constexpr std::array<SerieEvolucion, kSeriesEquipo> kTablaSeriesEquipo{{
    {0, "Puestos"},
    {1, "Puntos Acumulados"},
    {2, "Nacionales"},
    {3, "Nacionalizados"},
    {4, "Nacionales+NaZados."},
    {5, "Comunitarios"},
    {6, "ExtraComunitarios"},
    {7, "Amarillas"},
    {8, "Rojas"},
    {9, "Goles Nacionales"},
    {10, "Goles No Nacionales"},
    {11, "Goles De Delanteros"},
    {12, "Goles De Medios"},
    {13, "Goles De Defensas"},
    {14, "Goles De Porteros"},
    {15, "Goles De Titulares"},
    {16, "Goles De Suplentes"},
}};

// Code and index must agree here too, for GraficoLiga and TituloImpresion, with the values chosen
// in ValorSerieLiga.
constexpr std::array<SerieEvolucion, kSeriesLiga> kTablaSeriesLiga{{
    {0, "Goles"},
    {1, "Goles Locales"},
    {2, "Goles Visitantes"},
    {3, "Victorias"},
    {4, "Empates"},
    {5, "Victorias Locales"},
    {6, "Victorias Visitantes"},
    {7, "Amarillas"},
    {8, "Rojas"},
    {9, "Nacionales"},
    {10, "Nacionalizados"},
    {11, "Comunitarios"},
    {12, "ExtraComunitarios"},
    {13, "Goles Nacionales"},
    {14, "Goles No Nacionales"},
    {15, "Goles Nacionales*"},
    {16, "Goles No Nacionales*"},
    {17, "Goles De Delanteros"},
    {18, "Goles De Medios"},
    {19, "Goles De Defensas"},
    {20, "Goles De Porteros"},
    {21, "Goles De Titulares"},
    {22, "Goles De Suplentes"},
}};

// A position beyond the league's teams.
constexpr uint8_t kSinEquipo = 255;

// Series without players, and the first of those read from the line-ups.
constexpr int kSeriesEquipoSinJugadores = 2;
// The first seven codes come from match results alone; SeriesDisponibles relies on them standing
// before the line-up series.
constexpr int kSeriesLigaSinJugadores = 7;

constexpr std::array<uint32_t, 26> kPaleta{
    ColorRgb(0, 202, 0),     ColorRgb(0, 0, 255),     ColorRgb(255, 0, 255),
    ColorRgb(255, 255, 0),   ColorRgb(0, 255, 255),   ColorRgb(128, 0, 0),
    ColorRgb(0, 128, 0),     ColorRgb(128, 128, 0),   ColorRgb(191, 191, 191),
    ColorRgb(255, 64, 64),   ColorRgb(64, 128, 64),   ColorRgb(128, 128, 64),
    ColorRgb(128, 64, 128),  ColorRgb(64, 64, 128),   ColorRgb(128, 64, 64),
    ColorRgb(0, 0, 0),       ColorRgb(200, 200, 100), ColorRgb(255, 255, 64),
    ColorRgb(255, 128, 255), ColorRgb(64, 255, 64),   ColorRgb(128, 32, 128),
    ColorRgb(0, 128, 128),   ColorRgb(64, 64, 255),   ColorRgb(0, 0, 128),
    ColorRgb(64, 255, 255),  ColorRgb(0, 255, 0)};

// The player an entry names: the squad member with that shirt number, or the squad's first
// record when nobody wears it. A team without a squad list has only the blank record.
const Jugador& JugadorDeEntrada(const Liga& liga, int equipo, uint8_t dorsal) {
  static const Jugador kBlanco{};
  if (equipo >= static_cast<int>(liga.Equipos.elementos.size())) return kBlanco;
  const Lista<Jugador>& plantilla = liga.Equipos[equipo].Plantilla;
  if (plantilla.elementos.empty()) return kBlanco;
  return plantilla[BuscarJugador(liga, equipo, dorsal)];
}

bool EsNacional(const Jugador& j) {
  return j.Nacionalidad == 1 || j.Nacionalidad == 2;
}

// Goal store index by position: 0 goalkeeper, 1 defender, 2 midfielder, 3 forward; none for a
// position code outside the list.
std::optional<int> GrupoDeGoles(const Jugador& j) {
  if (j.Demarcacion >= kDemarcaciones) return std::nullopt;
  switch (kTablaDemarcaciones[j.Demarcacion].grupo) {
    case GrupoDemarcacion::Portero:
      return 0;
    case GrupoDemarcacion::Defensa:
      return 1;
    case GrupoDemarcacion::Medio:
      return 2;
    case GrupoDemarcacion::Delantero:
      return 3;
  }
  return std::nullopt;
}

// One filled line-up entry of a played match, with what the stores need of it.
struct EntradaJugada {
  int equipo;
  int indice;
  // References, not copies: the entry is meant to be used inside the callback, while the league
  // stays unchanged.
  const EntradaAlineacion& entrada;
  const Jugador& jugador;
  // Negative results from GolesDeMarca become 0, so an entry can add goals but not take them away.
  int Goles() const { return std::max(0, GolesDeMarca(entrada.Marca, EsPortero(jugador))); }
};

// Calls `hacer` for every filled entry (0 to 13) of both sides of the played matches of round
// `r`. A match whose teams are outside the league is skipped.
template <class F>
void PorEntradasJugadas(const EstadoLiga& liga, int r, F&& hacer) {
  for (int s = 0; s < liga.NumEquipos / 2; ++s) {
    const Partido& p = liga.liga.Partidos[r][s];
    if (!EsCierto(p.Jugado)) continue;
    for (int lado = 0; lado < 2; ++lado) {
      const int equipo = p.Equipos[lado];
      // The check is made per side, so the other side of the match is still visited.
      if (equipo >= liga.NumEquipos) continue;
      for (int i = 0; i < kEntradasUsadas; ++i) {
        const EntradaAlineacion& e = p.Alineacion[lado][i];
        if (e.Dorsal == 0) continue;
        hacer(EntradaJugada{equipo, i, e, JugadorDeEntrada(liga.liga, equipo, e.Dorsal)});
      }
    }
  }
}

// The ranking criterion also decides which value is charted; a criterion without a case gives a
// flat line of zeros.
int ValorDelCriterio(const FilaClasificacion& f, int criterio, int puntosVictoria) {
  switch (criterio) {
    case kCriterioPuntos:
      return Puntos(f, puntosVictoria);
    case kCriterioGolesFavor:
      return f.GolesFavor;
    case kCriterioGolesContra:
      return f.GolesContra;
    case kCriterioPuntosCasa:
      return PuntosCasa(f, puntosVictoria);
    case kCriterioPuntosFuera:
      return PuntosFuera(f, puntosVictoria);
    default:
      return 0;
  }
}

// Positions and values: round by round, the standings of the range's rounds so far.
void EvolucionDeClasificacion(const EstadoLiga& liga, const OpcionesClasificacion& opciones,
                              EstadoClasificacion c, EvolucionEquipos& e) {
  c.PuntosVictoria = opciones.PuntosVictoria;
  // The standings state came in by value, so clearing the rounds and switching them on one at a
  // time leaves the caller's standings alone.
  c.JornadaIncluida.fill(false);
  // Position slots past the league's teams must hold no real index, or the search in ValorSerie
  // could take a leftover 0 for team 0.
  for (auto& puestos : e.PuestoPorJornada) puestos.fill(kSinEquipo);
  const RangoEvolucion rango = e.Rango;
  for (int r = rango.EvolIni; r <= rango.EvolFin; ++r) {
    // Back to plain team order, so a round's ranking does not start from the previous round's
    // result.
    for (int t = 0; t < kFilasClasificacion; ++t) c.OrdenClasificacion[t] = static_cast<uint8_t>(t);
    c.JornadaIncluida[r] = true;
    // The included rounds pile up from EvolIni to r, so the table is emptied and summed again;
    // otherwise earlier rounds would be counted repeatedly.
    LimpiarTabla(c.ClasificacionActual, liga.NumEquipos);
    AcumularClasificacion(liga, TodosLosEquipos(), c.ClasificacionActual, c);
    Clasificar(c.OrdenClasificacion, c.ClasificacionActual, liga, opciones, c);
    // The position and value stores are indexed from the start of the range, while the line-up
    // stores use the round number itself: with a range starting at index 5, round index 7 goes in
    // column 2. ValorSerie must keep the same distinction.
    const int j = r - rango.EvolIni;
    for (int k = 0; k < liga.NumEquipos; ++k) e.PuestoPorJornada[k][j] = c.OrdenClasificacion[k];
    for (int t = 0; t < liga.NumEquipos; ++t)
      e.ValorPorJornada[t][j] =
          ValorDelCriterio(c.ClasificacionActual[t], c.CriterioOrden, c.PuntosVictoria);
  }
}

// One entry's goals go into three separate breakdowns, by nationality, by position and by starter
// or substitute, so these must not be added together. A player whose position has no group counts
// in just two of them.
void SumarGolesDeEntrada(const EntradaJugada& x, int r, EvolucionEquipos& e) {
  const int g = x.Goles();
  if (g <= 0) return;
  e.GolesPorOrigen[EsNacional(x.jugador) ? 0 : 1][x.equipo][r] += g;
  if (const auto grupo = GrupoDeGoles(x.jugador)) e.GolesPorDemarcacion[*grupo][x.equipo][r] += g;
  e.GolesPorEntrada[EsTitular(x.indice) ? 0 : 1][x.equipo][r] += g;
}

// The line-up stores: per round, cumulative ones carried over from the round before.
void EvolucionDeAlineaciones(const EstadoLiga& liga, EvolucionEquipos& e) {
  for (int r = e.Rango.EvolIni; r <= e.Rango.EvolFin; ++r) {
    // The copy has to come before this round's entries are added. In the first round of the range
    // it takes the round before, which nothing here has filled, so the totals start with the
    // range. AlineadosPorNacionalidad is left out because it counts one round at a time.
    if (r > 0) {
      for (int t = 0; t < liga.NumEquipos; ++t) {
        for (auto& s : e.TarjetasPorTipo) s[t][r] = s[t][r - 1];
        for (auto& s : e.GolesPorOrigen) s[t][r] = s[t][r - 1];
        for (auto& s : e.GolesPorDemarcacion) s[t][r] = s[t][r - 1];
        for (auto& s : e.GolesPorEntrada) s[t][r] = s[t][r - 1];
      }
    }
    PorEntradasJugadas(liga, r, [&](const EntradaJugada& x) {
      ++e.AlineadosPorNacionalidad[ClaseNacionalidad(x.jugador.Nacionalidad)][x.equipo][r];
      if (x.entrada.Tarjeta < kCodigosTarjeta) ++e.TarjetasPorTipo[x.entrada.Tarjeta][x.equipo][r];
      SumarGolesDeEntrada(x, r, e);
    });
  }
}

void SumarPartido(const Partido& p, ResumenJornada& j) {
  const int l = p.Goles[0];
  const int v = p.Goles[1];
  j.Goles += l + v;
  j.GolesLocales += l;
  j.GolesVisitantes += v;
  if (l > v)
    ++j.VictoriasLocales;
  else if (l < v)
    ++j.VictoriasVisitantes;
  else
    ++j.Empates;
}

void SumarEntrada(const EntradaJugada& x, ResumenJornada& j) {
  ++j.Alineados[ClaseNacionalidad(x.jugador.Nacionalidad)];
  j.Amarillas += AmarillasDeTarjeta(x.entrada.Tarjeta);
  j.Rojas += RojasDeTarjeta(x.entrada.Tarjeta);
  const int g = x.Goles();
  if (g <= 0) return;
  if (EsNacional(x.jugador)) {
    // The same goals go to a per-round figure and to a running total that CalcularEvolucionLiga
    // carried over from the round before.
    j.GolesNacionales += g;
    j.GolesNacionalesAcumulados += g;
  } else {
    j.GolesNoNacionales += g;
    j.GolesNoNacionalesAcumulados += g;
  }
  if (const auto grupo = GrupoDeGoles(x.jugador)) {
    // Same order as the indices GrupoDeGoles returns, goalkeeper to forward.
    int32_t* porGrupo[] = {&j.GolesPorteros, &j.GolesDefensas, &j.GolesMedios, &j.GolesDelanteros};
    *porGrupo[*grupo] += g;
  }
  (EsTitular(x.indice) ? j.GolesTitulares : j.GolesSuplentes) += g;
}

// Smallest and largest of `valores`.
std::pair<int, int> Extremos(const std::vector<int>& valores) {
  // The list must not be empty, as the end iterators would be dereferenced; both chart functions
  // check this first.
  const auto [mn, mx] = std::minmax_element(valores.begin(), valores.end());
  return {*mn, *mx};
}

}  // namespace

RangoEvolucion RangoDeEvolucion(std::optional<IntervaloJornadas> intervalo, int numJornadas) {
  // The labels count from 1 and the stores from 0, so the interval 1 to 4 becomes 0 to 3; without
  // an interval the whole league is taken.
  if (!intervalo) return {0, numJornadas - 1};
  return {intervalo->JorIni - 1, intervalo->JorFin - 1};
}

EvolucionEquipos CalcularEvolucion(const EstadoLiga& liga, const OpcionesClasificacion& opciones,
                                   const EstadoClasificacion& clasificacion, RangoEvolucion rango) {
  EvolucionEquipos e;
  rango.EvolIni = std::max(rango.EvolIni, 0);
  // Capped by the league's length and by kMaxJornadas. If the end falls before the start, the
  // round loops do not run and the chart lines have no values.
  rango.EvolFin = std::min({rango.EvolFin, liga.NumJornadas - 1, kMaxJornadas - 1});
  e.Rango = rango;
  EvolucionDeClasificacion(liga, opciones, clasificacion, e);
  if (HayJugadores(liga.liga, liga.NumEquipos)) EvolucionDeAlineaciones(liga, e);
  return e;
}

EvolucionLiga CalcularEvolucionLiga(const EstadoLiga& liga, RangoEvolucion rango) {
  EvolucionLiga e;
  rango.EvolIni = std::max(rango.EvolIni, 0);
  rango.EvolFin = std::min({rango.EvolFin, liga.NumJornadas - 1, kMaxJornadas - 1});
  e.Rango = rango;
  for (int r = rango.EvolIni; r <= rango.EvolFin; ++r) {
    ResumenJornada& j = e.Resumen[r];
    // Just the two running totals are carried over; the other figures belong to a single round.
    if (r > 0) {
      j.GolesNacionalesAcumulados = e.Resumen[r - 1].GolesNacionalesAcumulados;
      j.GolesNoNacionalesAcumulados = e.Resumen[r - 1].GolesNoNacionalesAcumulados;
    }
    for (int s = 0; s < liga.NumEquipos / 2; ++s) {
      const Partido& p = liga.liga.Partidos[r][s];
      if (EsCierto(p.Jugado)) SumarPartido(p, j);
    }
    PorEntradasJugadas(liga, r, [&](const EntradaJugada& x) { SumarEntrada(x, j); });
  }
  return e;
}

const std::array<SerieEvolucion, kSeriesEquipo>& SeriesEquipo() {
  return kTablaSeriesEquipo;
}

const std::array<SerieEvolucion, kSeriesLiga>& SeriesLiga() {
  return kTablaSeriesLiga;
}

std::vector<int> SeriesDisponibles(bool hayJugadores, bool deLiga) {
  const int total = deLiga ? kSeriesLiga : kSeriesEquipo;
  const int sin = deLiga ? kSeriesLigaSinJugadores : kSeriesEquipoSinJugadores;
  std::vector<int> codigos;
  for (int c = 0; c < (hayJugadores ? total : sin); ++c) codigos.push_back(c);
  return codigos;
}

int ValorSerie(const EvolucionEquipos& e, int codigo, int equipo, int jornada) {
  const int j = jornada - e.Rango.EvolIni;
  auto de = [&](const PorEquipoYJornada& s) { return s[equipo][jornada]; };
  const auto& nac = e.AlineadosPorNacionalidad;
  const auto& tar = e.TarjetasPorTipo;
  switch (codigo) {
    case 0:
      // Positions come back negative so that first place lies highest on the chart: third place
      // gives -3, first gives -1. A 0 means the team was not found.
      for (int k = 0; k < kFilasClasificacion; ++k)
        if (e.PuestoPorJornada[k][j] == equipo) return -(k + 1);
      return 0;
    case 1:
      return e.ValorPorJornada[equipo][j];
    case 2:
      return de(nac[1]);
    case 3:
      return de(nac[2]);
    case 4:
      return de(nac[1]) + de(nac[2]);
    case 5:
      return de(nac[3]);
    case 6:
      return de(nac[4]);
    case 7:
      // Card code 2 counts as two yellows and a red, 3 as a red alone, 4 as one yellow and one
      // red. One card of each code from 1 to 4 therefore makes four yellows and three reds.
      return de(tar[1]) + 2 * de(tar[2]) + de(tar[4]);
    case 8:
      return de(tar[2]) + de(tar[3]) + de(tar[4]);
    case 9:
      return de(e.GolesPorOrigen[0]);
    case 10:
      return de(e.GolesPorOrigen[1]);
    // The series run from forwards to goalkeepers while the store runs from goalkeepers to
    // forwards, hence the falling index.
    case 11:
      return de(e.GolesPorDemarcacion[3]);
    case 12:
      return de(e.GolesPorDemarcacion[2]);
    case 13:
      return de(e.GolesPorDemarcacion[1]);
    case 14:
      return de(e.GolesPorDemarcacion[0]);
    case 15:
      return de(e.GolesPorEntrada[0]);
    case 16:
      return de(e.GolesPorEntrada[1]);
    default:
      return 0;
  }
}

int ValorSerieLiga(const EvolucionLiga& e, int codigo, int jornada) {
  const ResumenJornada& r = e.Resumen[jornada];
  switch (codigo) {
    case 0:
      return r.Goles;
    case 1:
      return r.GolesLocales;
    case 2:
      return r.GolesVisitantes;
    case 3:
      return r.VictoriasLocales + r.VictoriasVisitantes;
    case 4:
      return r.Empates;
    case 5:
      return r.VictoriasLocales;
    case 6:
      return r.VictoriasVisitantes;
    case 7:
      return r.Amarillas;
    case 8:
      return r.Rojas;
    case 9:
    case 10:
    case 11:
    case 12:
      // Codes 9 to 12 map to nationality classes 1 to 4; class 0 has no series.
      return r.Alineados[codigo - 8];
    case 13:
      return r.GolesNacionales;
    case 14:
      return r.GolesNoNacionales;
    case 15:
      return r.GolesNacionalesAcumulados;
    case 16:
      return r.GolesNoNacionalesAcumulados;
    case 17:
      return r.GolesDelanteros;
    case 18:
      return r.GolesMedios;
    case 19:
      return r.GolesDefensas;
    case 20:
      return r.GolesPorteros;
    case 21:
      return r.GolesTitulares;
    case 22:
      return r.GolesSuplentes;
    default:
      return 0;
  }
}

EjeEvolucion EscalaEje(int minimo, int maximo) {
  // The maximum must lie above the minimum, so a flat series at 5 gets an axis from 5 to 6.
  if (maximo <= minimo) return {minimo, minimo + 1, 1};
  int t = maximo - minimo;
  int k = 2;
  // Halves the divisions, rounding up, until 30 or fewer remain, and stretches the maximum so that
  // the span stays a whole multiple of the doubling step. From 0 to 65: 33 divisions up to 66,
  // then 17 up to 68, so a step is 4.
  while (t > 30) {
    t = t / 2 + t % 2;
    maximo += (maximo - minimo) % k;
    k *= 2;
  }
  return {minimo, maximo, t};
}

uint32_t ColorEvolucion(int equipo) {
  return kPaleta[static_cast<std::size_t>(equipo) % kPaleta.size()];
}

int JornadasJugadas(const EstadoLiga& liga, const RangoEvolucion& rango) {
  // Searches backwards for the last round with a played match. Unplayed rounds before it still
  // count: range 2 to 9 with round 6 played last gives 5.
  for (int r = std::min(rango.EvolFin, liga.NumJornadas - 1); r >= rango.EvolIni; --r)
    for (int s = 0; s < liga.NumEquipos / 2; ++s)
      if (EsCierto(liga.liga.Partidos[r][s].Jugado)) return r - rango.EvolIni + 1;
  return 0;
}

namespace {
// The values after the last played round go; the axis, worked out over the whole range, stays.
void QuitarJornadasNoJugadas(const EstadoLiga& liga, const RangoEvolucion& rango,
                             GraficoEvolucion& g) {
  const auto jugadas = static_cast<std::size_t>(JornadasJugadas(liga, rango));
  for (LineaGrafico& l : g.lineas)
    if (l.valores.size() > jugadas) l.valores.resize(jugadas);
}
}  // namespace

GraficoEvolucion GraficoEquipos(const EstadoLiga& liga, const EvolucionEquipos& e, int codigo,
                                const std::vector<int>& equipos) {
  GraficoEvolucion g;
  const RangoEvolucion rango = e.Rango;
  for (int r = rango.EvolIni; r <= rango.EvolFin; ++r) g.categorias.push_back(r + 1);
  std::vector<int> todos, primeros, ultimos;
  for (int t : equipos) {
    LineaGrafico l{Utf8DesdeCp1252(liga.liga.NombresCortos[t].Texto()), t, ColorEvolucion(t), {}};
    for (int r = rango.EvolIni; r <= rango.EvolFin; ++r)
      l.valores.push_back(ValorSerie(e, codigo, t, r));
    if (!l.valores.empty()) {
      todos.insert(todos.end(), l.valores.begin(), l.valores.end());
      primeros.push_back(l.valores.front());
      ultimos.push_back(l.valores.back());
    }
    g.lineas.push_back(std::move(l));
  }
  if (codigo == 0) {
    // Matches the negative positions of ValorSerie: 20 teams give an axis from -20 to -1 with 19
    // divisions.
    g.eje = {-liga.NumEquipos, -1, liga.NumEquipos - 1};
  } else if (codigo >= 2 && codigo <= 6) {
    // A side has 14 line-up entries, which bounds these head counts for a team playing once in the
    // round.
    g.eje = {0, 14, 14};
  } else if (!todos.empty()) {
    // The cumulative series grow: their extremes are in the first and the last round.
    const bool acumulada = codigo >= 7;
    const int minimo = acumulada ? Extremos(primeros).first : Extremos(todos).first;
    const int maximo = acumulada ? Extremos(ultimos).second : Extremos(todos).second;
    g.eje = EscalaEje(minimo, maximo);
  }
  // Has to follow the axis calculation, which uses the full lists; the categories keep the whole
  // range too.
  QuitarJornadasNoJugadas(liga, rango, g);
  return g;
}

GraficoEvolucion GraficoLiga(const EstadoLiga& liga, const EvolucionLiga& e, int codigo) {
  GraficoEvolucion g;
  const RangoEvolucion rango = e.Rango;
  LineaGrafico l{std::string(kTablaSeriesLiga[codigo].texto), 0, ColorEvolucion(0), {}};
  for (int r = rango.EvolIni; r <= rango.EvolFin; ++r) {
    g.categorias.push_back(r + 1);
    l.valores.push_back(ValorSerieLiga(e, codigo, r));
  }
  if (codigo >= 3 && codigo <= 6) {
    // A round has half as many matches as teams, so wins and draws cannot exceed that: 20 teams
    // give 0 to 10.
    g.eje = {0, liga.NumEquipos / 2, liga.NumEquipos / 2};
  } else if (!l.valores.empty()) {
    // The running totals do not fall, because entries add positive goals, so the first and last
    // values are the extremes.
    const bool acumulada = codigo == 15 || codigo == 16;
    const auto [mn, mx] = Extremos(l.valores);
    g.eje = acumulada ? EscalaEje(l.valores.front(), l.valores.back()) : EscalaEje(mn, mx);
  }
  g.lineas.push_back(std::move(l));
  QuitarJornadasNoJugadas(liga, rango, g);
  return g;
}

int TamanoFuenteEvolucion(int numEquipos, int numJornadas, const RangoEvolucion& rango) {
  // From 14 teams on, the size depends on the whole league, so changing the range does not alter
  // it: 38 rounds give 8 even for a range of five. Smaller leagues go by the range.
  const int jornadas = numEquipos >= 14 ? numJornadas : rango.Jornadas();
  if (jornadas < 14) return 16;
  if (jornadas < 26) return 12;
  if (jornadas < 38) return 10;
  return 8;
}

SeleccionGrafico MoverSeleccion(SeleccionGrafico s, TeclaGrafico tecla, int lineas, int puntos) {
  using T = SeleccionGrafico::Tipo;
  if (s.tipo == T::Nada || lineas <= 0 || puntos <= 0) return s;
  const bool deLinea = tecla == TeclaGrafico::Inicio || tecla == TeclaGrafico::Fin;
  if (deLinea) {
    // Inicio and Fin change line and select it as a whole, dropping the point.
    s.tipo = T::Serie;
    s.serie = std::clamp(s.serie + (tecla == TeclaGrafico::Inicio ? -1 : 1), 0, lineas - 1);
    return s;
  }
  // From a whole line, either page key selects its first point; the next press starts moving.
  if (s.tipo == T::Serie) return {T::Punto, s.serie, 0};
  s.punto = std::clamp(s.punto + (tecla == TeclaGrafico::RePag ? -1 : 1), 0, puntos - 1);
  return s;
}

SeleccionGrafico MoverSeleccionLiga(SeleccionGrafico s, TeclaGrafico tecla, int puntos) {
  if (s.tipo != SeleccionGrafico::Tipo::Punto || puntos <= 0) return s;
  if (tecla == TeclaGrafico::RePag) s.punto = std::max(s.punto - 1, 0);
  if (tecla == TeclaGrafico::AvPag) s.punto = std::min(s.punto + 1, puntos - 1);
  return s;
}

std::string TituloLineaEquipo(const EstadoLiga& liga, int equipo) {
  return std::string(kTituloEvolucion) + "  [" +
         Utf8DesdeCp1252(liga.liga.NombresCortos[equipo].Texto()) + "]";
}

std::string TituloPuntoEquipo(const EstadoLiga& liga, int equipo, int jornada, int codigo,
                              int valor) {
  auto nombre = [&](int t) { return Utf8DesdeCp1252(liga.liga.NombresCortos[t].Texto()); };
  // Stands when the team has no match in the round, so the title still names it.
  std::string partido = nombre(equipo);
  for (int s = 0; s < liga.NumEquipos / 2; ++s) {
    const Partido& p = liga.liga.Partidos[jornada][s];
    if (p.Equipos[0] != equipo && p.Equipos[1] != equipo) continue;
    partido = EsCierto(p.Jugado) ? nombre(p.Equipos[0]) + " " + std::to_string(p.Goles[0]) + " - " +
                                       std::to_string(p.Goles[1]) + " " + nombre(p.Equipos[1])
                                 : nombre(p.Equipos[0]) + " - " + nombre(p.Equipos[1]);
    break;
  }
  // The sign is dropped because positions are held as negatives: -3 is shown as 3.
  return std::string(kTituloEvolucion) + "  [" + partido + "] [Jornada " +
         std::to_string(jornada + 1) + ", " + std::string(kTablaSeriesEquipo[codigo].texto) + ": " +
         std::to_string(std::abs(valor)) + "]";
}

std::string TituloPuntoLiga(int valor, int jornada) {
  return std::string(kTituloEvolucionLiga) + " [" + std::to_string(valor) + ", Jornada " +
         std::to_string(jornada + 1) + "]";
}

std::string_view ConsejoGrafico(SeleccionGrafico s, bool deLiga) {
  if (deLiga) return s.tipo == SeleccionGrafico::Tipo::Punto ? "Cambiar Jornada:(RePag,AvPag)" : "";
  if (s.tipo == SeleccionGrafico::Tipo::Nada) return "";
  return "Cambiar Equipo:(Inicio,Fin);Cambiar Jornada:(RePag,AvPag)";
}

std::string TituloImpresion(bool deLiga, int codigo) {
  if (!deLiga) return std::string(kTituloEvolucion);
  return std::string(kTituloEvolucionLiga) + "   " + std::string(kTablaSeriesLiga[codigo].texto);
}

ResultadoPapel ImprimirEvolucion(Pagina& pagina, std::string_view titulo, const std::string& imagen,
                                 bool& impreso) {
  // Cleared first, so an early return for a paper problem reports nothing printed. The returned
  // value is about the paper alone; a caller has to read impreso to know whether the document was
  // finished.
  impreso = false;
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  pagina.TituloCentrado(titulo, 10, 0, 1000);
  pagina.DibujarImagen(imagen, 500, 1500, 10000, 8500);
  impreso = pagina.FinDocumento();
  return papel;
}

}  // namespace tornelo
