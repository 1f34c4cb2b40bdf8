/*
 * Tests the charts of a season's progress, for chosen teams and for the league as a whole. Results
 * and line-ups are written into a small test league, the series are calculated over a range of
 * rounds, and a chart is built from them with its values, round labels and axis. Positions are
 * compared with a ranking recalculated for the same rounds, so both paths must agree. Series are
 * picked by number, and team and league charts number theirs differently. The later tests cover
 * the axis scale, keyboard selection, captions, font size, colours and the printed page.
 */
#include <gtest/gtest.h>

#include <set>

#include "competition/Evolucion.h"
#include "people/Marca.h"
#include "reports/PaginaGrabadora.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// A player of position `demarcacion` and nationality `nacionalidad` wearing number 7 in the
// squad of `equipo`.
void DarPlantilla(LigaDePrueba& l, int equipo, uint8_t demarcacion, uint8_t nacionalidad) {
  // The number 7 links squad and line-up: the tests write entries with the same number, through
  // which the player's position and nationality are found.
  prueba::AnadirJugador(l.liga.liga, equipo, 7, nacionalidad).Demarcacion = demarcacion;
}

// Side of `equipo` in `p`.
int LadoDe(const Partido& p, int equipo) {
  return p.Equipos[0] == equipo ? 0 : 1;
}

// An interval counts rounds from 1 while the resulting range counts from 0, so {5, 8} becomes {4,
// 7}. The options are read from the league at each call, so a test can change a league setting and
// call again.
EvolucionEquipos Evolucion(LigaDePrueba& l, std::optional<IntervaloJornadas> intervalo = {}) {
  return CalcularEvolucion(l.liga, OpcionesDe(l.liga), l.estado,
                           RangoDeEvolucion(intervalo, l.liga.NumJornadas));
}

// The ranking of the standings window with only the rounds `desde` to `hasta` (0-based).
Ordenacion Clasificacion(LigaDePrueba& l, int desde, int hasta) {
  // Works on a copy, so the included rounds and the ranking of the test's own state stay as they
  // were.
  EstadoClasificacion c = l.estado;
  for (int r = 0; r < kMaxJornadas; ++r) c.JornadaIncluida[r] = r >= desde && r <= hasta;
  RecalcularClasificacion(l.liga, OpcionesDe(l.liga), c);
  return c.OrdenClasificacion;
}

TEST(Evolucion, AnIntervalChartsItsRoundsAndCountsOnlyThemFromItsFirst) {
  LigaDePrueba l(6);
  // Team 5 wins rounds 1 to 4, then loses round 5 heavily.
  for (int r = 0; r < 4; ++r) l.JugarEquipo(r, 5, 3, 0);
  const Partido& quinta = l.JugarEquipo(4, 5, 0, 4);
  // The fixture list decides who meets team 5 in round 5 and on which side, so the winner is
  // looked up instead of assumed.
  const int ganador = quinta.Equipos[0] == 5 ? quinta.Equipos[1] : quinta.Equipos[0];
  l.JugarEquipo(5, 2, 1, 0);
  l.JugarEquipo(6, 2, 1, 0);
  l.JugarEquipo(7, 0, 2, 2);
  const EvolucionEquipos e = Evolucion(l, IntervaloJornadas{5, 8});
  EXPECT_EQ(e.Rango, (RangoEvolucion{4, 7}));

  const GraficoEvolucion g = GraficoEquipos(l.liga, e, 0, {ganador, 5});
  EXPECT_EQ(g.categorias, (std::vector<int>{5, 6, 7, 8}));
  // After round 5 only round 5 counts: its winner leads, team 5 (four earlier wins) is last.
  EXPECT_EQ(g.lineas[0].valores.front(), -1);
  EXPECT_EQ(g.lineas[1].valores.front(), -6);
  for (int r = 4; r < 8; ++r)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(e.PuestoPorJornada[k][r - 4], Clasificacion(l, 4, r)[k]) << r << " " << k;
}

