#include <gtest/gtest.h>

#include "league/Calendario.h"
#include "people/Marca.h"
#include "people/PartidoJugador.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

constexpr int kPortero = 1, kDelantero = 9;

// One played match 2-1 of team 0 at home; its goalkeeper wears 1 and its forward 9.
struct PartidoJugador : ::testing::Test {
  EstadoLiga e = prueba::EstadoDe(2);
  Partido& p = e.liga.Partidos[0][0];
  void SetUp() override {
    e.liga.Equipos[0].Plantilla.Agregar(prueba::JugadorNuevo(kPortero, 0, "META"));
    e.liga.Equipos[0].Plantilla.Agregar(prueba::JugadorNuevo(kDelantero, 3, "NUEVE"));
    prueba::JugarHueco(e.liga, 0, 0, 2, 1);
    ASSERT_EQ(p.Equipos[0], 0);
  }
};

// One entry of the player, what it holds, and how many times each kind lists the match. The
// negative values are those of a damaged file: a count never goes below 0.
TEST_F(PartidoJugador, TimesListedPerKind) {
  using C = ClasePartido;
  struct Caso {
    const char* que;
    int dorsal, entrada, marca, tarjeta;
    C clase;
    bool golesDePortero;
    int veces;
  } casos[] = {
      {"starter played", kDelantero, 3, 0, 0, C::Jugados, false, 1},
      {"starter is no substitute", kDelantero, 3, 0, 0, C::Suplente, false, 0},
      {"substitute", kDelantero, 12, 0, 0, C::Suplente, false, 1},
      {"substitute is no starter", kDelantero, 12, 0, 0, C::Titular, false, 0},
      {"two goals", kDelantero, 3, 2, 0, C::ConGoles, false, 2},
      {"own goal only: no goals", kDelantero, 3, 1000, 0, C::ConGoles, false, 0},
      {"two own goals", kDelantero, 3, 2001, 0, C::PropiaPuerta, false, 2},
      {"negative own goals", kDelantero, 3, -1000, 0, C::PropiaPuerta, false, 0},
      {"negative goals", kDelantero, 3, -3, 0, C::ConGoles, false, 0},
      {"two yellows", kDelantero, 3, 0, kDobleAmarilla, C::Amarilla, false, 2},
      {"yellow and red: yellow", kDelantero, 3, 0, kAmarillaYRoja, C::Amarilla, false, 1},
      {"yellow and red: red", kDelantero, 3, 0, kAmarillaYRoja, C::Roja, false, 1},
      {"unknown card", kDelantero, 3, 0, 9, C::Roja, false, 0},
      {"keeper conceded", kPortero, 0, 0, 0, C::ConGoles, false, 1},
      {"keeper kept it clean", kPortero, 0, MarcaPortero(0, 0, 1), 0, C::ConGoles, false, 0},
      {"keeper scored, scorers' list", kPortero, 0, MarcaPortero(2, 0, 1), 0, C::ConGoles, true, 2},
      {"keeper negative goals", kPortero, 0, -43, 0, C::ConGoles, true, 0},
      {"keeper negative own goals", kPortero, 0, -1000, 0, C::PropiaPuerta, false, 0},
      {"shirt 0 is nobody", 0, 3, 2, 0, C::ConGoles, false, 0},
  };
  for (const Caso& c : casos) {
    p.Alineacion[0] = {};
    p.Alineacion[0][c.entrada] = {static_cast<uint8_t>(c.dorsal), static_cast<uint8_t>(c.tarjeta),
                                  static_cast<int16_t>(c.marca)};
    EXPECT_EQ(PartidoDelJugador(e.liga, p, 0, c.dorsal, c.clase, c.golesDePortero), c.veces)
        << c.que;
    // The other team's side of the same match is never looked at.
    EXPECT_EQ(PartidoDelJugador(e.liga, p, 1, c.dorsal, c.clase, c.golesDePortero), 0) << c.que;
  }
}

// The squad's columns 4-10 list kinds 1-7 under their labels; the contract columns list nothing.
TEST_F(PartidoJugador, SquadColumnsAndLabels) {
  EXPECT_EQ(ClaseDeColumna(4), ClasePartido::Jugados);
  EXPECT_EQ(ClaseDeColumna(10), ClasePartido::Roja);
  for (int columna : {0, 3, 11, 14}) EXPECT_FALSE(ClaseDeColumna(columna)) << columna;
  EXPECT_EQ(EtiquetaClase(ClasePartido::Suplente), "(Jugados de Suplente)");
  EXPECT_EQ(EtiquetaClase(ClasePartido::PropiaPuerta), "(Con Goles en Propia Puerta)");
  EXPECT_EQ(TituloPartidosDelJugador(e.liga.Equipos[0].Plantilla[1], ClasePartido::Amarilla),
            "Partidos de NUEVE (Con Tarjeta Amarilla)");
}

// A match counted twice is listed twice, in round order, and only played matches count.
TEST_F(PartidoJugador, ListInRoundOrder) {
  p.Alineacion[0][3] = {kDelantero, 0, 2};
  Partido& otro = prueba::PartidoDe(e, 1, 0);
  otro.Alineacion[otro.Equipos[0] == 0 ? 0 : 1][3] = {kDelantero, 0, 1};
  std::vector<int> jornadas;
  const ListaPartidos lista = PartidosDelJugador(e, 0, kDelantero, ClasePartido::ConGoles, false);
  for (const PartidoListado& l : lista.Partidos()) jornadas.push_back(l.Jornada);
  EXPECT_EQ(jornadas, (std::vector<int>{0, 0}));  // round 2 is not played
  prueba::JugarHueco(e.liga, 1, 0, 0, 0);
  EXPECT_EQ(PartidosDelJugador(e, 0, kDelantero, ClasePartido::ConGoles, false).Partidos().size(),
            3u);
}

}  // namespace
}  // namespace tornelo
