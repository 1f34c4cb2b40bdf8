#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "league/Calendario.h"
#include "people/Contraste.h"
#include "people/Marca.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

constexpr int kEquipos = 2;
constexpr int A = 0, B = 1;

// The smallest league: two teams, two rounds of one match.
//   A: goalkeeper 1, forward 9, defender 5.   B: goalkeepers 1 and 13, forward 7.
// Round 1: A 3-1 B. A's goals: 9 twice, 7's own goal; B's goal: the substitute goalkeeper 13,
// who conceded one of the three while goalkeeper 1 conceded two.
// Round 2: B 0-0 A with 9 coming on and booked.
struct LigaPequena : ::testing::Test {
  Liga l = CrearLigaNueva({"A", "B"});

  Partido& Ida() { return l.Partidos[0][0]; }
  Partido& Vuelta() { return l.Partidos[1][0]; }
  Jugador& J(int equipo, int dorsal) {
    return l.Equipos[equipo].Plantilla[JugadorConDorsal(l, equipo, dorsal)];
  }
  static void Poner(Partido& p, int lado, int k, int dorsal, int tarjeta, int marca) {
    p.Alineacion[lado][k] = {static_cast<uint8_t>(dorsal), static_cast<uint8_t>(tarjeta),
                             static_cast<int16_t>(marca)};
  }

  void SetUp() override {
    for (auto [equipo, j] : {std::pair{A, prueba::JugadorNuevo(1, 0, "UNO")},
                             {A, prueba::JugadorNuevo(9, 3, "NUEVE")},
                             {A, prueba::JugadorNuevo(5, 1, "CINCO")},
                             {B, prueba::JugadorNuevo(1, 0, "PACO")},
                             {B, prueba::JugadorNuevo(13, 0, "TRECE")},
                             {B, prueba::JugadorNuevo(7, 17, "SIETE")}})
      l.Equipos[equipo].Plantilla.Agregar(j);
    ASSERT_EQ(Ida().Equipos[0], A);
    Ida().Jugado = kVerdadero;
    Ida().Goles = {3, 1, 0};
    Poner(Ida(), 0, 0, 1, 0, 0);
    Poner(Ida(), 0, 10, 9, kDobleAmarilla, 2);
    Poner(Ida(), 1, 0, 1, 0, 1);  // conceded 3 - 1
    Poner(Ida(), 1, 11, 7, kSinTarjeta, 1000);
    Poner(Ida(), 1, 12, 13, kAmarilla, MarcaPortero(1, 0, 2));  // conceded 3 - 2

    Vuelta().Jugado = kVerdadero;
    Poner(Vuelta(), 1, 0, 1, 0, 0);
    Poner(Vuelta(), 1, 12, 9, kAmarilla, 0);
    Poner(Vuelta(), 0, 0, 1, 0, 0);
  }

  // Totals of every player as a recount gives them.
  Liga Recontada() const {
    Liga copia = l;
    for (int t = 0; t < kEquipos; ++t)
      for (int i = 0; i < copia.Equipos[t].Plantilla.Entradas(); ++i)
        ContrastarJugador(copia, kEquipos, t, i);
    return copia;
  }
};

struct Totales {
  int goles, portero, jugados, titular, suplente, amarillas, rojas;
  bool operator==(const Totales&) const = default;
};
Totales De(const Jugador& j) {
  return {j.GolesJugador,    j.GolesPortero, j.Jugados, j.JugadosTitular,
          j.JugadosSuplente, j.Amarillas,    j.Rojas};
}

