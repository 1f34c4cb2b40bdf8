// tornelo-cli stats on league files written by our own code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/FicheroLiga.h"
#include "league/Calendario.h"
#include "tests/app/PruebaCli.h"

namespace {
namespace fs = std::filesystem;
using namespace tornelo;

SalidaCli Ejecutar(const std::string& argumentos) {
  return EjecutarCli(argumentos);
}

// Nothing is added to the base, but the class gives these tests a suite name of their own, which
// goes into the name of each test's folder.
class StatsCli : public PruebaCli {};

// "Córdoba" v "Atlético" 3-2 and "Sevilla" v "Betis" 1-1 in round 1; a two-yellow sending-off.
Liga LigaDeCuatro() {
  Liga liga = CrearLigaNueva({"C\xF3rdoba", "Sevilla", "Atl\xE9tico", "Betis"});
  Partido& a = liga.Partidos[0][0];
  a.Jugado = kVerdadero;
  a.Goles = {3, 2, 0};
  Partido& b = liga.Partidos[0][1];
  b.Jugado = kVerdadero;
  b.Goles = {1, 1, 0};
  Jugador j;
  j.Dorsal = 7;
  j.Nacionalidad = 1;
  liga.Equipos[2].Plantilla.Agregar(j);
  // The visitors' first entry is shirt 7, the player just added to Atlético. Card code 2 is why
  // one booking shows below as two yellows and one red.
  a.Alineacion[1][0] = {7, 2, 0};
  return liga;
}

TEST_F(StatsCli, RoundPrintsTheBoxTextsWithTheChosenSeparator) {
  // Ratios worked out: 7 goals in 2 matches give 3,5, and 1 player among 4 teams gives 0,25. A
  // zero ratio keeps one decimal, as 0,0. Labels go into the singular when the figure is 1, as in
  // "1 Victoria Local" beside "0 Victorias Visitantes".
  const SalidaCli s = Ejecutar("stats " + Escribir(LigaDeCuatro(), 4) + " --round 1 --decimal ,");
  ASSERT_EQ(s.codigo, 0);
  EXPECT_EQ(s.texto,
            "2 Partidos Jugados\n1 Victoria Local\n7 Goles Marcados\n1 Empate\n"
            "3,5 Goles por Partido\n0 Victorias Visitantes\n2 Tarjetas Amarillas\n"
            "1 Tarjeta Roja\n1 Nacional\n0,25 Nales. por Equipo\n0 Nacionalizados\n"
            "0,0 Nzdos. por Equipo\n0 Comunitarios\n0,0 Cmtrs. por Equipo\n"
            "0 ExtraComunitarios\n0,0 ExCts. por Equipo\n1 Jugador\n0,25 Jugs. por Equipo\n");
}

TEST_F(StatsCli, RoundOfALeagueWithoutPlayersPrintsTheFourRowsTheBoxShows) {
  const SalidaCli s =
      Ejecutar("stats " + Escribir(CrearLigaNueva({"A", "B"}), 2) + " --round 2 --decimal .");
  ASSERT_EQ(s.codigo, 0);
  // The goals ratio has no match to divide by and must print 0.0. The rows on nationalities and
  // players are absent because both squads are empty.
  EXPECT_EQ(s.texto,
            "0 Partidos Jugados\n0 Victorias Locales\n0 Goles Marcados\n0 Empates\n"
            "0.0 Goles por Partido\n0 Victorias Visitantes\n0 Tarjetas Amarillas\n"
            "0 Tarjetas Rojas\n");
}

TEST_F(StatsCli, LeaguePrintsTheLabelsInOrderInUtf8) {
  const SalidaCli s = Ejecutar("stats " + Escribir(LigaDeCuatro(), 4) + " --league --decimal .");
  ASSERT_EQ(s.codigo, 0);
  // Home sides scored 3+1 = 4 and visitors 2+1 = 3, so the shares of 7 are 57% and 43% once
  // rounded. The labels in this text stay plural even for 1.
  EXPECT_TRUE(s.texto.starts_with(
      "2 Partidos: 1 Victorias Locales(50%), 1 Empates(50%) y 0 Victorias Foráneas(0%)\n"
      " 7 Goles: 4 por Locales(57%) y 3 por Visitantes(43%). Media por Partido: 3.5\n"
      "Más Victorias Locales: CÓRDOBA(1)\n"))
      << s.texto;
  // Sevilla and Betis both conceded one goal, yet only Sevilla is named.
  EXPECT_TRUE(s.texto.ends_with("Menos goleado: SEVILLA(1)\n")) << s.texto;
  // Only the start and the end are compared as text; the count of 32 lines is what notices a label
  // lost or added between them.
  EXPECT_EQ(std::count(s.texto.begin(), s.texto.end(), '\n'), 32);
}

TEST_F(StatsCli, RefusalsExitWithAnError) {
  const std::string vacia = Escribir(CrearLigaNueva({"A", "B"}), 2);
  EXPECT_EQ(Ejecutar("stats " + vacia + " --league").codigo, 1);   // no match played
  EXPECT_EQ(Ejecutar("stats " + vacia + " --round 3").codigo, 1);  // two rounds only
  EXPECT_EQ(Ejecutar("stats " + vacia + " --round 0").codigo, 1);
  // Neither a round nor the league is asked for here, and both are in the next call. For these
  // misuses a failure is enough, whatever its number; the refusals above must give exactly 1.
  EXPECT_NE(Ejecutar("stats " + vacia).codigo, 0);
  EXPECT_NE(Ejecutar("stats " + vacia + " --round 1 --league").codigo, 0);
  EXPECT_NE(Ejecutar("stats " + vacia + " --round 1 --decimal x").codigo, 0);
  // No test step writes this file, so the command meets a path that does not exist.
  EXPECT_EQ(Ejecutar("stats " + (dir_ / "nada.mpw").string() + " --league").codigo, 1);
}

}  // namespace
