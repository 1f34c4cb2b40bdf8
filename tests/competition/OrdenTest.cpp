// Ranking: criteria chains, the quicksort's order of level teams, sanctions, head-to-head and
// the previous ranking.
#include <gtest/gtest.h>

#include <vector>

#include "competition/Clasificacion.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// The ranking has a fixed size, and only its first n places belong to teams of the league.
std::vector<int> Ranking(const Ordenacion& orden, int n) {
  return std::vector<int>(orden.begin(), orden.begin() + n);
}

// Criterion, sanctions and included rounds are taken from the league's state, so a test sets them
// before calling. The win value, head-to-head and arrows come from the options.
std::vector<int> Recalcular(LigaDePrueba& l, OpcionesClasificacion o = {}) {
  RecalcularClasificacion(l.liga, o, l.estado);
  return Ranking(l.estado.OrdenClasificacion, l.liga.NumEquipos);
}

TEST(OrdenarEquipos, EmptyTablesRankAsTheQuicksortLeavesLevelTeams) {
  // With no match played the teams are level on everything, so only the steps of the sort set the
  // order. It is not 0, 1, 2..., and the previous ranking must match it.
  const std::vector<std::vector<int>> esperado = {{1, 0}, {2, 3, 0, 1}, {3, 4, 5, 0, 1, 2}};
  for (const auto& orden : esperado) {
    const int n = static_cast<int>(orden.size());
    SCOPED_TRACE(n);
    LigaDePrueba l(n);
    EXPECT_EQ(Recalcular(l), orden);
    EXPECT_EQ(Ranking(l.estado.OrdenAnterior, n), orden);
  }
}

TEST(OrdenarEquipos, LevelTeamsEndWhereThePivotOnePastTheMiddleLeavesThem) {
  // Goals scored 1 for teams 0, 1 and 3, 0 for the others; nothing else differs.
  TablaClasificacion t{};
  for (int e : {0, 1, 3}) t[e].GolesFavor = 1;
  EstadoClasificacion estado;
  estado.CriterioOrden = kCriterioGolesFavor;
  Ordenacion orden{0, 1, 2, 3, 4, 5};
  OrdenarEquipos(orden, t, 6, estado);
  // The scorers 3, 1, 0 come before 5, 4, 2. Both groups end in reverse of their starting order,
  // where a stable sort would give 0, 1, 3, 2, 4, 5.
  EXPECT_EQ(Ranking(orden, 6), (std::vector<int>{3, 1, 0, 5, 4, 2}));
}

TEST(OrdenarEquipos, LargeLeagueOfLevelTeams) {
  // 26 teams level on everything: the quicksort's arrangement of 0..25, worked out apart from
  // this code by following the sort's steps.
  LigaDePrueba l(26);
  EXPECT_EQ(Recalcular(l), (std::vector<int>{16, 17, 18, 13, 14, 15, 19, 23, 24, 25, 20, 21, 22,
                                             3,  4,  5,  0,  1,  2,  6,  10, 11, 12, 7,  8,  9}));
}

// Holds the answer expected in both directions; false in both means the teams are level.
struct CasoCriterio {
  const char* nombre;
  int criterio;
  FilaClasificacion x, y;
  bool xAntes, yAntes;
};

// A row whose matches were all at home, so the overall and home figures are equal. Fuera does the
// same for away matches.
FilaClasificacion Fila(int ganados, int empatados, int gf, int gc) {
  FilaClasificacion f{};
  f.Ganados = f.GanadosCasa = ganados;
  f.Empatados = f.EmpatadosCasa = empatados;
  f.GolesFavor = f.GolesFavorCasa = gf;
  f.GolesContra = f.GolesContraCasa = gc;
  return f;
}

FilaClasificacion Fuera(int ganados, int gf, int gc) {
  FilaClasificacion f{};
  f.Ganados = f.GanadosFuera = ganados;
  f.GolesFavor = f.GolesFavorFuera = gf;
  f.GolesContra = f.GolesContraFuera = gc;
  return f;
}

