// The "Cambios" menu's tools on the model: random results, locking and unlocking every match,
// copying and exchanging rounds, releasing every player.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "board/HerramientasJornada.h"
#include "league/Calendario.h"
#include "people/Contraste.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

void PonerResultado(Partido& p, int local, int visitante) {
  p.Jugado = kVerdadero;
  p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
}

EstadoLiga LigaDe(int n, int jornada = 1) {
  EstadoLiga e = prueba::EstadoDe(n);
  e.JornadaActual = static_cast<uint8_t>(jornada);
  return e;
}

// Hands out `draws` in order; running out is a fault of the code under test.
SorteoUniforme Guion(std::vector<double> draws) {
  auto siguiente = std::make_shared<size_t>(0);
  return [draws = std::move(draws), siguiente] {
    if (*siguiente >= draws.size()) {
      ADD_FAILURE() << "more draws taken than the " << draws.size() << " expected";
      return 0.0;
    }
    return draws[(*siguiente)++];
  };
}

TEST(GolesAleatorios, CadaTramoDelPrimerSorteo) {
  struct Caso {
    std::vector<double> draws;
    int total;
  };
  const Caso casos[] = {
      {{0.0}, 3},          {{0.349}, 3},        {{0.351}, 2},        {{0.669}, 2},
      {{0.671}, 1},        {{0.749}, 1},        {{0.751}, 4},        {{0.969}, 4},
      {{0.971, 0.0}, 5},   {{0.971, 0.249}, 5}, {{0.999, 0.251}, 6}, {{0.971, 0.749}, 6},
      {{0.999, 0.751}, 7}, {{0.971, 0.999}, 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.draws.front());
    EXPECT_EQ(GolesAleatorios(Guion(c.draws)), c.total);
  }
}

TEST(MarcadorAleatorio, VictoriaEmpateYDerrotaSegunLosPesos) {
  const PesosResultado pesos{50, 25, 25};
  struct Caso {
    int total;
    std::vector<double> draws;  // outcome, then the split of a win
    int local, visitante;
  };
  const Caso casos[] = {
      {2, {0.0, 0.34}, 2, 1},   // equal parts: the winner gets one more
      {3, {0.495, 0.0}, 3, 0},  // r2 = 50, the last home win
      {3, {0.495, 0.5}, 2, 1},  // k = 2: the larger part to the home side
      {3, {0.505}, 1, 1},       // r2 = 51, the first draw: half of 3, rounded down
      {1, {0.745}, 0, 0},       // r2 = 75, the last draw
      {4, {0.755, 0.0}, 0, 4},  // r2 = 76, away win
      {2, {0.999, 0.5}, 1, 2},  // away win with equal parts
      {5, {0.8, 0.7}, 1, 4},    // k = 4: the larger part to the away side
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.total << " goles, sorteo " << c.draws.front());
    const auto marcador = MarcadorAleatorio(pesos, c.total, Guion(c.draws));
    EXPECT_EQ(marcador[0], c.local);
    EXPECT_EQ(marcador[1], c.visitante);
  }
}

TEST(PesosDe, TasasDeAmbosEquiposSobreSusPartidos) {
  const FilaClasificacion nuevo;
  EXPECT_EQ(PesosDe(nuevo, nuevo), (PesosResultado{50, 25, 25}));
  FilaClasificacion local;
  local.Jugados = 4;
  local.Ganados = 2;
  local.Empatados = 1;
  local.Perdidos = 1;
  FilaClasificacion visitante;
  visitante.Jugados = 2;
  visitante.Empatados = 1;
  visitante.Perdidos = 1;
  // pH = (2/4 + 1/2) / 2, pD = (1/4 + 1/2) / 2, pA = (1/4 + 0) / 2; the tiny term added to the
  // matches keeps 37.5 and 12.5 just below the half.
  EXPECT_EQ(PesosDe(local, visitante), (PesosResultado{100, 62, 37}));
  EXPECT_EQ(PesosDe(visitante, local), (PesosResultado{12 + 50, 37 + 25, 50 + 25}));
}

