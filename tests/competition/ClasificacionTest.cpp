/*
 * Checks how played matches become the rows of the league table: totals, home and away splits, and
 * current runs. Each test enters results in a small league, sets any filter in `estado`, and then
 * calls Acumular, which returns rows indexed by team number and not by rank. A new call counts
 * everything again from the start, so results and filters can change between calls. Accumulating
 * also leaves in `estado` the last match counted for each team.
 */
#include <gtest/gtest.h>

#include "competition/Clasificacion.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

TEST(AcumularClasificacion, HomeWinFillsBothRowsAndTotals) {
  LigaDePrueba l(4);
  l.Enfrentar(0, 3, 2, 1);
  TablaClasificacion t = l.Acumular();

  // The row starts at zero and is compared whole, so a field not set here, such as the away ones,
  // must come out as 0.
  FilaClasificacion local{};
  local.Jugados = local.Ganados = local.JugadosCasa = local.GanadosCasa = 1;
  local.GolesFavor = local.GolesFavorCasa = 2;
  local.GolesContra = local.GolesContraCasa = 1;
  // A win lengthens the runs without a draw and without a defeat, and leaves the run without a win
  // at 0.
  local.SinEmpatar = local.SinPerder = local.SinEmpatarCasa = local.SinPerderCasa = 1;
  local.RachaMarca = local.RachaMarcaCasa = 1;
  // The sign gives the kind of run. RachaEncaja is negative for matches in a row conceding and
  // positive for matches without conceding; RachaMarca is positive while scoring and negative
  // while not.
  local.RachaEncaja = local.RachaEncajaCasa = -1;
  EXPECT_EQ(t[0], local);

  FilaClasificacion visitante{};
  visitante.Jugados = visitante.Perdidos = visitante.JugadosFuera = visitante.PerdidosFuera = 1;
  visitante.GolesFavor = visitante.GolesFavorFuera = 1;
  visitante.GolesContra = visitante.GolesContraFuera = 2;
  visitante.SinGanar = visitante.SinEmpatar = visitante.SinGanarFuera = 1;
  visitante.SinEmpatarFuera = 1;
  visitante.RachaMarca = visitante.RachaMarcaFuera = 1;
  visitante.RachaEncaja = visitante.RachaEncajaFuera = -1;
  EXPECT_EQ(t[3], visitante);
  EXPECT_EQ(t[1], FilaClasificacion{});
}

TEST(AcumularClasificacion, RunsFollowTheMatchesInRoundOrder) {
  LigaDePrueba l(4);
  // Team 0: scores in rounds 1 to 3, not in round 4; then a goalless draw in round 5.
  l.JugarEquipo(0, 0, 1, 0);
  // Goals are given from the team's point of view, for and then against, whether it plays at home
  // or away.
  l.JugarEquipo(1, 0, 2, 2);
  l.JugarEquipo(2, 0, 1, 3);
  l.JugarEquipo(3, 0, 0, 1);
  TablaClasificacion t = l.Acumular();
  EXPECT_EQ(t[0].RachaMarca, -1);
  EXPECT_EQ(t[0].RachaEncaja, -3);
  // The win in round 1 resets this run, and the draw and two defeats after it make 3. The draw in
  // round 2 resets SinEmpatar, leaving the two defeats.
  EXPECT_EQ(t[0].SinGanar, 3);
  EXPECT_EQ(t[0].SinEmpatar, 2);
  EXPECT_EQ(t[0].SinPerder, 0);

  // The goalless draw lengthens the run without scoring from -1 to -2, but turns the conceding run
  // from -3 to 1, because a change of kind starts again at one.
  l.JugarEquipo(4, 0, 0, 0);
  t = l.Acumular();
  EXPECT_EQ(t[0].RachaMarca, -2);
  EXPECT_EQ(t[0].RachaEncaja, 1);
  EXPECT_EQ(t[0].SinEmpatar, 0);
  EXPECT_EQ(t[0].SinPerder, 1);
  EXPECT_EQ(t[0].SinGanar, 4);
  // The home and away runs see only their own side's matches.
  EXPECT_EQ(t[0].JugadosCasa + t[0].JugadosFuera, 5);
  EXPECT_EQ(t[0].Jugados, 5);
}

TEST(AcumularClasificacion, HomeAndAwayRunsAreSeparate) {
  LigaDePrueba l(2);  // round 1: 0 at home to 1; round 2: 1 at home to 0
  // The home and away figures below depend on this pairing, so the test stops here if the calendar
  // gives another.
  ASSERT_EQ(l.liga.liga.Partidos[0][0].Equipos[0], 0);
  l.JugarEquipo(0, 0, 3, 0);
  l.JugarEquipo(1, 0, 0, 2);
  TablaClasificacion t = l.Acumular();
  // The overall run follows the latest match, a 0-2 away defeat, while the home run still
  // remembers the 3-0 win.
  EXPECT_EQ(t[0].RachaMarca, -1);
  EXPECT_EQ(t[0].RachaMarcaCasa, 1);
  EXPECT_EQ(t[0].RachaMarcaFuera, -1);
  EXPECT_EQ(t[0].RachaEncajaCasa, 1);
  EXPECT_EQ(t[0].RachaEncajaFuera, -1);
  EXPECT_EQ(t[0].SinPerderCasa, 1);
  EXPECT_EQ(t[0].SinPerderFuera, 0);
  EXPECT_EQ(t[0].SinGanar, 1);
  EXPECT_EQ(t[1].SinPerder, 1);
  EXPECT_EQ(t[1].SinGanarFuera, 1);
}

