/*
 * Tests the list of matches, its limit and its trimming, and the rows of text made from it. An
 * entry holds only a round and a slot, so FilasListaPartidos needs the league for names and goals.
 */
#include <gtest/gtest.h>

#include "league/ListaPartidos.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

TEST(ListaPartidos, HoldsAtMost51Matches) {
  ListaPartidos lista;
  for (int i = 0; i < ListaPartidos::kMaxPartidosLista; ++i) EXPECT_TRUE(lista.Agregar(i, 0));
  EXPECT_FALSE(lista.Agregar(99, 0));
  EXPECT_EQ(lista.Cuenta(), 51);
  EXPECT_EQ(lista.Partidos().back().Jornada, 50);
}

TEST(ListaPartidos, KeepsTheLastMatches) {
  ListaPartidos lista;
  for (int i = 0; i < 5; ++i) lista.Agregar(i, 1);
  // Asking for more matches than the list holds keeps them all.
  lista.QuedarseConUltimos(7);
  EXPECT_EQ(lista.Cuenta(), 5);
  lista.QuedarseConUltimos(2);
  EXPECT_EQ(lista.Partidos(), (std::vector<PartidoListado>{{3, 1}, {4, 1}}));
}

TEST(FilasListaPartidos, RoundNamesAndGoals) {
  LigaDePrueba l(4);
  // The hex escape ends at L, which is not a hex digit. The stored byte must come out as UTF-8 in
  // the row.
  l.liga.liga.NombresCortos[0].Asignar("M\xC1LAGA");  // Windows-1252 Á
  Partido& p = l.Enfrentar(0, 3, 2, 1);
  const int r = l.JornadaDe(0, 3);
  // The slot is found by address, which works because Enfrentar returns the match stored in the
  // league.
  int hueco = 0;
  while (&l.liga.liga.Partidos[r][hueco] != &p) ++hueco;
  ListaPartidos lista;
  lista.Agregar(r, hueco);
  lista.Agregar(200, 0);  // names no match of the league
  const auto filas = FilasListaPartidos(l.liga, lista);
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].partido, (PartidoListado{r, hueco}));
  EXPECT_EQ(filas[0].textos,
            (std::array<std::string, 5>{std::to_string(r + 1), "MÁLAGA", "2", "1", "EQUIPO 4"}));
}

}  // namespace
}  // namespace tornelo