// Slot 0 of round 1 already played and locked, with a line-up and a referee; slot 1 unplayed.
TEST(ResultadosAleatorios, CadaHuecoDeLaJornadaRecibeResultadoConPesosDeTodaLaTemporada) {
  EstadoLiga e = LigaDe(4);
  Partido& bloqueado = e.liga.Partidos[0][0];
  PonerResultado(bloqueado, 5, 0);
  bloqueado.Arbitro = 1005;
  bloqueado.Alineacion[0][0] = {9, 1, 2};
  bloqueado.Notas = "nota";
  const Partido antes = bloqueado;
  const Liga original = e.liga;
  EstadoClasificacion clasificacion;
  clasificacion.JornadaIncluida.fill(false);  // the standings' own interval does not count

  // Slot 0: the 5-0 makes its home side 150 / 25 / 25, so r2 = 121 is a home win (3-0 with
  // k = 0). Slot 1: teams without matches, 50 / 25 / 25, so r2 = 61 is a draw (1-1).
  ResultadosAleatorios(e, clasificacion, Guion({0.0, 0.6, 0.0, 0.0, 0.6}));

  EXPECT_TRUE(EsCierto(bloqueado.Jugado));
  EXPECT_EQ(bloqueado.Goles[0], 3);
  EXPECT_EQ(bloqueado.Goles[1], 0);
  Partido sinGoles = bloqueado;
  sinGoles.Goles = antes.Goles;
  EXPECT_EQ(sinGoles, antes);  // lock, referee, line-up and notes stay
  const Partido& libre = e.liga.Partidos[0][1];
  EXPECT_TRUE(EsCierto(libre.Jugado));
  EXPECT_EQ(libre.Goles[0], 1);
  EXPECT_EQ(libre.Goles[1], 1);
  EXPECT_FALSE(clasificacion.JornadaIncluida[0]);
  for (size_t r = 1; r < e.liga.Partidos.size(); ++r)
    EXPECT_EQ(e.liga.Partidos[r], original.Partidos[r]);
  EXPECT_EQ(e.liga.Partidos[0][2], original.Partidos[0][2]);  // the spare slot
}

// Without any match played the weights are 50 / 25 / 25: about half home wins, a quarter each
// draws and away wins, and every result is whole.
TEST(ResultadosAleatorios, SinPartidosJugadosLaMitadSonVictoriasLocales) {
  std::mt19937 generador(12345);
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  const SorteoUniforme sorteo = [&] { return uniforme(generador); };
  int locales = 0, empates = 0, visitantes = 0;
  for (int vez = 0; vez < 400; ++vez) {
    EstadoLiga e = LigaDe(26, 1 + vez % 50);
    ResultadosAleatorios(e, EstadoClasificacion{}, sorteo);
    for (int s = 0; s < 13; ++s) {
      const Partido& p = e.liga.Partidos[e.JornadaActual - 1][s];
      ASSERT_TRUE(EsCierto(p.Jugado));
      ASSERT_LE(p.Goles[0] + p.Goles[1], 8);
      locales += p.Goles[0] > p.Goles[1];
      empates += p.Goles[0] == p.Goles[1];
      visitantes += p.Goles[0] < p.Goles[1];
    }
  }
  const double total = 400 * 13;
  EXPECT_NEAR(locales / total, 0.5, 0.03);
  EXPECT_NEAR(empates / total, 0.25, 0.03);
  EXPECT_NEAR(visitantes / total, 0.25, 0.03);
}

TEST(BloqueoDeTodos, BloquearYDesbloquearCadaEstado) {
  struct Caso {
    bool jugado;
    int16_t arbitro, bloqueado, desbloqueado;
  };
  const Caso casos[] = {
      {true, 7, 1007, 7}, {true, -1, 999, -1},   {true, 1007, 1007, 7}, {true, 999, 999, -1},
      {false, 7, 7, -1},  {false, 999, 999, -1}, {false, -1, -1, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.jugado << " " << c.arbitro);
    EstadoLiga e = LigaDe(4, 3);
    // The first and the last round of the season, and the spare slot and round that hold no match.
    for (Partido* p : {&e.liga.Partidos[0][0], &e.liga.Partidos[5][1], &e.liga.Partidos[2][2],
                       &e.liga.Partidos[6][0]}) {
      p->Jugado = c.jugado ? kVerdadero : kFalso;
      p->Arbitro = c.arbitro;
    }
    BloquearPartidos(e);
    EXPECT_EQ(e.liga.Partidos[0][0].Arbitro, c.bloqueado);
    EXPECT_EQ(e.liga.Partidos[5][1].Arbitro, c.bloqueado);
    DesbloquearPartidos(e);
    EXPECT_EQ(e.liga.Partidos[0][0].Arbitro, c.desbloqueado);
    EXPECT_EQ(e.liga.Partidos[5][1].Arbitro, c.desbloqueado);
    EXPECT_EQ(e.liga.Partidos[2][2].Arbitro, c.arbitro);
    EXPECT_EQ(e.liga.Partidos[6][0].Arbitro, c.arbitro);
  }
}

TEST(LeerDestinoJornada, NumeroEnteroDeOtraJornadaDeLaLiga) {
  using T = DestinoJornada::Tipo;
  struct Caso {
    const char* texto;
    T tipo;
    int jornada;
  };
  const Caso casos[] = {
      {"", T::Ninguno, 0},      {"   ", T::Ninguno, 0},   {"2", T::Valido, 2},
      {" 6 ", T::Valido, 6},    {"+3", T::Valido, 3},     {"06", T::Valido, 6},
      {"1", T::Rechazado, 0},   {"0", T::Rechazado, 0},   {"7", T::Rechazado, 0},
      {"-2", T::Rechazado, 0},  {"dos", T::Rechazado, 0}, {"2.0", T::Rechazado, 0},
      {"2 3", T::Rechazado, 0}, {"+", T::Rechazado, 0},   {"4294967298", T::Rechazado, 0},
  };
  const EstadoLiga e = LigaDe(4, 1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const DestinoJornada d = LeerDestinoJornada(c.texto, e);
    EXPECT_EQ(d.tipo, c.tipo);
    if (c.tipo == T::Valido) {
      EXPECT_EQ(d.jornada, c.jornada);
    }
  }
}