TEST(CompararEquipos, EachCriterionFollowsItsChain) {
  // One home win by 2-0 plus an away win with 3 goals. Its overall record is better than its home
  // record, which shows whether the home criterion looks at home figures first and falls back to
  // overall points.
  FilaClasificacion casaYFuera = Fila(1, 0, 2, 0);
  casaYFuera.Ganados = 2;
  casaYFuera.GanadosFuera = 1;
  casaYFuera.GolesFavor = 5;
  casaYFuera.GolesFavorFuera = 3;
  const CasoCriterio casos[] = {
      {"points decide", 1, Fila(1, 0, 0, 5), Fila(0, 2, 9, 0), true, false},
      {"then goal difference", 1, Fila(1, 0, 1, 0), Fila(0, 3, 5, 5), true, false},
      {"then goals scored", 1, Fila(1, 0, 3, 2), Fila(1, 0, 2, 1), true, false},
      {"level on the whole chain", 1, Fila(1, 1, 3, 2), Fila(1, 1, 3, 2), false, false},
      {"goals scored, fewer points", 2, Fila(0, 0, 4, 9), Fila(3, 0, 3, 0), true, false},
      {"goals scored then conceded", 2, Fila(0, 0, 4, 1), Fila(0, 0, 4, 2), true, false},
      {"fewer conceded whatever the points", 3, Fila(0, 0, 0, 10), Fila(5, 0, 20, 12), true, false},
      {"conceded alone: level", 3, Fila(0, 0, 0, 10), Fila(5, 0, 20, 10), false, false},
      {"home points before overall points", 4, Fila(1, 1, 0, 0), casaYFuera, true, false},
      {"home points then home difference", 4, Fila(1, 0, 3, 0), casaYFuera, true, false},
      {"home chain falls to overall points", 4, Fila(1, 0, 2, 0), casaYFuera, false, true},
      {"away points", 5, Fuera(1, 1, 0), Fuera(0, 5, 0), true, false},
      {"away difference", 5, Fuera(1, 2, 0), Fuera(1, 3, 2), true, false},
      {"away goals scored", 5, Fuera(1, 2, 1), Fuera(1, 3, 2), false, true},
  };
  // The cases rely on the default win value being 3: one win against three draws is level on
  // points only then, leaving goal difference to decide.
  EstadoClasificacion estado;
  for (const CasoCriterio& c : casos) {
    SCOPED_TRACE(c.nombre);
    TablaClasificacion t{};
    t[0] = c.x;
    t[1] = c.y;
    // Asked both ways, because a sort needs a strict order: level teams must give false in both
    // directions.
    EXPECT_EQ(CompararEquipos(0, 1, c.criterio, t, estado), c.xAntes);
    EXPECT_EQ(CompararEquipos(1, 0, c.criterio, t, estado), c.yAntes);
  }
}

TEST(Puntos, WinValueAndSanctionsFlooredAtZero) {
  FilaClasificacion f = Fila(3, 2, 0, 0);
  // Three wins and two draws make 3 x 3 + 2 = 11, or 8 with two points a win. Two draws less a
  // sanction of 5 would be -3 and are held at 0.
  EXPECT_EQ(Puntos(f, 3), 11);
  EXPECT_EQ(Puntos(f, 2), 8);
  EXPECT_EQ(PuntosSancionados(Fila(0, 2, 0, 0), 3, 5), 0);
  EXPECT_EQ(PuntosSancionados(f, 3, 5), 6);
}

TEST(RecalcularClasificacion, SanctionedTeamRanksWithZeroNotNegativePoints) {
  LigaDePrueba l(4);
  l.Enfrentar(0, 2, 1, 1);  // team 0: two draws, 2 points, goal difference 0
  l.Enfrentar(0, 3, 1, 1);
  l.Enfrentar(1, 2, 0, 1);  // team 1: no points, goal difference -1
  // Two points less 5 count as 0, level with team 1, and goal difference then puts team 0 ahead.
  // At -3 it would be last.
  l.estado.PuntosSancion[0] = 5;
  EXPECT_EQ(Recalcular(l), (std::vector<int>{2, 3, 0, 1}));
  // Without the sanction its two points put team 0 second.
  l.estado.PuntosSancion[0] = 0;
  EXPECT_EQ(Recalcular(l), (std::vector<int>{2, 0, 3, 1}));
}

TEST(RecalcularClasificacion, WinValueChangesTheOrder) {
  LigaDePrueba l(4);
  l.Enfrentar(0, 2, 1, 0);  // team 0: a win and a loss, 1-1 on goals
  l.Enfrentar(3, 0, 1, 0);
  l.Enfrentar(1, 2, 1, 1);  // team 1: two draws, 2-2 on goals
  l.Enfrentar(3, 1, 1, 1);
  // Team 0 has 3 points against 2 for team 1. With two points a win both have 2 and a difference
  // of 0, so team 1 leads by 2 goals scored to 1.
  EXPECT_EQ(Recalcular(l, {.PuntosVictoria = 3})[1], 0);
  const std::vector<int> dos = Recalcular(l, {.PuntosVictoria = 2});
  EXPECT_LT(std::find(dos.begin(), dos.end(), 1), std::find(dos.begin(), dos.end(), 0));
  EXPECT_EQ(Puntos(l.estado.ClasificacionActual[1], l.estado.PuntosVictoria), 2);
}

