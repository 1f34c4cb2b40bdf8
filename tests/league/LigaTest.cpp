/*
 * Checks the league held in memory: the code offered to a new referee, the spare element that
 * lists keep out of their count, the rounds and slots reserved for a number of teams, and the lock
 * carried by a match's referee field.
 */
#include <gtest/gtest.h>

#include "league/Liga.h"

namespace tornelo {
namespace {

Arbitro ArbitroConCodigo(int codigo) {
  Arbitro a;
  // The code is the name's first character. Code 0 is a NUL byte, which this std::string
  // constructor keeps.
  a.Nombre.Asignar(std::string(1, static_cast<char>(codigo)) + "Nombre");
  return a;
}

TEST(Liga, NewRefereeGetsTheLowestFreeCode) {
  Liga l = ReservarLiga(2);
  EXPECT_EQ(CodigoArbitroLibre(l), 0);
  for (int codigo : {0, 1, 3}) l.Arbitros.Agregar(ArbitroConCodigo(codigo));
  EXPECT_EQ(CodigoArbitroLibre(l), 2);
  for (int codigo = 2; codigo < kMaxArbitros; ++codigo)
    if (codigo != 3) l.Arbitros.Agregar(ArbitroConCodigo(codigo));
  EXPECT_EQ(CodigoArbitroLibre(l), -1);
}

TEST(Liga, ListsKeepOneSpareElement) {
  Lista<int> lista;
  EXPECT_EQ(lista.Entradas(), 0);
  lista.Agregar(7);
  lista.Agregar(8);
  EXPECT_EQ(lista.Entradas(), 2);
  EXPECT_EQ(lista.elementos, (std::vector<int>{7, 8, 0}));
}

TEST(Liga, AllocationOfTwoAndTwentySixTeams) {
  // For 26 teams: 2 × 25 = 50 rounds of 26 / 2 = 13 matches, stored as 51 by 14 with the spares.
  for (auto [n, rondas, slots] : {std::tuple{2, 2, 1}, std::tuple{26, 50, 13}}) {
    Liga l = ReservarLiga(n);
    EXPECT_EQ(JornadasDe(n), rondas);
    EXPECT_EQ(l.Partidos.size(), static_cast<std::size_t>(rondas + 1));
    EXPECT_EQ(l.Partidos[0].size(), static_cast<std::size_t>(slots + 1));
    EXPECT_EQ(l.Equipos.Entradas(), n);
    EXPECT_EQ(l.Equipos[0].Plantilla.Entradas(), 0);
    EXPECT_FALSE(l.Equipos[n].Plantilla.presente) << "the spare team has no squad list";
  }
}

TEST(Liga, LockedMatches) {
  Partido p = PartidoVacio(0, 1);
  EXPECT_FALSE(p.Bloqueado());
  p.Arbitro = kSinArbitro + kBloqueo;
  EXPECT_EQ(p.Arbitro, 999);
  EXPECT_TRUE(p.Bloqueado());
  p.Arbitro = 79;
  EXPECT_FALSE(p.Bloqueado());
}

}  // namespace
}  // namespace tornelo
