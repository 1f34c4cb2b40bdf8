/*
 * Plays chosen slots of a small fresh league, computes one round's statistics and compares the
 * finished label texts, not just the raw counts. JugarHueco numbers rounds from 0 while
 * CalculaEstadisticasJornada numbers them from 1, so index 0 there is round 1 here. The last
 * argument is the decimal separator, and the tests use both "." and ",". Line-ups are written into
 * the match after its result is set and before the statistics are computed. Label order,
 * positions, colours and the number of visible labels are checked apart from the texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/EstadisticasJornada.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

using prueba::AnadirJugador;
using prueba::JugarHueco;
using prueba::NombresPorLetra;

// Keyed by label name, so the text checks do not depend on label order; two labels sharing a name
// would leave just the later text.
std::map<std::string, std::string> Textos(const EstadisticasJornada& e) {
  std::map<std::string, std::string> textos;
  for (const auto& etiqueta : e.etiquetas) textos[std::string(etiqueta.nombre)] = etiqueta.texto;
  return textos;
}

// Labels missing from esperado go unchecked, so a test can list just the ones it is about. A name
// that no label has makes at() throw, which fails the test instead of passing quietly.
void Expect(const std::map<std::string, std::string>& esperado, const EstadisticasJornada& e) {
  const auto textos = Textos(e);
  for (const auto& [nombre, texto] : esperado) EXPECT_EQ(textos.at(nombre), texto) << nombre;
}

TEST(EstadisticasJornada, OneMatchWonOneNilUsesSingularEndings) {
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  // One goal in one match gives a mean of exactly 1, which takes the singular "Gol" and no
  // decimals. Zero takes the plural, as in "0 Empates".
  JugarHueco(liga, 0, 0, 1, 0);
  Expect({{"PartidosDisputados", "1 Partido Jugado"},
          {"Victorias", "1 Victoria Local"},
          {"GolesEnJornada", "1 Gol Marcado"},
          {"Empates", "0 Empates"},
          {"MediaDeGoles", "1 Gol por Partido"},
          {"VictoriasFuera", "0 Victorias Visitantes"},
          {"TarjetasAmarillas", "0 Tarjetas Amarillas"},
          {"TarjetasRojas", "0 Tarjetas Rojas"},
          {"Nacionales", "0 Nacionales"},
          {"MediaNacionales", "0.0 Nales. por Equipo"},
          {"TotalJugadores", "0 Jugadores"},
          {"MediaTotalJugadores", "0.0 Jugs. por Equipo"}},
         CalculaEstadisticasJornada(liga, 4, 1, "."));
}

TEST(EstadisticasJornada, RoundWithoutPlayedMatchesShowsZeros) {
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  JugarHueco(liga, 1, 0, 2, 2);  // another round
  const EstadisticasJornada e = CalculaEstadisticasJornada(liga, 4, 1, ",");
  // With no match in the round there are no teams to divide by, and the player means read "0"
  // without decimals. The goal mean still reads "0,0". A played match without line-ups gives "0.0"
  // for the player means instead, as the test above expects.
  Expect({{"PartidosDisputados", "0 Partidos Jugados"},
          {"GolesEnJornada", "0 Goles Marcados"},
          {"MediaDeGoles", "0,0 Goles por Partido"},
          {"Empates", "0 Empates"},
          {"MediaNacionales", "0 Nales. por Equipo"},
          {"MediaNacionalizados", "0 Nzdos. por Equipo"},
          {"MediaComunitarios", "0 Cmtrs. por Equipo"},
          {"MediaExtraComunitarios", "0 ExCts. por Equipo"},
          {"MediaTotalJugadores", "0 Jugs. por Equipo"}},
         e);
  // Without any player in the league only the first four rows show.
  EXPECT_EQ(e.alto, kAltoSinJugadores);
  // Four rows of two labels each.
  EXPECT_EQ(e.EtiquetasVisibles(), 8);
}

TEST(EstadisticasJornada, GoalRatiosDrawsAndAwayWins) {
  // The mean has at most two decimals and keeps at least one: 7 / 3 gives "2,33" and 6 / 3 gives
  // "2,0".
  struct Caso {
    int jornada;
    const char* media;
    const char* empates;
    const char* fuera;
  } casos[] = {
      {1, "1,5 Goles por Partido", "1 Empate", "1 Victoria Visitante"},      // 3 goals in 2
      {2, "2,33 Goles por Partido", "0 Empates", "2 Victorias Visitantes"},  // 7 goals in 3
      {3, "2,0 Goles por Partido", "3 Empates", "0 Victorias Visitantes"},   // 6 goals in 3
  };
  Liga liga = CrearLigaNueva(NombresPorLetra(6));
  JugarHueco(liga, 0, 0, 1, 1);
  // Slot 1 of this round stays unplayed, so the mean must divide by the 2 matches played: 3 / 2 =
  // 1,5, where the round's 3 slots would give 1,0.
  JugarHueco(liga, 0, 2, 0, 1);
  JugarHueco(liga, 1, 0, 0, 3);
  JugarHueco(liga, 1, 1, 1, 2);
  JugarHueco(liga, 1, 2, 1, 0);
  JugarHueco(liga, 2, 0, 0, 0);
  JugarHueco(liga, 2, 1, 2, 2);
  JugarHueco(liga, 2, 2, 1, 1);
  for (auto c : casos) {
    SCOPED_TRACE(c.jornada);
    Expect({{"MediaDeGoles", c.media}, {"Empates", c.empates}, {"VictoriasFuera", c.fuera}},
           CalculaEstadisticasJornada(liga, 6, c.jornada, ","));
  }
}

// Round 1 of four teams: 0 v 2. Team 0 fields a player of every class, a shirt number nobody in
// its squad wears, a substitute, and every kind of card.
TEST(EstadisticasJornada, CardsAndPlayersByNationality) {
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  // Shirts 10 to 14 get classes 0 to 4, so a shirt in the line-up below tells its class.
  for (uint8_t clase = 0; clase < 5; ++clase) AnadirJugador(liga, 0, 10 + clase, clase);
  AnadirJugador(liga, 2, 7, 1);
  Partido& p = JugarHueco(liga, 0, 0, 2, 1);
  auto& local = p.Alineacion[0];
  // Each entry starts with the shirt number, followed by the card code.
  for (int i = 0; i < 5; ++i) local[i] = {static_cast<uint8_t>(10 + i), 0, 0};
  local[5] = {99, 0, 0};   // unknown shirt: the squad's first record, class 0
  local[0].Tarjeta = 1;    // one yellow
  local[1].Tarjeta = 2;    // two yellows, sent off
  local[2].Tarjeta = 3;    // straight red
  // Shirt 12 is already in local[2]; both entries count, which brings class 2 to two players.
  local[13] = {12, 4, 0};  // substitute, yellow then red
  local[14] = {11, 1, 0};  // never used: not counted
  local[6] = {0, 3, 0};    // empty entry: its card does not count
  p.Alineacion[1][0] = {7, 0, 0};

  const EstadisticasJornada e = CalculaEstadisticasJornada(liga, 4, 1, ".");
  // Class 0 is shirts 10 and 99, class 1 is shirt 11 and the away side's 7, class 2 is shirt 12
  // twice, and classes 3 and 4 have one each: 8 in all.
  EXPECT_EQ(e.figuras.porClase, (std::array<int, 5>{2, 2, 2, 1, 1}));
  // Yellows are 1 + 2 + 1 from codes 1, 2 and 4; reds are one each from codes 2, 3 and 4. The two
  // class 0 players have no label of their own here but are part of the 8. Means divide by the 2
  // teams that played, not the league's 4: 8 / 2 = 4.0.
  Expect({{"TarjetasAmarillas", "4 Tarjetas Amarillas"},
          {"TarjetasRojas", "3 Tarjetas Rojas"},
          {"Nacionales", "2 Nacionales"},
          {"MediaNacionales", "1.0 Nales. por Equipo"},
          {"Nacionalizados", "2 Nacionalizados"},
          {"MediaNacionalizados", "1.0 Nzdos. por Equipo"},
          {"Comunitarios", "1 Comunitario"},
          {"MediaComunitarios", "0.5 Cmtrs. por Equipo"},
          {"ExtraComunitarios", "1 ExtraComunitario"},
          {"MediaExtraComunitarios", "0.5 ExCts. por Equipo"},
          {"TotalJugadores", "8 Jugadores"},
          {"MediaTotalJugadores", "4.0 Jugs. por Equipo"}},
         e);
  EXPECT_EQ(e.alto, kAltoConJugadores);
  EXPECT_EQ(e.EtiquetasVisibles(), kEtiquetasJornada);
}

TEST(EstadisticasJornada, OnePlayerInTheRoundIsSingular) {
  Liga liga = CrearLigaNueva(NombresPorLetra(2));
  AnadirJugador(liga, 1, 9, 4);
  // The single player is on the away side, so this also shows that the second line-up is read.
  JugarHueco(liga, 0, 0, 0, 0).Alineacion[1][0] = {9, 0, 0};
  Expect({{"TotalJugadores", "1 Jugador"},
          {"ExtraComunitarios", "1 ExtraComunitario"},
          {"MediaTotalJugadores", "0.5 Jugs. por Equipo"},
          {"Empates", "1 Empate"},
          {"MediaDeGoles", "0.0 Goles por Partido"}},
         CalculaEstadisticasJornada(liga, 2, 1, "."));
}

TEST(EstadisticasJornada, PlayerWithNationalityOutsideTheClassesCountsAsUnknown) {
  Liga liga = CrearLigaNueva(NombresPorLetra(2));
  AnadirJugador(liga, 0, 5, 200);  // a damaged file
  JugarHueco(liga, 0, 0, 1, 0).Alineacion[0][0] = {5, 0, 0};
  const EstadisticasJornada e = CalculaEstadisticasJornada(liga, 2, 1, ".");
  // The class value 200 lies far beyond the five counters, so the player must land in counter 0
  // and still be part of the total.
  EXPECT_EQ(e.figuras.porClase, (std::array<int, 5>{1, 0, 0, 0, 0}));
  Expect({{"TotalJugadores", "1 Jugador"}}, e);
}

TEST(EstadisticasJornada, LabelsKeepTheirPlacesAndColours) {
  Liga liga = CrearLigaNueva(NombresPorLetra(2));
  const EstadisticasJornada e = CalculaEstadisticasJornada(liga, 2, 1, ".");
  EXPECT_EQ(e.etiquetas[0].nombre, "PartidosDisputados");
  EXPECT_EQ(e.etiquetas[0].color, 0xFF8080u);  // #8080FF with red in the low byte
  EXPECT_EQ(e.etiquetas[4].nombre, "MediaDeGoles");
  EXPECT_EQ(e.etiquetas[4].color, 0x0080FFu);  // #FF8000
  EXPECT_EQ(e.etiquetas[17].nombre, "MediaTotalJugadores");
  EXPECT_EQ(e.etiquetas[17].izquierda, 2100);
  EXPECT_EQ(e.etiquetas[17].arriba, 1600);
  // Even indices form the left column and odd ones the right, 200 apart per row: label 17 is in
  // row 8, at 1600. No match was played, so hidden labels keep their places too.
  for (int i = 0; i < kEtiquetasJornada; ++i) {
    EXPECT_EQ(e.etiquetas[i].izquierda, i % 2 == 0 ? 25 : 2100) << i;
    EXPECT_EQ(e.etiquetas[i].arriba, 200 * (i / 2)) << i;
  }
}

}  // namespace
}  // namespace tornelo
