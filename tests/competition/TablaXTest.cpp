/*
 * Checks the cross-table of results: its alphabetical order, cell texts, colours, sizes and the
 * answer to a double click. Teams are sorted by short name, and that order maps teams to rows and
 * columns both when the table is built and when a clicked cell is turned back into a match. A team
 * at alphabetical position p, counted from 0, has its home matches in row p + 1 and its away
 * matches in column p + 2.
 */
#include <gtest/gtest.h>

#include "competition/TablaX.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

// Names are given in team order as single-byte text, so accented letters are written as hex
// escapes; the table returns them as UTF-8.
void Nombrar(LigaDePrueba& l, std::vector<std::string> nombres) {
  for (int t = 0; t < static_cast<int>(nombres.size()); ++t)
    l.liga.liga.NombresCortos[t].Asignar(nombres[t]);
}

TEST(TablaX, RowsAndColumnsInAlphabeticalOrder) {
  LigaDePrueba l(2);
  Nombrar(l, {"ZARAGOZA", "ALAV\xC9S"});
  const ContenidoTablaX t = ConstruirTablaX(l.liga);
  // `orden` goes from position to team, and PosicionAlfabetica is its inverse, also counted from
  // 0.
  EXPECT_EQ(t.orden, (std::vector<int>{1, 0}));
  EXPECT_EQ(t.celdas[1][1].texto, "ALAVÉS");
  EXPECT_EQ(t.celdas[2][1].texto, "ZARAGOZA");
  EXPECT_EQ(PosicionAlfabetica(t.orden, 1), 0);
  EXPECT_EQ(PosicionAlfabetica(t.orden, 0), 1);
}

TEST(TablaX, SpanishOrderOfAccentsAndEnye) {
  LigaDePrueba l(6);
  Nombrar(l, {"OSASUNA", "\xC1VILA", "NUMANCIA", "BETIS", "\xD1OLA", "ATL\xC9TICO"});
  // The result reads ATLÉTICO, ÁVILA, BETIS, NUMANCIA, ÑOLA, OSASUNA. Comparing raw bytes would
  // put ÁVILA and ÑOLA after every unaccented name, since 0xC1 and 0xD1 are above 'Z'.
  EXPECT_EQ(OrdenAlfabetico(l.liga), (std::vector<int>{5, 1, 3, 2, 4, 0}));
}

TEST(TablaX, ResultsInTheirCellsAndMirroredReturnMatch) {
  LigaDePrueba l(4);
  Nombrar(l, {"DELTA", "CHARLIE", "BRAVO", "ALFA"});  // alphabetical: 3, 2, 1, 0
  l.Enfrentar(0, 3, 2, 1);
  l.Enfrentar(3, 0, 0, 4);
  const ContenidoTablaX t = ConstruirTablaX(l.liga);
  // Four teams give 5 rows with the header, and 6 columns with the number and the name.
  ASSERT_EQ(t.celdas.size(), 5u);
  ASSERT_EQ(t.celdas[0].size(), 6u);
  EXPECT_EQ(t.celdas[4][2].texto, "2-1");  // DELTA (row 4) at home to ALFA (column 2)
  EXPECT_EQ(t.celdas[1][5].texto, "0-4");  // ALFA (row 1) at home to DELTA (column 5)
  EXPECT_EQ(t.celdas[1][3].texto, "");     // ALFA v BRAVO not played
  // JornadaDe counts rounds from 0 and JornadaDelPartido from 1, which leaves 0 free to mean that
  // the match has not been played.
  EXPECT_EQ(JornadaDelPartido(l.liga, 0, 3), l.JornadaDe(0, 3) + 1);
  EXPECT_EQ(JornadaDelPartido(l.liga, 1, 2), 0);
}