TEST(ReordenarClasificacion, GoalsConcededOrderIgnoresPointsAndSortsBothRankings) {
  LigaDePrueba l(4);
  l.Enfrentar(0, 1, 3, 10);
  l.Enfrentar(2, 3, 12, 1);
  l.Enfrentar(2, 0, 0, 2);
  Recalcular(l);
  // Sorts the tables already in the state, since it is not given the league; the recalculation
  // must come first.
  ReordenarClasificacion(kCriterioGolesContra, 4, l.estado);
  const std::vector<int> orden = Ranking(l.estado.OrdenClasificacion, 4);
  // Conceded 10, 3, 3 and 12; teams 1 and 2 are level and keep the sort's order from the
  // points ranking 2, 1, 0, 3 shown before.
  EXPECT_EQ(orden, (std::vector<int>{1, 2, 0, 3}));
  for (int p = 1; p < 4; ++p)
    EXPECT_GE(l.estado.ClasificacionActual[orden[p]].GolesContra,
              l.estado.ClasificacionActual[orden[p - 1]].GolesContra);
  const std::vector<int> anterior = Ranking(l.estado.OrdenAnterior, 4);
  for (int p = 1; p < 4; ++p)
    EXPECT_GE(l.estado.ClasificacionAnterior[anterior[p]].GolesContra,
              l.estado.ClasificacionAnterior[anterior[p - 1]].GolesContra);
}

// Head-to-head: a league where teams 0 and 1 end level on points and team 1 won both meetings,
// while team 0 has the better goal difference.
LigaDePrueba DosIgualados() {
  // Both end on 6 points with two wins and two losses. Team 0 has 10-2 on goals and team 1 has
  // 2-2, so goal difference and the meetings point to different leaders.
  LigaDePrueba l(4);
  l.Enfrentar(1, 0, 1, 0);
  l.Enfrentar(0, 1, 0, 1);
  l.Enfrentar(0, 2, 5, 0);
  l.Enfrentar(0, 3, 5, 0);
  l.Enfrentar(2, 1, 1, 0);
  l.Enfrentar(3, 1, 1, 0);
  return l;
}

TEST(AplicarParticulares, MeetingsOrderTwoTeamsLevelOnPoints) {
  LigaDePrueba l = DosIgualados();
  EXPECT_EQ(Recalcular(l).front(), 0);
  EXPECT_EQ(Recalcular(l, {.Particulares = true}).front(), 1);
  // Only the points order uses the meetings.
  l.estado.CriterioOrden = kCriterioPuntosCasa;
  const std::vector<int> casa = Recalcular(l, {});
  EXPECT_EQ(Recalcular(l, {.Particulares = true}), casa);
}

TEST(AplicarParticulares, ASingleMeetingDecidesUnlessCompleteMeetingsAreRequired) {
  // The goals are those of the single meeting, with team 1 at home. The leader is the one expected
  // once the meetings are applied.
  struct Caso {
    int golesLocal, golesVisitante;
    bool completos;
    int lider;
  };
  const Caso casos[] = {{1, 0, false, 1}, {1, 0, true, 0}, {1, 1, false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.golesVisitante * 10 + c.completos);
    LigaDePrueba l(4);
    l.Enfrentar(1, 0, c.golesLocal, c.golesVisitante);
    // Team 0 levels the points with a better goal difference against team 2.
    if (c.golesLocal > c.golesVisitante)
      l.Enfrentar(0, 2, 5, 0);
    else {
      l.Enfrentar(0, 2, 3, 3);
      l.Enfrentar(1, 3, 0, 0);
    }
    // Team 0 leads overall in each case, so a leader of 1 can only come from the meeting. After a
    // 1-0 loss it has 3 points like team 1, but a difference of +4 against +1.
    EXPECT_EQ(Recalcular(l).front(), 0);
    EXPECT_EQ(Recalcular(l, {.Particulares = true, .ParticularesCompletos = c.completos}).front(),
              c.lider);
  }
}

TEST(AplicarParticulares, ThreeTeamsWithAllMeetingsDrawnKeepTheOverallOrder) {
  LigaDePrueba l(4);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      if (a != b) l.Enfrentar(a, b, 1, 1);
  l.Enfrentar(2, 3, 3, 0);
  l.Enfrentar(1, 3, 2, 0);
  l.Enfrentar(0, 3, 1, 0);
  // Each of the three has four draws and a win, 7 points, and their mini-league is level on
  // everything. The wins over team 3 by 3, 2 and 1 goals therefore still set the order.
  EXPECT_EQ(Recalcular(l), (std::vector<int>{2, 1, 0, 3}));
  EXPECT_EQ(Recalcular(l, {.Particulares = true}), (std::vector<int>{2, 1, 0, 3}));
}