// Every team has a contrasted player (shirt 9) who plays slot 0 of rounds 1 and 2.
EstadoLiga LigaConContrastados() {
  EstadoLiga e = LigaDe(4, 1);
  for (int t = 0; t < 4; ++t) {
    Jugador j;
    j.Dorsal = 9;
    j.Demarcacion = 5;
    e.liga.Equipos[t].Plantilla.Agregar(j);
  }
  for (int r : {0, 1}) {
    Partido& p = e.liga.Partidos[r][0];
    PonerResultado(p, 1, 0);
    p.Alineacion[0][0] = {9, 1, 1};
    p.Alineacion[1][12] = {9, 0, 0};
  }
  ContrastarTodos(e.liga, 4);
  return e;
}

// Each player's totals as a recount from the matches gives them.
void EsperaTotalesAlDia(const Liga& liga) {
  Liga recontada = liga;
  ContrastarTodos(recontada, 4);
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(liga.Equipos[t].Plantilla[0], recontada.Equipos[t].Plantilla[0]);
  }
}

TEST(CopiarJornada, LaJornadaEnteraPasaALaOtraYSeMuestraEsa) {
  EstadoLiga e = LigaConContrastados();
  e.liga.Partidos[0][1].Notas = "copiada";
  e.liga.Partidos[0][1].Arbitro = 1003;
  e.liga.Partidos[1][2].Notas = "hueco de reserva";
  const Liga original = e.liga;

  CopiarJornada(e, 2);

  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(e.liga.Partidos[1][s], original.Partidos[0][s]);
    EXPECT_EQ(e.liga.Partidos[0][s].Equipos, original.Partidos[0][s].Equipos);
  }
  EXPECT_EQ(e.liga.Partidos[1][2].Notas, "hueco de reserva");
  for (int r = 2; r < 7; ++r) EXPECT_EQ(e.liga.Partidos[r], original.Partidos[r]);
  EXPECT_EQ(e.JornadaActual, 2);
  EXPECT_EQ(e.liga.JornadaGuardada, 2);
  // The overwritten match's entries left the totals and the copied ones came in.
  EsperaTotalesAlDia(e.liga);
}

TEST(RegenerarTemporada, LosContrastadosSeQuedanSinLosPartidosBorrados) {
  EstadoLiga e = LigaConContrastados();
  Jugador aMano;
  aMano.Dorsal = 4;
  aMano.Jugados = 7;
  aMano.GolesJugador = 3;
  e.liga.Equipos[0].Plantilla.Agregar(aMano);
  ASSERT_GT(e.liga.Equipos[0].Plantilla[0].Jugados, 0);

  RegenerarTemporada(e);

  for (const auto& jornada : e.liga.Partidos)
    for (const Partido& p : jornada) EXPECT_FALSE(EsCierto(p.Jugado));
  EsperaTotalesAlDia(e.liga);
  EXPECT_EQ(e.liga.Equipos[0].Plantilla[0].Jugados, 0);
  EXPECT_EQ(e.liga.Equipos[0].Plantilla[1], aMano);  // typed by hand: left alone
}

TEST(CambiarJornada, DosVecesDejaLaTemporadaComoEstaba) {
  EstadoLiga e = LigaConContrastados();
  e.JornadaActual = 3;
  PonerResultado(e.liga.Partidos[2][1], 4, 4);
  e.liga.Partidos[4][0].Notas = "quinta";
  const Liga original = e.liga;

  CambiarJornada(e, 5);
  EXPECT_EQ(e.JornadaActual, 5);
  EXPECT_EQ(e.liga.JornadaGuardada, 5);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(e.liga.Partidos[2][s], original.Partidos[4][s]);
    EXPECT_EQ(e.liga.Partidos[4][s], original.Partidos[2][s]);
  }
  EsperaTotalesAlDia(e.liga);

  CambiarJornada(e, 3);
  EXPECT_EQ(e.liga.Partidos, original.Partidos);
  EXPECT_EQ(e.JornadaActual, 3);
}

TEST(DesContrastarTodos, NingunJugadorQuedaContrastadoYLosTotalesNoCambian) {
  EstadoLiga e = LigaConContrastados();
  const Liga antes = e.liga;
  DesContrastarTodos(e.liga, 4);
  for (int t = 0; t < 4; ++t) {
    Jugador j = e.liga.Equipos[t].Plantilla[0];
    EXPECT_FALSE(EsCierto(j.Contrastado));
    j.Contrastado = antes.Equipos[t].Plantilla[0].Contrastado;
    EXPECT_EQ(j, antes.Equipos[t].Plantilla[0]);
  }
}

}  // namespace
}  // namespace tornelo
