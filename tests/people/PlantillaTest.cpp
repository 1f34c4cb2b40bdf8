// The squad grid, the matches behind a player's totals and deleting a player, on a two-team
// league with both matches played.
#include <gtest/gtest.h>

#include "league/Calendario.h"
#include "people/Contraste.h"
#include "people/Marca.h"
#include "people/Plantilla.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

constexpr int A = 0, B = 1;

// A (squad order 100, 10, 7, 1): 7 forward, 10 midfielder, 1 goalkeeper, 100 a hand-typed
// goalkeeper with 4 conceded. Round 1: A 2-1 B, 7 scores twice and is booked twice (sent off),
// goalkeeper 1 scores nothing. Round 2: B 3-1 A, goalkeeper 1 scores a penalty, 10 an own goal
// and comes on as a substitute.
struct Plantilla2 : ::testing::Test {
  EstadoLiga e;
  Partido& Ida() { return e.liga.Partidos[0][0]; }
  Partido& Vuelta() { return e.liga.Partidos[1][0]; }

  void SetUp() override {
    e = prueba::EstadoDe({"A", "B"});
    Jugador manual = prueba::JugadorNuevo(100, 0, "CIEN", false);
    manual.GolesJugador = 4;
    manual.Nacimiento = 1990;
    manual.Altura = 180;
    for (const Jugador& j :
         {manual, prueba::JugadorNuevo(10, 2, "DIEZ"), prueba::JugadorNuevo(7, 3, "SIETE"),
          prueba::JugadorNuevo(1, 0, "UNO")})
      e.liga.Equipos[A].Plantilla.Agregar(j);
    e.liga.Equipos[A].Plantilla[1].Nacimiento = 1995;
    e.liga.Equipos[A].Plantilla[1].Altura = 171;
    Ida().Jugado = kVerdadero;
    Ida().Goles = {2, 1, 0};
    Ida().Alineacion[0][0] = {1, 0, 0};
    Ida().Alineacion[0][9] = {7, kDobleAmarilla, 2};
    Vuelta().Jugado = kVerdadero;
    Vuelta().Goles = {3, 1, 0};
    Vuelta().Alineacion[1][0] = {1, kAmarilla, MarcaPortero(1, 0, 0)};
    Vuelta().Alineacion[1][12] = {10, 0, 1000};
    for (int i = 1; i < 4; ++i) ContrastarJugador(e.liga, 2, A, i);
  }
  Rejilla Tabla(bool color = true, bool expandida = true) {
    return TablaPlantilla(e, A, color, expandida, ",");
  }
};

TEST_F(Plantilla2, RowsInShirtNumberOrderThenTheSummary) {
  const Rejilla r = Tabla();
  ASSERT_EQ(r.Filas(), 6);
  EXPECT_EQ(r.Nombre(), "TablaPlantilla");
  std::vector<std::string> dorsales;
  for (int f = 1; f < 5; ++f) dorsales.push_back(r.En(f, 0).Texto);
  EXPECT_EQ(dorsales, (std::vector<std::string>{"1", "7", "10", "100"}));
  EXPECT_EQ(r.En(0, 1).Texto, "Nombre Futbolístico");
  EXPECT_EQ(r.En(5, 1).Texto, "RESUMEN");
  EXPECT_EQ(r.En(5, 0).Texto, "4");
}

TEST_F(Plantilla2, GoalsCellsAndTheSummarysBracketedConceded) {
  const Rejilla r = Tabla();
  // 1: contrasted goalkeeper, 1 goal, conceded 1 + 3; 7: two goals; 10: own goal only; 100: [4].
  EXPECT_EQ(r.En(1, kColumnaGoles).Texto, "1[4]");
  EXPECT_EQ(r.En(2, kColumnaGoles).Texto, "2");
  EXPECT_EQ(r.En(3, kColumnaGoles).Texto, "");
  EXPECT_EQ(r.En(4, kColumnaGoles).Texto, "[4]");
  EXPECT_EQ(r.En(3, 8).Texto, "1");
  EXPECT_EQ(r.En(2, 9).Texto, "2");
  EXPECT_EQ(r.En(2, 10).Texto, "1");
  // G = 2 (7) + 1 (goalkeeper 1); C = 4 + 4 from the goalkeepers only.
  EXPECT_EQ(r.En(5, kColumnaGoles).Texto, "3[8]");
  EXPECT_EQ(r.En(5, 8).Texto, "1");
  EXPECT_EQ(r.En(5, 9).Texto, "3");
  EXPECT_EQ(r.En(5, 10).Texto, "1");
}