TEST(AplicarParticulares, TeamsStillLevelInTheMiniLeagueAreSplitByTheirOwnMeetings) {
  // Teams 0, 1 and 2 end on 9 points; overall 2 leads on goals scored, 1 is third. Among the
  // three, 0 leads and 1 and 2 are level on every key; their own two meetings put 1 first.
  LigaDePrueba l(6);
  l.Enfrentar(0, 1, 1, 0);
  l.Enfrentar(1, 0, 0, 1);
  l.Enfrentar(0, 2, 1, 0);
  l.Enfrentar(2, 0, 1, 0);
  l.Enfrentar(1, 2, 1, 0);
  l.Enfrentar(2, 1, 0, 0);
  l.Enfrentar(1, 3, 1, 0);
  l.Enfrentar(1, 4, 0, 0);
  l.Enfrentar(1, 5, 0, 0);
  l.Enfrentar(2, 3, 3, 0);
  l.Enfrentar(2, 4, 0, 0);
  l.Enfrentar(2, 5, 0, 0);
  std::vector<int> sin = Recalcular(l);
  // Overall, 2 and 0 both have a goal difference of +2, and 2 leads with 4 goals to 3. In the
  // mini-league 0 has 9 points, while 1 and 2 have 4 each with goals 1-2.
  EXPECT_EQ(std::vector<int>(sin.begin(), sin.begin() + 3), (std::vector<int>{2, 0, 1}));
  std::vector<int> con = Recalcular(l, {.Particulares = true});
  EXPECT_EQ(std::vector<int>(con.begin(), con.begin() + 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(con.back(), 3);
}

TEST(AplicarParticulares, SanctionsDecideWhoIsLevel) {
  LigaDePrueba l = DosIgualados();
  // The sanction leaves team 1 with 5 points against 6. They are no longer level, so its two wins
  // over team 0 do not count.
  l.estado.PuntosSancion[1] = 1;
  EXPECT_EQ(Recalcular(l, {.Particulares = true}).front(), 0);
}

TEST(ClasificacionPrevia, TakesOffEachTeamsLastCountedMatchOnly) {
  LigaDePrueba l(4);
  l.JugarEquipo(0, 0, 2, 0);
  l.JugarEquipo(1, 0, 1, 1);
  l.JugarEquipo(2, 0, 3, 1);
  l.JugarEquipo(4, 0, 0, 0);
  l.estado.JornadaIncluida[4] = false;  // the latest counted match of team 0 is round 3's
  RecalcularClasificacion(l.liga, {}, l.estado);
  const FilaClasificacion& ahora = l.estado.ClasificacionActual[0];
  const FilaClasificacion& antes = l.estado.ClasificacionAnterior[0];
  EXPECT_EQ(ahora.Ganados, 2);
  // Without the 3-1 of round 3, the 2-0 and the 1-1 remain: one win, one draw and goals 3-1.
  EXPECT_EQ(antes.Ganados, 1);
  EXPECT_EQ(antes.Empatados, 1);
  EXPECT_EQ(antes.Jugados, 2);
  EXPECT_EQ(antes.GolesFavor, 3);
  EXPECT_EQ(antes.GolesContra, 1);
  // The previous row carries no streaks: the unbeaten run is 0 although a win and a draw are left
  // in it.
  EXPECT_EQ(antes.RachaMarca, 0);
  EXPECT_EQ(antes.SinPerder, 0);
  // The opponent of round 3 had that match only: its previous row is empty.
  const Partido& tercera = l.PartidoDe(2, 0);
  const int rival = tercera.Equipos[0] == 0 ? tercera.Equipos[1] : tercera.Equipos[0];
  EXPECT_EQ(l.estado.ClasificacionActual[rival].Perdidos, 1);
  EXPECT_EQ(l.estado.ClasificacionAnterior[rival], FilaClasificacion{});
}

TEST(ClasificacionPrevia, PreviousRankingFollowsTheArrowsOption) {
  LigaDePrueba l(2);
  l.JugarEquipo(0, 0, 1, 0);
  RecalcularClasificacion(l.liga, {.Flechas = true}, l.estado);
  EXPECT_EQ(Ranking(l.estado.OrdenClasificacion, 2), (std::vector<int>{0, 1}));
  // Without its only match the previous table is empty, so it ranks as level teams do, 1 before 0.
  EXPECT_EQ(Ranking(l.estado.OrdenAnterior, 2), (std::vector<int>{1, 0}));

  RecalcularClasificacion(l.liga, {.Flechas = false}, l.estado);
  // With the arrows off the previous ranking copies the current one. The state is reused, so the
  // {1, 0} of the first call must be replaced.
  EXPECT_EQ(Ranking(l.estado.OrdenAnterior, 2), (std::vector<int>{0, 1}));
  EXPECT_EQ(l.estado.ClasificacionAnterior[0], FilaClasificacion{});

  // The last argument asks for the previous ranking even with the arrows off.
  RecalcularClasificacion(l.liga, {.Flechas = false}, l.estado, true);
  EXPECT_EQ(Ranking(l.estado.OrdenAnterior, 2), (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace tornelo