TEST(Evolucion, TheLeaderIsDrawnAtTheTopOfPositions) {
  LigaDePrueba l(20);
  l.JugarEquipo(0, 13, 2, 0);
  const GraficoEvolucion g = GraficoEquipos(l.liga, Evolucion(l), 0, {13});
  EXPECT_EQ(g.lineas[0].valores.front(), -1);
  // With positions negated, a greater value is a better place: -1 is the top of the axis and -20,
  // the last of 20 teams, the bottom. The third number is the step, here the whole span of 19.
  EXPECT_EQ(g.eje, (EjeEvolucion{-20, -1, 19}));
  EXPECT_EQ(g.lineas[0].nombre, "EQUIPO 14");
  EXPECT_EQ(g.lineas[0].color, ColorEvolucion(13));
}

TEST(Evolucion, AccumulatedPointsChartTheValueOfTheStandingsOrder) {
  LigaDePrueba l(4);
  l.JugarEquipo(0, 1, 3, 4);
  l.JugarEquipo(1, 1, 2, 0);
  // Team 1 loses 3-4 and then wins 2-0: points 0 and 3, goals scored 3 and 5, conceded 4 and 4.
  // The difference criteria expect 0 in both rounds, although the overall difference goes from -1
  // to 1.
  struct Caso {
    uint8_t criterio;
    std::vector<int> valores;  // team 1, rounds 1 and 2
  } casos[] = {
      {kCriterioPuntos, {0, 3}},      {kCriterioGolesFavor, {3, 5}},
      {kCriterioGolesContra, {4, 4}}, {kCriterioDiferenciaCasa, {0, 0}},
      {kCriterioDiferencia, {0, 0}},
  };
  for (const Caso& c : casos) {
    l.estado.CriterioOrden = c.criterio;
    const GraficoEvolucion g =
        GraficoEquipos(l.liga, Evolucion(l, IntervaloJornadas{1, 2}), 1, {1});
    EXPECT_EQ(g.lineas[0].valores, c.valores) << int(c.criterio);
  }
  // The win value must reach the chart through the league's options: the same win in round 2 now
  // adds 2 points, giving {0, 2}.
  l.liga.PuntosVictoriaActual = 2;
  l.estado.CriterioOrden = kCriterioPuntos;
  EXPECT_EQ(GraficoEquipos(l.liga, Evolucion(l, IntervaloJornadas{1, 2}), 1, {1}).lineas[0].valores,
            (std::vector<int>{0, 2}));
}

TEST(Evolucion, PositionsFollowTheHeadToHeadStepOfTheStandings) {
  // A fixed seed makes the results the same on each run, and the unsigned multiplication wraps by
  // definition. Each side scores 0 or 1.
  LigaDePrueba l(6);
  // Few goals, so that teams end level on points and their meetings decide.
  uint32_t azar = 7;
  for (int r = 0; r < l.liga.NumJornadas; ++r)
    for (int s = 0; s < 3; ++s) {
      Partido& p = l.liga.liga.Partidos[r][s];
      p.Jugado = kVerdadero;
      azar = azar * 1103515245u + 12345u;
      p.Goles = {static_cast<uint8_t>((azar >> 16) % 2), static_cast<uint8_t>((azar >> 20) % 2), 0};
    }
  // The fixture is only worth something when the meetings change a ranking along the way.
  int rondasCambiadas = 0;
  for (int r = 0; r < l.liga.NumJornadas; ++r) {
    // Each round is ranked without and then with the meetings. The order matters: the loop ends
    // with the option on, and the charts calculated below rely on that.
    l.liga.liga.Particulares = kFalso;
    const Ordenacion sin = Clasificacion(l, 0, r);
    l.liga.liga.Particulares = kVerdadero;
    rondasCambiadas += sin != Clasificacion(l, 0, r);
  }
  // Were no ranking changed by the meetings, the comparison below would pass even if the charts
  // ignored them, so the test stops here.
  ASSERT_GT(rondasCambiadas, 0);

  const EvolucionEquipos e = Evolucion(l);
  for (int r = 0; r < l.liga.NumJornadas; ++r)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(e.PuestoPorJornada[k][r], Clasificacion(l, 0, r)[k]) << r << " " << k;
}

