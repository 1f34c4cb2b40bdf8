/*
 * Checks that a number in the standings can be traced back to the matches behind it, and that the
 * titles and labels describing it agree. Results are played into a small test league,
 * RecalcularClasificacion turns them into counts in the state, and PartidosDeCelda then picks the
 * matches for a column and a team. ValorCelda is asserted beside it in several tests, because the
 * sign and size of the cell's value decide which matches are listed. The last two tests need no
 * league: they pass a column and a value straight to the text functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "competition/PartidosDeCelda.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

struct Resultado {
  int favor, contra;
};

// Team 0 of a six-team league plays `resultados` in rounds 0, 1, 2...; every other match is
// unplayed.
LigaDePrueba LigaConResultados(const std::vector<Resultado>& resultados) {
  LigaDePrueba l(6);
  for (int r = 0; r < static_cast<int>(resultados.size()); ++r)
    l.JugarEquipo(r, 0, resultados[r].favor, resultados[r].contra);
  // The counts are built from the matches, so this must come after the last JugarEquipo;
  // ValorCelda would otherwise read a state that knows nothing of these results.
  RecalcularClasificacion(l.liga, OpcionesDe(l.liga), l.estado);
  return l;
}

std::vector<int> Rondas(const ListaPartidos& lista) {
  std::vector<int> rondas;
  for (const PartidoListado& p : lista.Partidos()) rondas.push_back(p.Jornada);
  return rondas;
}

// Which side team 0 plays on comes from the calendar of the test league, so tests ask for it here
// instead of assuming home and away alternate.
bool EnCasa(LigaDePrueba& l, int r) {
  return l.PartidoDe(r, 0).Equipos[0] == 0;
}

TEST(PartidosDeCelda, UnbeatenRunListsOnlyTheCurrentRun) {
  // Five wins and draws, but a loss in round 2: "No P." is 3.
  LigaDePrueba l = LigaConResultados({{2, 0}, {1, 1}, {0, 1}, {3, 1}, {0, 0}, {1, 0}});
  ASSERT_EQ(ValorCelda(11, 0, l.estado), 3);
  const auto r = PartidosDeCelda(11, 0, l.liga, l.estado);
  ASSERT_TRUE(r);
  // The walk back from round 5 takes 1-0, 0-0 and 3-1 and ends at the 0-1 of round 2, so the
  // earlier unbeaten rounds 0 and 1 stay out.
  EXPECT_EQ(Rondas(r->lista), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(r->titulo, "Partidos de EQUIPO 1 (Seguidos Sin Perder)");
}

TEST(PartidosDeCelda, NegativeScoringRunListsTheLastScorelessMatches) {
  LigaDePrueba l = LigaConResultados({{1, 0}, {2, 2}, {0, 1}, {1, 1}, {0, 0}, {0, 3}});
  // A negative value counts the opposite run: team 0 failed to score in rounds 4 (0-0) and 5
  // (0-3), and its goal in round 3 (1-1) bounds the run, giving -2.
  ASSERT_EQ(ValorCelda(12, 0, l.estado), -2);
  const auto r = PartidosDeCelda(12, 0, l.liga, l.estado);
  ASSERT_TRUE(r);
  EXPECT_EQ(Rondas(r->lista), (std::vector<int>{4, 5}));
  EXPECT_EQ(r->titulo, "Partidos de EQUIPO 1 Seguidos Sin Marcar");
}

TEST(PartidosDeCelda, PredicatesByColumnAndBlock) {
  LigaDePrueba l = LigaConResultados({{2, 0}, {1, 1}, {0, 1}, {3, 1}, {0, 0}, {1, 0}});
  std::vector<int> casa, fuera;
  for (int r = 0; r < 6; ++r) (EnCasa(l, r) ? casa : fuera).push_back(r);
  // Columns 15 and 27 expect exactly these two lists, so both must hold a round for the home and
  // away cases to exercise a real listing.
  ASSERT_FALSE(casa.empty());
  ASSERT_FALSE(fuera.empty());
  // Keeps the rounds that also appear in `donde`, in their original order. `rondas` is taken by
  // value, so the erase works on a copy.
  auto soloDe = [](const std::vector<int>& donde, std::vector<int> rondas) {
    std::erase_if(rondas,
                  [&](int r) { return std::find(donde.begin(), donde.end(), r) == donde.end(); });
    return rondas;
  };
  // Rounds follow from the six scores: wins in 0, 3 and 5, draws in 1 and 4, the loss in 2. Home
  // columns are the overall ones plus 12 and away columns plus 24, so wins are 4, 16 and 28.
  struct Caso {
    int columna;
    std::vector<int> rondas;
    const char* etiqueta;
  } const casos[] = {
      {2, {0, 1, 3, 4, 5}, "(Con Puntos)"},
      {3, {0, 1, 2, 3, 4, 5}, "(Jugados)"},
      {4, {0, 3, 5}, "(Ganados)"},
      {5, {1, 4}, "(Empatados)"},
      {6, {2}, "(Perdidos)"},
      {7, {0, 1, 3, 5}, "(Con Goles a Favor)"},
      {8, {1, 2, 3}, "(Con Goles en Contra)"},
      {16, soloDe(casa, {0, 3, 5}), "(Ganados en Casa)"},
      {28, soloDe(fuera, {0, 3, 5}), "(Ganados Fuera)"},
      {15, casa, "(Jugados en Casa)"},
      {27, fuera, "(Jugados Fuera)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columna);
    const auto r = PartidosDeCelda(c.columna, 0, l.liga, l.estado);
    // If the calendar put all three wins on one side, the list for the other side would be empty;
    // its cell is then 0 and no result is expected.
    if (c.rondas.empty()) {
      EXPECT_FALSE(r);
      continue;
    }
    ASSERT_TRUE(r);
    EXPECT_EQ(Rondas(r->lista), c.rondas);
    EXPECT_EQ(r->titulo, std::string("Partidos de EQUIPO 1 ") + c.etiqueta);
  }
}

TEST(PartidosDeCelda, ZeroCellListsNothing) {
  LigaDePrueba l = LigaConResultados({{2, 0}, {1, 0}});
  ASSERT_EQ(ValorCelda(6, 0, l.estado), 0);
  EXPECT_FALSE(PartidosDeCelda(6, 0, l.liga, l.estado));
  // A team with no match at all.
  EXPECT_FALSE(PartidosDeCelda(3, 5, l.liga, l.estado));
}

TEST(PartidosDeCelda, OnlyRoundsOfTheIntervalAndDatesOfTheFilter) {
  LigaDePrueba l(6);
  l.JugarEquipo(0, 0, 1, 0, 40000);
  l.JugarEquipo(1, 0, 1, 0, 40010);
  l.JugarEquipo(2, 0, 1, 0);  // no date: always counts
  l.JugarEquipo(3, 0, 1, 0, 40030);
  // Round 0 goes by this flag and round 3 by its date, 40030 against an end of 40020. Rounds 1
  // (40010) and 2 (undated) remain, which makes the two wins expected below.
  l.estado.JornadaIncluida[0] = false;
  l.estado.Fechas = true;
  l.estado.FechaInicio = 40000;
  l.estado.FechaFin = 40020;
  // Run after the interval and the dates are set, so that the counts and the listing apply the
  // same filter.
  RecalcularClasificacion(l.liga, OpcionesDe(l.liga), l.estado);
  ASSERT_EQ(ValorCelda(4, 0, l.estado), 2);
  const auto r = PartidosDeCelda(4, 0, l.liga, l.estado);
  ASSERT_TRUE(r);
  EXPECT_EQ(Rondas(r->lista), (std::vector<int>{1, 2}));
}

TEST(PartidosDeCelda, SanctionedPointsAreTheCellValue) {
  LigaDePrueba l = LigaConResultados({{1, 0}});
  // One win is worth 3 points and the sanction takes 3, so the cell shows 0 and nothing is listed,
  // although the match itself did give points.
  l.estado.PuntosSancion[0] = 3;
  EXPECT_EQ(ValorCelda(2, 0, l.estado), 0);
  EXPECT_FALSE(PartidosDeCelda(2, 0, l.liga, l.estado));
  // The sanction is not taken from the home and away points. Their sum is checked because the
  // calendar decides which of the two holds the 3.
  EXPECT_EQ(ValorCelda(14, 0, l.estado) + ValorCelda(26, 0, l.estado), 3);
}

TEST(TituloSeleccion, KindSuffixAndPlace) {
  // For run columns the sign of `valor` picks the wording, and 0 reads like a positive run, as
  // column 12 shows. Column 1 has no count to describe and gets the bare title.
  struct Caso {
    int columna, valor;
    const char* titulo;
  } const casos[] = {
      {2, 10, "Clasificación    Puntos Logrados por BETIS"},
      {3, 4, "Clasificación    Partidos jugados por BETIS"},
      {8, 4, "Clasificación    Goles Encajados por BETIS"},
      {11, 2, "Clasificación    Partidos Seguidos sin Perder de BETIS"},
      {12, 3, "Clasificación    Partidos Seguidos de BETIS Marcando"},
      {12, 0, "Clasificación    Partidos Seguidos de BETIS Marcando"},
      {13, 2, "Clasificación    Partidos Seguidos de BETIS Sin Encajar"},
      {13, -2, "Clasificación    Partidos Seguidos de BETIS Encajando"},
      {16, 1, "Clasificación    Partidos Ganados por BETIS en Casa"},
      {36, -1, "Clasificación    Partidos Seguidos de BETIS Sin Marcar Fuera"},
      {37, 1, "Clasificación    Partidos Seguidos de BETIS Sin Encajar Fuera"},
      {1, 0, "Clasificación"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TituloSeleccion(c.columna, "BETIS", c.valor), c.titulo);
}

// Labels of negative runs come without parentheses, those of positive runs and plain counts with
// them. The title in the scoreless run test above depends on this.
TEST(EtiquetaPartidosDeCelda, NegativeRunsUseTheirOwnLabels) {
  EXPECT_EQ(EtiquetaPartidosDeCelda(13, -1), "Seguidos Encajando");
  EXPECT_EQ(EtiquetaPartidosDeCelda(24, -1), "Seguidos Sin Marcar en Casa");
  EXPECT_EQ(EtiquetaPartidosDeCelda(25, -1), "Seguidos Encajando en Casa");
  EXPECT_EQ(EtiquetaPartidosDeCelda(36, -3), "Seguidos Sin Marcar Fuera");
  EXPECT_EQ(EtiquetaPartidosDeCelda(37, -3), "Seguidos Encajando Fuera");
  EXPECT_EQ(EtiquetaPartidosDeCelda(25, 2), "(Seguidos Sin Encajar en Casa)");
  EXPECT_EQ(EtiquetaPartidosDeCelda(36, 2), "(Seguidos Marcando Fuera)");
  EXPECT_EQ(EtiquetaPartidosDeCelda(26, 2), "(Con Puntos Fuera)");
}

}  // namespace
}  // namespace tornelo