TEST_F(LigaPequena, ContrastarJugadorRecountsEveryPlayedMatch) {
  // Stale totals are replaced, not added to; unplayed matches and the spare round do not count.
  J(A, 5).Contrastado = kFalso;  // the callers mark players contrasted, not the recount
  J(A, 9).GolesJugador = 77;
  J(A, 9).Jugados = 40;
  l.Partidos[2][0] = Ida();  // spare round
  Partido sinJugar = Vuelta();
  sinJugar.Jugado = kFalso;
  Poner(sinJugar, 1, 3, 9, kRoja, 4);
  l.Partidos[1][0] = sinJugar;
  Poner(Ida(), 0, 13, 9, 0, 0);  // a second entry of the same player also counts
  Liga r = Recontada();
  auto T = [&](int equipo, int dorsal) {
    return De(r.Equipos[equipo].Plantilla[JugadorConDorsal(r, equipo, dorsal)]);
  };
  EXPECT_EQ(T(A, 9), (Totales{2, 0, 2, 1, 1, 2, 1}));
  EXPECT_EQ(T(B, 7), (Totales{1000, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(T(B, 13), (Totales{0, 1, 1, 0, 1, 1, 0}));  // goalkeeper: goal in GolesPortero
  EXPECT_EQ(T(A, 5), (Totales{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.Equipos[A].Plantilla[2].Contrastado, kFalso);
}

TEST_F(LigaPequena, ContrastarJugadorWithBothRoundsPlayed) {
  Liga r = Recontada();
  EXPECT_EQ(De(r.Equipos[A].Plantilla[1]), (Totales{2, 0, 2, 1, 1, 3, 1}));
  EXPECT_EQ(De(r.Equipos[B].Plantilla[0]), (Totales{0, 0, 2, 2, 0, 0, 0}));
}

TEST_F(LigaPequena, GolesEncajadosSplitsTheOpponentsGoals) {
  EXPECT_EQ(GolesEncajados(l, kEquipos, B, 0), 2);  // 3 - 1 and 0 - 0
  EXPECT_EQ(GolesEncajados(l, kEquipos, B, 1), 1);
  EXPECT_EQ(GolesEncajados(l, kEquipos, A, 0), 1);
  Ida().Jugado = kFalso;
  EXPECT_EQ(GolesEncajados(l, kEquipos, B, 0), 0);
}

TEST_F(LigaPequena, AcceptingSheetsKeepsTotalsEqualToTheRecount) {
  ContrastarTodos(l, kEquipos);
  const Liga antes = l;

  // Nothing changed: undo and apply cancel out.
  ActualizarContrastados(l, Ida(), Ida());
  EXPECT_EQ(l, antes);

  // The scorer is replaced by the defender, who scores once; the card moves too.
  Partido editado = Ida();
  Poner(editado, 0, 10, 5, kRoja, 1);
  Poner(editado, 1, 11, 0, 0, 0);  // the own goal is taken off
  editado.Goles = {1, 1, 0};
  ActualizarContrastados(l, Ida(), editado);
  Ida() = editado;
  EXPECT_EQ(l, Recontada());
  EXPECT_EQ(De(J(A, 5)), (Totales{1, 0, 1, 1, 0, 0, 1}));
}

// A signing who took a departed player's shirt number starts at 0: undoing the departed player's
// entries (a sheet edited, a result deleted, a goal taken off on the board) leaves him at 0
// instead of wrapping to 255 matches or -1 goals, and an own goal already counted stays whole.
TEST_F(LigaPequena, UndoingNeverTakesATotalBelowZero) {
  J(A, 9) = prueba::JugadorNuevo(9, 3, "FICHAJE");
  J(A, 9).Contrastado = kVerdadero;
  J(B, 7) = prueba::JugadorNuevo(7, 17, "NUEVO");
  J(B, 7).Contrastado = kVerdadero;
  J(B, 7).GolesJugador = 1000;  // one own goal of his own, no goals
  J(B, 13).Contrastado = kVerdadero;

  Partido sinGoleador = Ida();
  Poner(sinGoleador, 1, 11, 7, kSinTarjeta, 1);  // 7 takes back a goal he was never counted
  DeshacerEntrada(l, B, sinGoleador.Alineacion[1][11], 11);
  EXPECT_EQ(De(J(B, 7)), (Totales{1000, 0, 0, 0, 0, 0, 0}));

  QuitarGolDeAlineacion(l, Ida(), 0);  // 9's goal, never counted for the signing
  EXPECT_EQ(De(J(A, 9)), (Totales{0, 0, 0, 0, 0, 0, 0}));
  QuitarGolDeAlineacion(l, Ida(), 1);  // the goalkeeper 13's goal, counted nowhere
  EXPECT_EQ(J(B, 13).GolesPortero, 0);

  EliminarResultado(l, Ida());
  EXPECT_EQ(De(J(A, 9)), (Totales{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(De(J(B, 7)), (Totales{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(De(J(B, 13)), (Totales{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LigaPequena, OnlyContrastedPlayersKnownToTheSquadAreUpdated) {
  ContrastarTodos(l, kEquipos);  // totals in step with the matches, as the sheet finds them
  J(A, 9).Contrastado = kFalso;
  const Liga antes = l;
  Partido editado = Ida();
  Poner(editado, 0, 10, 9, 0, 5);      // hand-typed player: untouched
  Poner(editado, 0, 3, 44, kRoja, 3);  // nobody wears 44: nobody else may be credited
  ActualizarContrastados(l, Ida(), editado);
  DeshacerEntrada(l, A, editado.Alineacion[0][3], 3);
  EXPECT_EQ(l.Equipos, antes.Equipos);
  EXPECT_EQ(BuscarJugador(l, A, 44), 0);  // the grids still show the first player
  EXPECT_EQ(JugadorConDorsal(l, A, 44), -1);
}

TEST_F(LigaPequena, SquadLookups) {
  EXPECT_EQ(BuscarJugador(l, B, 13), 1);
  l.Equipos[B].Plantilla.Agregar(prueba::JugadorNuevo(13, 2, "OTRO"));
  EXPECT_EQ(BuscarJugador(l, B, 13), 1);     // the first holder
  EXPECT_TRUE(DorsalRepetido(l, A, -1, 9));  // a new player
  EXPECT_FALSE(DorsalRepetido(l, A, 1, 9));  // his own number
  EXPECT_TRUE(DorsalRepetido(l, A, 0, 9));
  EXPECT_FALSE(DorsalRepetido(l, A, -1, 13));  // other team's number

  EXPECT_TRUE(HayJugadores(l, kEquipos));
  Liga vacia = CrearLigaNueva({"A", "B", "C", "D"});
  EXPECT_FALSE(HayJugadores(vacia, 4));
  vacia.Equipos[3].Plantilla.Agregar(prueba::JugadorNuevo(1, 0, "X"));
  EXPECT_TRUE(HayJugadores(vacia, 4));
}

TEST_F(LigaPequena, GoalsConcededAreSplitBetweenTwoGoalkeepersOnAcceptance) {
  struct Caso {
    std::optional<int> respuesta;
    int primero, segundo;  // goals conceded
  };
  // B conceded 3; keeper 1 was recorded with two, so two is the default answer.
  const Caso casos[] = {
      {std::nullopt, 2, 1}, {0, 0, 3}, {3, 3, 0}, {1, 1, 2}, {4, 0, 3}, {-1, 0, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta.value_or(-99));
    Partido p = Ida();
    auto pregunta = PreguntaGolesEncajados(l, p, 1);
    ASSERT_TRUE(pregunta);
    EXPECT_EQ(pregunta->entrada, 0);
    EXPECT_EQ(pregunta->porDefecto, 2);
    // The short name as stored, all 18 characters.
    EXPECT_EQ(pregunta->texto,
              "Cuantos Goles encajó el Portero Nº 1 PACO del Equipo B" + std::string(17, ' '));
    RepartirGolesEncajados(l, p, 1, c.respuesta);
    EXPECT_EQ(EncajadosDeMarca(p.Alineacion[1][0].Marca, 3), c.primero);
    EXPECT_EQ(EncajadosDeMarca(p.Alineacion[1][12].Marca, 3), c.segundo);
    EXPECT_EQ(GolesDeMarca(p.Alineacion[1][12].Marca, true), 1);  // his goal stays
    EXPECT_EQ(p.Alineacion[1][11], Ida().Alineacion[1][11]);      // outfield entry untouched
  }
}

TEST_F(LigaPequena, LoneOrThirdGoalkeeperConcedesEverything) {
  Partido p = Ida();
  Poner(p, 1, 12, 7, 0, 0);  // only keeper 1 is left, with an old share of 1
  EXPECT_FALSE(PreguntaGolesEncajados(l, p, 1));
  RepartirGolesEncajados(l, p, 1, 2);
  EXPECT_EQ(p.Alineacion[1][0].Marca, 0);

  l.Equipos[B].Plantilla.Agregar(prueba::JugadorNuevo(25, 0, "TERCERO"));
  p = Ida();
  Poner(p, 1, 13, 25, 0, 2);
  RepartirGolesEncajados(l, p, 1, 1);
  EXPECT_EQ(NoEncajadosDeMarca(p.Alineacion[1][0].Marca), 2);
  EXPECT_EQ(NoEncajadosDeMarca(p.Alineacion[1][12].Marca), 1);
  EXPECT_EQ(NoEncajadosDeMarca(p.Alineacion[1][13].Marca), 0);
}

TEST_F(LigaPequena, GoalAddedOnTheBoardSparesTheFirstOfTwoGoalkeepers) {
  Partido p = Ida();
  p.Goles[0] = 4;
  AnotarGolEnAlineacion(l, p, 0);
  EXPECT_EQ(p.Alineacion[1][0].Marca, 2);
  EXPECT_EQ(p.Alineacion[1][12], Ida().Alineacion[1][12]);
  p.Goles[1] = 2;
  AnotarGolEnAlineacion(l, p, 1);  // A fielded one goalkeeper: nothing changes
  EXPECT_EQ(p.Alineacion[0], Ida().Alineacion[0]);
}

TEST_F(LigaPequena, GoalRemovedOnTheBoardComesOffTheFirstScorerFound) {
  ContrastarTodos(l, kEquipos);
  // A's goals: entry 10 (two goals) comes before B's own goal at entry 11.
  Ida().Goles[0] = 2;
  QuitarGolDeAlineacion(l, Ida(), 0);
  EXPECT_EQ(Ida().Alineacion[0][10].Marca, 1);
  EXPECT_EQ(J(A, 9).GolesJugador, 1);
  EXPECT_EQ(Ida().Alineacion[1][0].Marca, 0);  // B's first keeper with a share loses one
  EXPECT_EQ(NoEncajadosDeMarca(Ida().Alineacion[1][12].Marca), 2);

  Ida().Goles[0] = 1;
  QuitarGolDeAlineacion(l, Ida(), 0);
  Ida().Goles[0] = 0;
  QuitarGolDeAlineacion(l, Ida(), 0);  // now the own goal
  EXPECT_EQ(Ida().Alineacion[1][11].Marca, 0);
  EXPECT_EQ(J(B, 7).GolesJugador, 0);
  EXPECT_EQ(NoEncajadosDeMarca(Ida().Alineacion[1][12].Marca), 0);

  Ida().Goles[1] = 0;
  QuitarGolDeAlineacion(l, Ida(), 1);  // the goalkeeper's goal is worth 43
  EXPECT_EQ(Ida().Alineacion[1][12].Marca, 0);
  EXPECT_EQ(J(B, 13).GolesPortero, 0);
  EXPECT_EQ(l, Recontada());
}

TEST_F(LigaPequena, DeletingAResultTakesItOutOfEveryTotal) {
  ContrastarTodos(l, kEquipos);
  Ida().Arbitro = 4;
  Ida().Fecha = 45522;
  EliminarResultado(l, Ida());
  EXPECT_FALSE(EsCierto(Ida().Jugado));
  EXPECT_EQ(Ida().Goles, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(Ida().Alineacion[0], LineaAlineacion{});
  EXPECT_EQ(Ida().Alineacion[1], LineaAlineacion{});
  EXPECT_EQ(Ida().Arbitro, 4);
  EXPECT_EQ(Ida().Fecha, 45522);
  EXPECT_EQ(l, Recontada());
  EXPECT_EQ(De(J(B, 7)), (Totales{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LigaPequena, ConvertingAScorerToGoalkeeperAndBackKeepsHisGoals) {
  Poner(Vuelta(), 1, 12, 9, kAmarilla, 1001);
  ContrastarTodos(l, kEquipos);
  const Liga antes = l;
  ConvertirAPortero(l, kEquipos, A, 1);
  J(A, 9).Demarcacion = 0;
  EXPECT_EQ(J(A, 9).GolesPortero, 3);
  EXPECT_EQ(J(A, 9).GolesJugador, 1000);
  EXPECT_EQ(Ida().Alineacion[0][10].Marca, 86);
  EXPECT_EQ(Vuelta().Alineacion[1][12].Marca, 1043);
  EXPECT_EQ(Ida().Alineacion[0][0], antes.Partidos[0][0].Alineacion[0][0]);  // other keeper
  EXPECT_EQ(l, Recontada());

  ConvertirDePortero(l, kEquipos, A, 1);
  J(A, 9).Demarcacion = 3;
  EXPECT_EQ(l, antes);
}

}  // namespace
}  // namespace tornelo
