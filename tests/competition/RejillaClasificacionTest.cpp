/*
 * Checks the standings as rows of text, from the column headers to the signs, stars and bold of
 * the cells. Some tests write the state by hand to reach values a tiny league cannot produce,
 * while the full-row test plays matches and recalculates first. Positions given to or returned by
 * the functions start at 1, whereas the ranking arrays and team numbers start at 0.
 */
#include <gtest/gtest.h>

#include "competition/RejillaClasificacion.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

TEST(CabecerasClasificacion, ThirtyEightHeadersWithThreeBlocks) {
  // Columns 2 to 13 are the overall block, 14 to 25 the home block and 26 to 37 the away block, so
  // 13 and 37 share a header.
  const auto& c = CabecerasClasificacion();
  EXPECT_EQ(c[0], "");
  EXPECT_EQ(c[1], "Equipos");
  EXPECT_EQ(c[2], "Pts.");
  EXPECT_EQ(c[13], "Encaja");
  EXPECT_EQ(c[14], "Pt C");
  EXPECT_EQ(c[20], "GC C");
  EXPECT_EQ(c[21], "No G.");
  EXPECT_EQ(c[26], "Pt F");
  EXPECT_EQ(c[32], "GC F");
  EXPECT_EQ(c[37], "Encaja");
}

TEST(FilaRejilla, SanctionedPointsCarryAStarAndLoseBoldAbove99) {
  struct Caso {
    int ganados, sancion;
    const char* texto;
    bool negrita;
  };
  // Wins count 3 points: 40 * 3 - 3 = 117 and 30 * 3 - 3 = 87. The last case would be -5 and is
  // shown as 0, still with its star.
  const Caso casos[] = {
      {40, 3, "117*", false}, {30, 3, "87*", true}, {30, 0, "90", true}, {0, 5, "0*", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    LigaDePrueba l(2);
    // Team 1 is put in first place, so the position passed to FilaRejilla and the team it returns
    // can be told apart from an index.
    l.estado.OrdenClasificacion[0] = 1;
    l.estado.ClasificacionActual[1].Ganados = c.ganados;
    l.estado.PuntosSancion[1] = static_cast<uint8_t>(c.sancion);
    const FilaRejillaClasificacion f = FilaRejilla(1, l.liga, l.estado);
    EXPECT_EQ(f.equipo, 1);
    EXPECT_EQ(f.textos[2], c.texto);
    EXPECT_EQ(f.puntosEnNegrita, c.negrita);
  }
}

TEST(FilaRejilla, BlocksShowTheRowWithSignedRuns) {
  LigaDePrueba l(2);  // team 0 at home in round 1, away in round 2
  l.JugarEquipo(0, 0, 2, 0);
  l.JugarEquipo(1, 0, 0, 1);
  l.estado.PuntosSancion[0] = 1;
  // With 2 points a win, team 0 has 2 - 1 = 1 and team 1 has 2. The star appears in the overall
  // points only; the home block still shows 2.
  RecalcularClasificacion(l.liga, {.PuntosVictoria = 2}, l.estado);
  ASSERT_EQ(l.estado.OrdenClasificacion[1], 0);  // the sanction puts team 0 second
  const std::vector<FilaRejillaClasificacion> filas = RejillaClasificacion(l.liga, l.estado);
  ASSERT_EQ(filas.size(), 2u);
  const std::array<std::string, kColumnasClasificacion> esperado = {
      "2",  "EQUIPO 1", "1*", "2", "1", "0", "1", "2", "1", "1", "2",  "0",  "-1",
      "-1", "2",        "1",  "1", "0", "0", "2", "0", "0", "1", "1",  "+1", "+1",
      "0",  "1",        "0",  "0", "1", "0", "1", "1", "1", "0", "-1", "-1"};
  EXPECT_EQ(filas[1].textos, esperado);
  EXPECT_EQ(filas[0].textos[0], "1");
  EXPECT_EQ(filas[0].textos[1], "EQUIPO 2");
  EXPECT_EQ(filas[0].textos[2], "2");
  EXPECT_EQ(filas[0].textos[12], "+1");
  EXPECT_EQ(filas[0].textos[13], "+1");
}

TEST(PosicionAnterior, FindsTheTeamInThePreviousRanking) {
  LigaDePrueba l(4);
  // Read as a ranking: team 2 is at index 0, hence position 1, and team 1 at index 3, hence
  // position 4.
  l.estado.OrdenAnterior = {2, 0, 3, 1};
  EXPECT_EQ(PosicionAnterior(2, 4, l.estado), 1);
  EXPECT_EQ(PosicionAnterior(1, 4, l.estado), 4);
}

}  // namespace
}  // namespace tornelo