TEST(TablaX, HeaderColoursDiagonalAndSizes) {
  LigaDePrueba l(4);
  const ContenidoTablaX t = ConstruirTablaX(l.liga);
  // Colours here hold red in the high byte, and -1 marks a cell with no colour of its own.
  EXPECT_EQ(t.celdas[0][0].color, 0xC0C0C0);
  EXPECT_EQ(t.celdas[0][1].texto, "Equipos");
  EXPECT_EQ(t.celdas[0][1].color, 0xFF0000);
  EXPECT_EQ(t.celdas[0][2].texto, "1");
  EXPECT_EQ(t.celdas[0][5].texto, "4");
  EXPECT_EQ(t.celdas[0][5].color, 0x00FF00);
  EXPECT_EQ(t.celdas[3][0].texto, "3");
  EXPECT_EQ(t.celdas[3][0].color, 0x00FF00);
  EXPECT_EQ(t.celdas[3][1].color, 0xFFFF00);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(t.celdas[i][i + 1].color, 0xFF0000) << i;
    // Looks at the cell right of the diagonal, wrapping in row 4 to column 2, so the diagonal
    // itself is never hit.
    EXPECT_EQ(t.celdas[i][(i % 4) + 2].color, -1) << i;
  }
  EXPECT_EQ(t.anchos, (std::vector<int>{300, 2200, 475, 475, 475, 475}));
  EXPECT_EQ(t.alto, 1450);
  EXPECT_EQ(t.ancho, 7313);
  EXPECT_EQ(AnchoTablaX(24), 7558);
  EXPECT_EQ(AltoTablaX(26), 5288);
}

TEST(TablaX, PrintedSize) {
  // Up to 8 teams the table is printed large.
  EXPECT_EQ(ImpresionTablaX(8), (RectanguloTwips{2500, 1500, 6400, 4000}));
  EXPECT_EQ(ImpresionTablaX(20), (RectanguloTwips{1500, 1500, 8400, 6500}));
}

TEST(TablaX, DoubleClickOpensPlayedUnlockedMatchesOnly) {
  LigaDePrueba l(4);  // names EQUIPO 1..4 sort in team order
  l.Enfrentar(0, 3, 2, 1);
  Partido& bloqueado = l.Enfrentar(1, 2, 0, 0);
  // A match is locked by adding kBloqueo to its referee number; Enfrentar returns a reference, so
  // this changes the league itself.
  bloqueado.Arbitro = static_cast<int16_t>(3 + kBloqueo);
  const std::vector<int> orden = OrdenAlfabetico(l.liga);
  using A = DobleClicTablaX::Accion;

  DobleClicTablaX d = DobleClicEnTablaX(l.liga, orden, 1, 5);
  EXPECT_EQ(d.accion, A::AbrirPartido);
  EXPECT_EQ(d.jornada, l.JornadaDe(0, 3) + 1);
  // `jornada` counts from 1 and needs the - 1, while `hueco` is used as an index directly.
  EXPECT_EQ(l.liga.liga.Partidos[d.jornada - 1][d.hueco].Equipos[0], 0);

  d = DobleClicEnTablaX(l.liga, orden, 2, 4);
  EXPECT_EQ(d.accion, A::Bloqueado);
  // A locked match is still identified by its round, although it is not opened.
  EXPECT_EQ(d.jornada, l.JornadaDe(1, 2) + 1);

  // Unplayed fixture, the diagonal, the fixed cells and outside the grid.
  for (auto [fila, columna] : {std::pair{5, 1}, {1, 2}, {0, 3}, {2, 1}, {5, 2}, {1, 6}}) {
    d = DobleClicEnTablaX(l.liga, orden, fila, columna);
    EXPECT_EQ(d.accion, A::Nada) << fila << "," << columna;
  }
  // Row 4, column 2 is the return fixture of the 2-1 played above; each direction is a match of
  // its own.
  EXPECT_EQ(DobleClicEnTablaX(l.liga, orden, 4, 2).jornada, 0);  // 3 v 0 not played
}

}  // namespace
}  // namespace tornelo