TEST(AcumularClasificacion, OnlyPlayedIncludedMatchesInTheIntervalCount) {
  LigaDePrueba l(4);
  l.JugarEquipo(0, 0, 1, 0);
  l.JugarEquipo(1, 0, 1, 0);
  l.PartidoDe(2, 0).Goles = {5, 5, 0};  // goals typed but not played
  // The index is 0-based, so this leaves out round 2; only round 1 remains to be counted.
  l.estado.JornadaIncluida[1] = false;
  TablaClasificacion t = l.Acumular();
  EXPECT_EQ(t[0].Jugados, 1);
  EXPECT_EQ(t[0].GolesFavor, 1);

  // A match with one team left out counts for neither team.
  const int rival = l.PartidoDe(0, 0).Equipos[0] == 0 ? l.PartidoDe(0, 0).Equipos[1]
                                                      : l.PartidoDe(0, 0).Equipos[0];
  Inclusion sinRival = TodosLosEquipos();
  sinRival[rival] = false;
  t = l.Acumular(sinRival);
  EXPECT_EQ(t[0].Jugados, 0);
  EXPECT_EQ(t[rival].Jugados, 0);
}

TEST(AcumularClasificacion, DateFilterBoundsAreInclusiveAndUndatedMatchesCount) {
  LigaDePrueba l(4);
  const double inicio = 45000, fin = 45010;
  struct Caso {
    double fecha;
    bool cuenta;
  };
  // Date 0 means the match has no date, and such a match counts whatever the interval.
  const Caso casos[] = {{0, true},          {inicio - 1, false}, {inicio, true},
                        {inicio + 5, true}, {fin, true},         {fin + 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fecha);
    l.JugarEquipo(0, 0, 1, 0, c.fecha);
    l.estado.Fechas = true;
    l.estado.FechaInicio = inicio;
    l.estado.FechaFin = fin;
    EXPECT_EQ(l.Acumular()[0].Jugados, c.cuenta ? 1 : 0);
    // With the filter off the same match counts even when its date is outside the bounds, which
    // are still set.
    l.estado.Fechas = false;
    EXPECT_EQ(l.Acumular()[0].Jugados, 1);
  }
  // A start after the end lets no dated match count.
  l.JugarEquipo(0, 0, 1, 0, inicio);
  l.estado.Fechas = true;
  l.estado.FechaInicio = fin;
  l.estado.FechaFin = inicio;
  EXPECT_EQ(l.Acumular()[0].Jugados, 0);
}

// Team 0 plays rounds 1, 3 and 4, but round 4 is left out, so its last counted match is in round
// 3, index 2.
TEST(AcumularClasificacion, RecordsTheLastCountedMatchOfEachTeam) {
  LigaDePrueba l(4);
  l.JugarEquipo(0, 0, 1, 0);
  l.JugarEquipo(2, 0, 1, 0);
  l.JugarEquipo(3, 0, 1, 0);
  l.estado.JornadaIncluida[3] = false;
  l.Acumular();
  EXPECT_EQ(l.estado.UltimoPartido[0].Jornada, 2);
  EXPECT_EQ(l.liga.liga.Partidos[2][l.estado.UltimoPartido[0].Hueco].Jugado, kVerdadero);
  // Team 0's opponent in round 2 meets it again only in round 5, and neither was played, so its
  // record must stay at the default.
  const int sinPartidos = l.PartidoDe(1, 0).Equipos[0] == 0 ? l.PartidoDe(1, 0).Equipos[1]
                                                            : l.PartidoDe(1, 0).Equipos[0];
  EXPECT_EQ(l.estado.UltimoPartido[sinPartidos], PartidoContado{});
}

TEST(AcumularClasificacion, CountsAbove255StayExact) {
  LigaDePrueba l(2);
  l.JugarEquipo(0, 0, 200, 0);
  l.JugarEquipo(1, 0, 100, 255);
  TablaClasificacion t = l.Acumular();
  // Goals of one match fit in a byte, but the sum does not: 200 + 100 would wrap to 44 if the
  // totals were that narrow.
  EXPECT_EQ(t[0].GolesFavor, 300);
  EXPECT_EQ(t[0].GolesContra, 255);
  EXPECT_EQ(t[1].GolesFavor, 255);
}

}  // namespace
}  // namespace tornelo
