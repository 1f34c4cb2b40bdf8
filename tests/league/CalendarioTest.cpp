/*
 * Checks the fixtures made by CrearLigaNueva and RegenerarJornadas, and the checks on team names
 * that come before a league is made. RondaDe turns one round into a list of home and away pairs,
 * so rounds can be compared with literal tables, slot order and home side included. Team counts
 * are even, and a league of n teams has 2 * (n - 1) rounds, followed by a spare one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/Calendario.h"
#include "tests/comun/LigaEjemplo.h"

namespace tornelo {
namespace {

using Ronda = std::vector<std::pair<int, int>>;

Ronda RondaDe(const Liga& l, int r, int n) {
  Ronda ronda;
  for (int s = 0; s < n / 2; ++s)
    ronda.emplace_back(l.Partidos[r][s].Equipos[0], l.Partidos[r][s].Equipos[1]);
  return ronda;
}

// The failed-insert checks prove that no team plays twice in a round and no home and away pair
// occurs twice. With the final count of n * (n - 1), 650 for 26 teams, that makes the double round
// robin complete.
TEST(Calendario, EveryTeamCountGivesACompleteDoubleRoundRobin) {
  for (int n = 2; n <= 26; n += 2) {
    SCOPED_TRACE(n);
    Liga l = CrearLigaNueva(prueba::NombresPorDefecto(n));
    std::set<std::pair<int, int>> vistos;
    for (int r = 0; r < JornadasDe(n); ++r) {
      std::set<int> equipos;
      for (auto [local, visitante] : RondaDe(l, r, n)) {
        EXPECT_NE(local, visitante);
        EXPECT_TRUE(equipos.insert(local).second);
        EXPECT_TRUE(equipos.insert(visitante).second);
        EXPECT_TRUE(vistos.insert({local, visitante}).second);
      }
      EXPECT_EQ(static_cast<int>(equipos.size()), n);
      // The fixed four-team table mirrors its rounds in another order.
      if (r < n - 1 && n != 4) {
        Ronda espejo = RondaDe(l, r + n - 1, n);
        for (int s = 0; s < n / 2; ++s)
          EXPECT_EQ(espejo[s],
                    std::make_pair(RondaDe(l, r, n)[s].second, RondaDe(l, r, n)[s].first));
      }
    }
    EXPECT_EQ(static_cast<int>(vistos.size()), n * (n - 1));
  }
}

// Pins the exact slots and home sides of rounds 0 to 4; rounds 5 to 9 are covered by the mirror
// check in the test above.
TEST(Calendario, SixTeamsFirstHalf) {
  Liga l = CrearLigaNueva(prueba::NombresPorDefecto(6));
  const std::vector<Ronda> esperado = {{{0, 3}, {1, 4}, {2, 5}},
                                       {{3, 2}, {4, 0}, {5, 1}},
                                       {{3, 4}, {0, 5}, {2, 1}},
                                       {{2, 4}, {5, 3}, {1, 0}},
                                       {{4, 5}, {3, 1}, {0, 2}}};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(RondaDe(l, r, 6), esperado[r]) << "round " << r;
}

// Creating and regenerating give different four-team calendars, and both are pinned. In the
// created one rounds 3, 4 and 5 reverse rounds 2, 1 and 0; in the regenerated one they reverse 2,
// 0 and 1. Slots may change places too, so a slot-by-slot mirror check cannot be used.
TEST(Calendario, FourTeamsUseTheFixedTableAndRegenerateFromRoundOne) {
  Liga l = CrearLigaNueva(prueba::NombresPorDefecto(4));
  const std::vector<Ronda> generado = {{{0, 2}, {1, 3}}, {{3, 0}, {2, 1}}, {{1, 0}, {2, 3}},
                                       {{0, 1}, {3, 2}}, {{1, 2}, {0, 3}}, {{2, 0}, {3, 1}}};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(RondaDe(l, r, 4), generado[r]) << "round " << r;

  RegenerarJornadas(l, 4);
  const std::vector<Ronda> regenerado = {{{0, 2}, {1, 3}}, {{3, 0}, {2, 1}}, {{1, 0}, {3, 2}},
                                         {{0, 1}, {2, 3}}, {{3, 1}, {2, 0}}, {{1, 2}, {0, 3}}};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(RondaDe(l, r, 4), regenerado[r]) << "round " << r;
}

TEST(Calendario, RegenerationKeepsRoundOneAndClearsEveryMatch) {
  Liga l = CrearLigaNueva(prueba::NombresPorDefecto(8));
  // The user reordered round 1 and played some matches.
  std::swap(l.Partidos[0][0].Equipos[0], l.Partidos[0][1].Equipos[0]);
  const Ronda primera = RondaDe(l, 0, 8);
  // Eight teams play rounds 0 to 13, so 14 is the spare round. It is dirtied as well, and the loop
  // below runs up to and including it.
  for (int r : {0, 5, 14}) {
    Partido& p = l.Partidos[r][1];
    p.Jugado = kVerdadero;
    p.Goles = {2, 1, 0};
    p.Alineacion[0][0].Dorsal = 9;
    p.Tactica[1][0] = 4;
    p.Arbitro = 1003;
    p.Notas = "nota";
  }
  RegenerarJornadas(l, 8);
  EXPECT_EQ(RondaDe(l, 0, 8), primera);
  for (int r = 0; r <= JornadasDe(8); ++r)
    for (int s = 0; s < 4; ++s) {
      const Partido& p = l.Partidos[r][s];
      // Comparing with an empty match between the same two teams covers all the other fields at
      // once, whatever the pairing turned out to be.
      EXPECT_EQ(p, PartidoVacio(p.Equipos[0], p.Equipos[1])) << r << "," << s;
    }
  std::set<std::pair<int, int>> vistos;
  for (int r = 0; r < JornadasDe(8); ++r)
    for (auto par : RondaDe(l, r, 8)) vistos.insert(par);
  EXPECT_EQ(vistos.size(), 56u);
}

TEST(Calendario, NewLeagueNamesAndSettings) {
  Liga l = CrearLigaNueva({"  Real Sociedad de F\xfatbol de San Sebasti\xe1n", "\xe1guilas"});
  EXPECT_EQ(l.Nombres[0].Texto(), "Real Sociedad de F\xfatbol de San Sebasti\xe1n");
  // The short name stops at 18 characters even in mid-word, after the leading spaces are gone,
  // while the full name keeps its whole length.
  EXPECT_EQ(l.NombresCortos[0].Texto(), "REAL SOCIEDAD DE F");
  EXPECT_EQ(l.NombresCortos[1].Texto(), "\xc1GUILAS");
  EXPECT_TRUE(l.Nombres[2].NuncaAsignado());
  EXPECT_EQ(RondaDe(l, 0, 2), (Ronda{{0, 1}}));
  EXPECT_EQ(RondaDe(l, 1, 2), (Ronda{{1, 0}}));
  EXPECT_EQ(l.PuntosVictoria, 3);
  EXPECT_EQ(l.Arbitros.Entradas(), 0);
  EXPECT_EQ(l.Equipos[0].Plantilla.Entradas(), 0);
  EXPECT_FALSE(l.Equipos[0].Tacticas.presente);
}

// The names dialog and tornelo-cli new refuse the same names with the same words.
TEST(NombresEquipos, WhyNamesCannotMakeALeague) {
  struct Caso {
    std::vector<std::string> nombres;
    std::optional<std::string> error;
  };
  const Caso casos[] = {
      {{"Uno", "Dos"}, std::nullopt},
      {{"Uno", "Dos", "Tres"}, "El número de equipos debe ser par, de 2 a 26 (hay 3)"},
      {{"Uno"}, "El número de equipos debe ser par, de 2 a 26 (hay 1)"},
      {{"Uno", "   "}, "Algunos nombres están vacios"},
      {{"Uno", "Dos", "Tres", " Uno "}, "Ya hay otro equipo llamado Uno"},
      {{"Atl\xe9tico", "Atl\xe9tico"}, "Ya hay otro equipo llamado Atlético"},
      // Letter case tells names apart.
      {{"uno", "Uno"}, std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(ErrorEnNombres(c.nombres), c.error) << c.nombres[0];
}

TEST(NombresEquipos, ARepeatedBoxIsTheOneJustTyped) {
  // Boxes 0 and 3 hold the same name and each is reported as a repeat, so the answer does not
  // depend on which was filled first.
  const std::vector<std::string> cajas{"Uno", "", "Dos", "Uno", ""};
  EXPECT_TRUE(NombreRepetido(cajas, 0));
  EXPECT_TRUE(NombreRepetido(cajas, 3));
  EXPECT_FALSE(NombreRepetido(cajas, 2));
  EXPECT_FALSE(NombreRepetido(cajas, 1));  // empty boxes are never repeats of one another
  EXPECT_TRUE(HayNombreVacio(cajas));
  EXPECT_FALSE(HayNombreVacio({"a", "b"}));
}

}  // namespace
}  // namespace tornelo