// One line-up entry of team 0 in round 1 and what the series read from it.
struct CasoAlineacion {
  const char* nombre;
  uint8_t demarcacion;
  uint8_t nacionalidad;
  int indice;
  uint8_t tarjeta;
  int16_t marca;
  std::vector<std::pair<int, int>> equipo;  // team series code, value
  std::vector<std::pair<int, int>> liga;    // league series code, value
};

TEST(Evolucion, LineUpEntriesFeedThePlayerSeries) {
  // The mark is not a plain goal count: 45 gives a goalkeeper one goal, 30 gives him none, and
  // 1000 gives an outfield player none. Series 7 counts yellow cards and 8 red ones, so a double
  // yellow is 2 and 1, a yellow then red 1 and 1. Position 40 belongs to none of the four position
  // series, yet its goal still enters the totals.
  const CasoAlineacion casos[] = {
      {"goalkeeper, 30 not conceded",
       kPosicionPortero,
       1,
       0,
       kSinTarjeta,
       30,
       {{14, 0}, {9, 0}, {15, 0}, {2, 1}},
       {{20, 0}, {13, 0}, {0, 1}, {9, 1}}},
      {"goalkeeper with a goal",
       kPosicionPortero,
       1,
       0,
       kSinTarjeta,
       45,
       {{14, 1}, {9, 1}, {15, 1}},
       {{20, 1}, {13, 1}, {15, 1}, {21, 1}}},
      {"two yellows",
       4,
       3,
       3,
       kDobleAmarilla,
       0,
       {{7, 2}, {8, 1}, {5, 1}},
       {{7, 2}, {8, 1}, {11, 1}}},
      {"yellow then red", 4, 0, 3, kAmarillaYRoja, 0, {{7, 1}, {8, 1}}, {{7, 1}, {8, 1}}},
      {"straight red", 4, 0, 3, kRoja, 0, {{7, 0}, {8, 1}}, {{7, 0}, {8, 1}}},
      {"foreign substitute forward",
       13,
       4,
       12,
       kSinTarjeta,
       2,
       {{11, 2}, {10, 2}, {16, 2}, {6, 1}, {9, 0}},
       {{17, 2}, {14, 2}, {16, 2}, {22, 2}, {12, 1}}},
      {"naturalised midfielder",
       9,
       2,
       5,
       kSinTarjeta,
       1,
       {{12, 1}, {9, 1}, {3, 1}, {4, 1}},
       {{18, 1}, {13, 1}, {10, 1}}},
      {"an own goal is no goal of his",
       1,
       1,
       2,
       kSinTarjeta,
       1000,
       {{13, 0}, {9, 0}},
       {{19, 0}, {13, 0}}},
      {"a position outside the list",
       40,
       1,
       2,
       kSinTarjeta,
       1,
       {{9, 1}, {15, 1}, {11, 0}, {12, 0}, {13, 0}, {14, 0}},
       {{13, 1}, {17, 0}, {18, 0}, {19, 0}, {20, 0}}},
  };
  for (const CasoAlineacion& c : casos) {
    LigaDePrueba l(4);
    DarPlantilla(l, 0, c.demarcacion, c.nacionalidad);
    Partido& p = l.JugarEquipo(0, 0, 1, 0);
    // The entry must go to the side on which team 0 plays. The reference points into the league,
    // so this write is seen by the calculations below.
    EntradaAlineacion& entrada = p.Alineacion[LadoDe(p, 0)][c.indice];
    entrada = {7, c.tarjeta, c.marca};
    const EvolucionEquipos e = Evolucion(l);
    for (const auto& [codigo, valor] : c.equipo)
      EXPECT_EQ(ValorSerie(e, codigo, 0, 0), valor) << c.nombre << ", team series " << codigo;
    // Player goals come from the marks and match goals from the score: the first goalkeeper case
    // expects 1 in league series 0 from the 1-0 result, but 0 in series 13.
    const EvolucionLiga el = CalcularEvolucionLiga(l.liga, e.Rango);
    for (const auto& [codigo, valor] : c.liga)
      EXPECT_EQ(ValorSerieLiga(el, codigo, 0), valor) << c.nombre << ", league series " << codigo;
  }
}