TEST_F(Plantilla2, EmptyZerosMeansAndColours) {
  Rejilla r = Tabla();
  EXPECT_EQ(r.En(2, 2).Texto, "");             // no year of birth
  EXPECT_EQ(r.En(5, 2).Texto, "1992,5");       // (1990 + 1995) / 2
  EXPECT_EQ(r.En(5, 11).Texto, "175,5");       // heights 180 and 171
  EXPECT_EQ(r.En(5, 12).Texto, "");            // nobody has a contract
  EXPECT_EQ(r.En(1, 0).ColorFondo, 0x808000);  // goalkeeper RGB(0,128,128)
  EXPECT_EQ(r.En(2, 5).ColorFondo, 0xFF00FF);  // forward RGB(255,0,255)
  EXPECT_EQ(r.En(3, 1).Imagen, "");            // nationality unknown: no flag
  r = Tabla(false, false);
  EXPECT_EQ(r.En(1, 0).ColorFondo, 0xFFFFFF);
  EXPECT_EQ(r.AnchoColumna(11), 0);
  EXPECT_EQ(r.AnchoColumna(1), 1800);
}

// A damaged file can hold negative contract years and clauses: the summary keeps the sign in
// front of the padded digits and rounds negative means like positive ones.
TEST_F(Plantilla2, NegativeMeansInTheSummary) {
  e.liga.Equipos[A].Plantilla[0].FinContrato = -5;
  e.liga.Equipos[A].Plantilla[0].Clausula = -7;
  e.liga.Equipos[A].Plantilla[1].Clausula = -18;
  const Rejilla r = Tabla();
  EXPECT_EQ(r.En(5, 12).Texto, "-0005,0");
  EXPECT_EQ(r.En(5, 13).Texto, "-12");  // -12.5 to the even number
}

TEST(MedidasPlantilla, FourteenPlayersFitFifteenScroll) {
  EXPECT_FALSE(MedidasDePlantilla(14, true).barra);
  EXPECT_EQ(MedidasDePlantilla(14, true).altoRejilla, 16 * 245);
  EXPECT_EQ(MedidasDePlantilla(14, false).altoVentana, 16 * 245 + 750);
  EXPECT_TRUE(MedidasDePlantilla(15, false).barra);
  EXPECT_EQ(MedidasDePlantilla(15, false).anchoRejilla, 7425);
  EXPECT_EQ(MedidasDePlantilla(15, true).altoVentana, 4670);
}

TEST_F(Plantilla2, MatchesBehindEachTotal) {
  struct Caso {
    int jugador, columna;
    bool goleadores;
    std::vector<int> jornadas;
  } casos[] = {
      {2, 4, false, {0}},    {1, 6, false, {1}},
      {1, 5, false, {}},     {2, 7, false, {0, 0}},  // two goals: listed twice
      {1, 8, false, {1}},    {1, 7, false, {}},      // an own goal only is listed 0 times
      {2, 9, false, {0, 0}}, {2, 10, false, {0}},
      {3, 9, false, {1}},    {3, 7, false, {0, 1}},  // a goalkeeper: the matches he conceded in
      {3, 7, true, {1}},   // with the scorers' list open: the match he scored in
      {2, 11, false, {}},  // the contract columns list nothing
  };
  for (const Caso& c : casos) {
    std::vector<int> jornadas;
    const Jugador& j = e.liga.Equipos[A].Plantilla[c.jugador];
    if (const auto clase = ClaseDeColumna(c.columna)) {
      const ListaPartidos lista = PartidosDelJugador(e, A, j.Dorsal, *clase, c.goleadores);
      for (const PartidoListado& p : lista.Partidos()) jornadas.push_back(p.Jornada);
    }
    EXPECT_EQ(jornadas, c.jornadas) << "player " << c.jugador << " column " << c.columna;
  }
  EXPECT_EQ(TituloPartidosDelJugador(e.liga.Equipos[A].Plantilla[2], ClasePartido::ConGoles),
            "Partidos de SIETE (Con Goles)");
}

TEST_F(Plantilla2, DeletingAScorerKeepsTheScoreAndMovesTheOthersUp) {
  EXPECT_EQ(PreguntaEliminar(e.liga.Equipos[A].Plantilla[2]),
            "¿Estás seguro de que quieres eliminar al Dorsal 7 SIETE?");
  EliminarJugador(e, A, 2);
  EXPECT_EQ(Ida().Goles[0], 2);
  EXPECT_EQ(Ida().Alineacion[0][9], EntradaAlineacion{});
  ASSERT_EQ(e.liga.Equipos[A].Plantilla.Entradas(), 3);
  EXPECT_EQ(e.liga.Equipos[A].Plantilla[2].Dorsal, 1);
  EXPECT_EQ(e.liga.Equipos[A].Plantilla.elementos.back(), Jugador{});  // the spare stays blank
}

}  // namespace
}  // namespace tornelo