TEST(Evolucion, GoalsAndCardsAccumulateFieldedPlayersDoNot) {
  LigaDePrueba l(4);
  DarPlantilla(l, 0, 3, 1);
  for (int r : {0, 2}) {
    Partido& p = l.JugarEquipo(r, 0, 1, 0);
    p.Alineacion[LadoDe(p, 0)][0] = {7, kAmarilla, 1};
  }
  // Unplayed matches and entries without a number count for nothing.
  Partido& sinJugar = l.PartidoDe(1, 0);
  sinJugar.Alineacion[LadoDe(sinJugar, 0)][0] = {7, kRoja, 3};
  // This is the played match of round 3 again. Its second entry has number 0, so its red card and
  // mark must be left out although the match counts.
  Partido& p = l.PartidoDe(2, 0);
  p.Alineacion[LadoDe(p, 0)][1] = {0, kRoja, 3};

  // Round 3 is the last one played: the charts stop there.
  const EvolucionEquipos e = Evolucion(l);
  // Goals and yellow cards carry over the unplayed round 2 as a running total, 1, 1, 2. Fielded
  // players are counted per round, so there it drops to 0.
  EXPECT_EQ(GraficoEquipos(l.liga, e, 11, {0}).lineas[0].valores, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(GraficoEquipos(l.liga, e, 7, {0}).lineas[0].valores, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(GraficoEquipos(l.liga, e, 2, {0}).lineas[0].valores, (std::vector<int>{1, 0, 1}));
  const EvolucionLiga el = CalcularEvolucionLiga(l.liga, e.Rango);
  // Series 13 and 15 read the same goals, the first per round and the second as a running total.
  EXPECT_EQ(GraficoLiga(l.liga, el, 13).lineas[0].valores, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(GraficoLiga(l.liga, el, 15).lineas[0].valores, (std::vector<int>{1, 1, 2}));
  // An interval starts the running totals afresh.
  const EvolucionLiga desde2 = CalcularEvolucionLiga(l.liga, {1, 5});
  EXPECT_EQ(GraficoLiga(l.liga, desde2, 15).lineas[0].valores, (std::vector<int>{0, 1}));
  EXPECT_EQ(
      GraficoEquipos(l.liga, Evolucion(l, IntervaloJornadas{2, 6}), 11, {0}).lineas[0].valores,
      (std::vector<int>{0, 1}));
}

// The rounds after the last played one keep their place on the axis and get no point; a round
// left unplayed between played ones keeps its point.
TEST(Evolucion, NoPointsAfterTheLastPlayedRound) {
  LigaDePrueba l(4);
  l.JugarEquipo(0, 0, 2, 1);
  l.JugarEquipo(2, 0, 0, 3);
  const EvolucionLiga el = CalcularEvolucionLiga(l.liga, {0, 5});
  const GraficoEvolucion goles = GraficoLiga(l.liga, el, 0);
  // Six round labels but three values: the axis keeps its full length while the line ends at round
  // 3. The unplayed round 2 gives the 0 between the 2-1 and 0-3 results, each worth 3 goals.
  EXPECT_EQ(goles.categorias.size(), 6u);
  EXPECT_EQ(goles.lineas[0].valores, (std::vector<int>{3, 0, 3}));
  EXPECT_EQ(goles.eje.minimo, 0);
  const GraficoEvolucion puestos = GraficoEquipos(l.liga, Evolucion(l), 0, {0, 1});
  EXPECT_EQ(puestos.Puntos(), 3);
  EXPECT_EQ(puestos.lineas[1].valores.size(), 3u);
  EXPECT_EQ(puestos.eje, (EjeEvolucion{-4, -1, 3}));
  // Nothing played: an empty chart on the whole axis.
  EXPECT_EQ(GraficoLiga(l.liga, CalcularEvolucionLiga(l.liga, {3, 5}), 0).Puntos(), 0);
  // Counts the rounds from the start of the range up to the last played one, not those with a
  // match played: rounds 2 and 3 give 2, though only round 3 has a result.
  EXPECT_EQ(JornadasJugadas(l.liga, {1, 5}), 2);
}

TEST(Evolucion, LeagueResultsPerRound) {
  LigaDePrueba l(4);
  l.liga.liga.Partidos[0][0].Jugado = kVerdadero;
  l.liga.liga.Partidos[0][0].Goles = {2, 1, 0};
  l.liga.liga.Partidos[0][1].Jugado = kVerdadero;
  l.liga.liga.Partidos[0][1].Goles = {0, 3, 0};
  l.liga.liga.Partidos[1][0].Jugado = kVerdadero;
  l.liga.liga.Partidos[1][0].Goles = {1, 1, 0};
  const EvolucionLiga e = CalcularEvolucionLiga(l.liga, {0, 5});
  // One row per series, with rounds 1 and 2 as columns. Round 1 has 2-1 and 0-3: 6 goals, 2 at
  // home and 4 away, 2 wins, no draw, one home and one away win. Round 2 has a single 1-1.
  const int esperado[][2] = {{6, 2}, {2, 1}, {4, 1}, {2, 0}, {0, 1}, {1, 0}, {1, 0}};
  for (int codigo = 0; codigo < 7; ++codigo)
    for (int r = 0; r < 2; ++r)
      EXPECT_EQ(ValorSerieLiga(e, codigo, r), esperado[codigo][r]) << codigo << " " << r;
  // Wins and draws run from no match to every match of a round.
  EXPECT_EQ(GraficoLiga(l.liga, e, 4).eje, (EjeEvolucion{0, 2, 2}));
  EXPECT_EQ(GraficoLiga(l.liga, e, 0).eje, (EjeEvolucion{0, 6, 6}));
}

TEST(Evolucion, ALeagueWithoutSquadsOffersOnlyTheResultSeries) {
  // The first argument tells whether there are squads, the second whether the league chart is
  // meant. Squads raise the team series from 2 to 17 and the league series from 7 to 23.
  EXPECT_EQ(SeriesDisponibles(false, false), (std::vector<int>{0, 1}));
  EXPECT_EQ(SeriesDisponibles(false, true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(SeriesDisponibles(true, false).size(), 17u);
  EXPECT_EQ(SeriesDisponibles(true, true).size(), 23u);
  EXPECT_EQ(SeriesEquipo()[4].texto, "Nacionales+NaZados.");
  EXPECT_EQ(SeriesLiga()[16].texto, "Goles No Nacionales*");

  // Without squads the line-ups are not read at all.
  LigaDePrueba l(4);
  Partido& p = l.JugarEquipo(0, 0, 1, 0);
  p.Alineacion[LadoDe(p, 0)][0] = {7, kAmarilla, 1};
  EXPECT_EQ(ValorSerie(Evolucion(l), 7, 0, 0), 0);
}

TEST(Evolucion, AxisScale) {
  // Spans up to 30 take one step, 45 takes two and 70 takes four. The step is rounded up and the
  // maximum moves with it: 70 over four steps gives 18, so the axis ends at 72.
  struct Caso {
    int minimo, maximo;
    EjeEvolucion eje;
  } casos[] =
      {
          {0, 45, {0, 46, 23}}, {0, 30, {0, 30, 30}},   {0, 31, {0, 32, 16}},
          {0, 70, {0, 72, 18}}, {0, 100, {0, 100, 25}}, {-5, 40, {-5, 41, 23}},
          {3, 3, {3, 4, 1}},  // a flat chart still has an axis
      };
  for (const Caso& c : casos)
    EXPECT_EQ(EscalaEje(c.minimo, c.maximo), c.eje) << c.minimo << ".." << c.maximo;
}

TEST(Evolucion, FixedScalesAndCumulativeExtremes) {
  LigaDePrueba l(4);
  DarPlantilla(l, 0, 3, 1);
  DarPlantilla(l, 1, 3, 1);
  Partido& p = l.JugarEquipo(0, 0, 9, 0);
  p.Alineacion[LadoDe(p, 0)][0] = {7, 0, 9};
  // Round 6 is the last of the league, so the chart covers the whole season and team 1 stays at 0
  // until then.
  Partido& q = l.JugarEquipo(5, 1, 40, 0);
  q.Alineacion[LadoDe(q, 1)][0] = {7, 0, 40};
  const EvolucionEquipos e = Evolucion(l);
  // The number of fielded players has a fixed axis from 0 to 14, whatever the values are.
  EXPECT_EQ(GraficoEquipos(l.liga, e, 2, {0, 1}).eje, (EjeEvolucion{0, 14, 14}));
  // Goals of forwards: from team 1's 0 in round 1 to its 40 in round 6.
  EXPECT_EQ(GraficoEquipos(l.liga, e, 11, {0, 1}).eje, (EjeEvolucion{0, 40, 20}));
  // The extremes come only from the teams drawn. Team 0 alone is flat at 9, so the maximum is
  // raised to 10.
  EXPECT_EQ(GraficoEquipos(l.liga, e, 11, {0}).eje, (EjeEvolucion{9, 10, 1}));
}

TEST(Evolucion, KeyMoves) {
  using T = SeleccionGrafico::Tipo;
  using K = TeclaGrafico;
  struct Caso {
    // Holds the type, the line and the point. From a point, Inicio and Fin select the neighbouring
    // line and keep the point number. From a line, either page key goes to its first point,
    // ignoring the stored number.
    SeleccionGrafico antes;
    K tecla;
    SeleccionGrafico despues;
  } casos[] = {
      {{T::Punto, 1, 2}, K::RePag, {T::Punto, 1, 1}},
      {{T::Punto, 1, 2}, K::AvPag, {T::Punto, 1, 3}},
      {{T::Punto, 1, 0}, K::RePag, {T::Punto, 1, 0}},
      {{T::Punto, 1, 4}, K::AvPag, {T::Punto, 1, 4}},
      {{T::Punto, 1, 2}, K::Inicio, {T::Serie, 0, 2}},
      {{T::Punto, 1, 2}, K::Fin, {T::Serie, 2, 2}},
      {{T::Serie, 1, 0}, K::Inicio, {T::Serie, 0, 0}},
      {{T::Serie, 0, 0}, K::Inicio, {T::Serie, 0, 0}},
      {{T::Serie, 2, 0}, K::Fin, {T::Serie, 2, 0}},
      {{T::Serie, 2, 3}, K::AvPag, {T::Punto, 2, 0}},
      {{T::Serie, 2, 3}, K::RePag, {T::Punto, 2, 0}},
      {{T::Nada, 0, 0}, K::Fin, {T::Nada, 0, 0}},
  };
  for (const Caso& c : casos) EXPECT_EQ(MoverSeleccion(c.antes, c.tecla, 3, 5), c.despues);

  // The league chart has a single line, so Inicio leaves the selection as it was.
  EXPECT_EQ(MoverSeleccionLiga({T::Punto, 0, 2}, K::RePag, 5), (SeleccionGrafico{T::Punto, 0, 1}));
  EXPECT_EQ(MoverSeleccionLiga({T::Punto, 0, 4}, K::AvPag, 5), (SeleccionGrafico{T::Punto, 0, 4}));
  EXPECT_EQ(MoverSeleccionLiga({T::Punto, 0, 2}, K::Inicio, 5), (SeleccionGrafico{T::Punto, 0, 2}));
}

TEST(Evolucion, SelectionCaptionsAndTooltips) {
  LigaDePrueba l(4);
  Partido& p = l.JugarEquipo(2, 3, 2, 1);
  const int rival = p.Equipos[0] == 3 ? p.Equipos[1] : p.Equipos[0];
  // The caption names the home team first, so team 3's 2-1 win reads 1 - 2 when it played away.
  const std::string partido = p.Equipos[0] == 3
                                  ? "EQUIPO 4 2 - 1 EQUIPO " + std::to_string(rival + 1)
                                  : "EQUIPO " + std::to_string(rival + 1) + " 1 - 2 EQUIPO 4";
  EXPECT_EQ(TituloLineaEquipo(l.liga, 3), "Evolución  [EQUIPO 4]");
  // The stored position -1 is shown without its sign, and round index 2 as Jornada 3.
  EXPECT_EQ(TituloPuntoEquipo(l.liga, 3, 2, 0, -1),
            "Evolución  [" + partido + "] [Jornada 3, Puestos: 1]");
  const Partido& sinJugar = l.PartidoDe(0, 3);
  EXPECT_EQ(TituloPuntoEquipo(l.liga, 3, 0, 1, 0),
            "Evolución  [EQUIPO " + std::to_string(sinJugar.Equipos[0] + 1) + " - EQUIPO " +
                std::to_string(sinJugar.Equipos[1] + 1) + "] [Jornada 1, Puntos Acumulados: 0]");
  EXPECT_EQ(TituloPuntoLiga(7, 4), "Evolución de la Liga [7, Jornada 5]");

  using T = SeleccionGrafico::Tipo;
  EXPECT_EQ(ConsejoGrafico({T::Serie, 0, 0}, false),
            "Cambiar Equipo:(Inicio,Fin);Cambiar Jornada:(RePag,AvPag)");
  EXPECT_EQ(ConsejoGrafico({T::Nada, 0, 0}, false), "");
  EXPECT_EQ(ConsejoGrafico({T::Punto, 0, 0}, true), "Cambiar Jornada:(RePag,AvPag)");
  EXPECT_EQ(TituloImpresion(true, 3), "Evolución de la Liga   Victorias");
  EXPECT_EQ(TituloImpresion(false, 3), "Evolución");
}

TEST(Evolucion, FontSizeAndPalette) {
  // The length of the range counts as well as the league's size: 12 teams get 16 for 13 rounds but
  // 12 for all 22.
  struct Caso {
    int equipos, jornadas, rango, tamano;
  } casos[] = {{4, 6, 6, 16},   {12, 22, 13, 16}, {12, 22, 22, 12}, {14, 26, 5, 10},
               {20, 38, 10, 8}, {18, 34, 34, 10}, {16, 30, 3, 10}};
  for (const Caso& c : casos)
    EXPECT_EQ(TamanoFuenteEvolucion(c.equipos, c.jornadas, {0, c.rango - 1}), c.tamano);

  // A set drops repeated colours, so its size is the number of different ones.
  std::set<uint32_t> colores;
  for (int t = 0; t < kMaxEquipos; ++t) colores.insert(ColorEvolucion(t));
  EXPECT_EQ(colores.size(), 26u);
  EXPECT_EQ(ColorEvolucion(0), ColorRgb(0, 202, 0));
}

TEST(Evolucion, PrintedChart) {
  PaginaGrabadora pagina(12000, 16000);
  bool impreso = false;
  EXPECT_EQ(ImprimirEvolucion(pagina, "Evolución", "grafico.png", impreso),
            ResultadoPapel::Correcto);
  EXPECT_TRUE(impreso);
  ASSERT_EQ(pagina.Textos().size(), 1u);
  EXPECT_EQ(pagina.Textos()[0].texto, "Evolución");
  EXPECT_EQ(pagina.Textos()[0].y, 1000);
  EXPECT_EQ(pagina.Textos()[0].puntos, 10);
  EXPECT_TRUE(pagina.Textos()[0].negrita);
  ASSERT_EQ(pagina.Dibujos().size(), 1u);
  EXPECT_EQ(pagina.Dibujos()[0].que, "grafico.png");
  EXPECT_EQ(pagina.Dibujos()[0].x, 500);
  // The chart starts at 1500 and is 8500 high, so it ends at 10000. The second page is 9999 high,
  // one unit too short.
  EXPECT_EQ(pagina.Dibujos()[0].y, 1500);
  EXPECT_EQ(pagina.Dibujos()[0].ancho, 10000);
  EXPECT_EQ(pagina.Dibujos()[0].alto, 8500);
  EXPECT_EQ(pagina.DocumentosTerminados(), 1);

  PaginaGrabadora corta(11500, 9999);
  EXPECT_EQ(ImprimirEvolucion(corta, "Evolución", "grafico.png", impreso),
            ResultadoPapel::DemasiadoCorto);
  // The flag is still true from the first page, so this also shows that a refused print clears it.
  EXPECT_FALSE(impreso);
  EXPECT_TRUE(corta.Textos().empty());
}

}  // namespace
}  // namespace tornelo
