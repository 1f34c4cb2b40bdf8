// Where the season stands: last round with a played match, matches to come, postponed matches,
// a team's next matches and form, and what counts as a match sheet.
#include <gtest/gtest.h>

#include "../comun/LigaDePrueba.h"
#include "site/JornadasEnCurso.h"

namespace tornelo {
namespace {

using prueba::EstadoDe;
using prueba::JugarHueco;

// Four teams: six rounds of two matches. `jugados` lists the played matches as {round, slot}.
EstadoLiga Liga(const std::vector<RefPartido>& jugados) {
  EstadoLiga e = EstadoDe(4);
  for (RefPartido p : jugados) JugarHueco(e.liga, p.jornada, p.hueco, 1, 0);
  return e;
}

struct CasoJornadas {
  const char* nombre;
  std::vector<RefPartido> jugados;
  int ultima;
  std::vector<RefPartido> proximos, aplazados;
};

class Jornadas : public ::testing::TestWithParam<CasoJornadas> {};

TEST_P(Jornadas, UltimaProximosYAplazados) {
  const CasoJornadas& c = GetParam();
  const EstadoLiga e = Liga(c.jugados);
  const EstadoJornadas j = CalcularJornadas(e);
  EXPECT_EQ(j.ultimaJugada, c.ultima);
  EXPECT_EQ(j.proximos, c.proximos);
  EXPECT_EQ(j.aplazados, c.aplazados);
}

INSTANTIATE_TEST_SUITE_P(
    Temporada, Jornadas,
    ::testing::Values(
        CasoJornadas{"SinEmpezar", {}, -1, {{0, 0}, {0, 1}}, {}},
        // One match of round 2 played: its other match is still to come, round 3 is not next.
        CasoJornadas{"JornadaAMedias", {{0, 0}, {0, 1}, {1, 1}}, 1, {{1, 0}}, {}},
        CasoJornadas{"JornadaTerminada", {{0, 0}, {0, 1}}, 0, {{1, 0}, {1, 1}}, {}},
        // Round 1's second match left behind by round 2: postponed, and not among the next.
        CasoJornadas{"Aplazado", {{0, 0}, {1, 0}, {1, 1}}, 1, {{2, 0}, {2, 1}}, {{0, 1}}},
        // A later round overtakes two earlier ones at once.
        CasoJornadas{"SaltoDeJornadas",
                     {{0, 0}, {3, 0}},
                     3,
                     {{3, 1}},
                     {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        CasoJornadas{"Terminada",
                     {{0, 0},
                      {0, 1},
                      {1, 0},
                      {1, 1},
                      {2, 0},
                      {2, 1},
                      {3, 0},
                      {3, 1},
                      {4, 0},
                      {4, 1},
                      {5, 0},
                      {5, 1}},
                     5,
                     {},
                     {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Jornadas, LaSituacionDeCadaPartidoSinJugarDependeDeSuJornada) {
  const EstadoLiga e = Liga({{0, 0}, {1, 0}});
  const EstadoJornadas j = CalcularJornadas(e);
  EXPECT_EQ(SituacionDe(e, j, {0, 0}), Situacion::Jugado);
  EXPECT_EQ(SituacionDe(e, j, {0, 1}), Situacion::Aplazado);
  EXPECT_EQ(SituacionDe(e, j, {1, 1}), Situacion::Pendiente);
  EXPECT_EQ(SituacionDe(e, j, {2, 0}), Situacion::PorJugar);
}

TEST(Jornadas, LosProximosDeUnEquipoSonLosSuyosSinJugarDesdeLaUltimaJornadaSinLosAplazados) {
  EstadoLiga e = EstadoDe(4);
  const int equipo = e.liga.Partidos[0][1].Equipos[0];
  auto hueco = [&](int r) {
    const auto& p = e.liga.Partidos[r][0];
    return p.Equipos[0] == equipo || p.Equipos[1] == equipo ? 0 : 1;
  };
  JugarHueco(e.liga, 0, 0, 1, 0);             // round 1: the team's match stays unplayed
  JugarHueco(e.liga, 1, 1 - hueco(1), 2, 2);  // round 2: only the other match
  const EstadoJornadas j = CalcularJornadas(e);
  EXPECT_EQ(AplazadosDe(e, j, equipo), (std::vector<RefPartido>{{0, 1}}));
  EXPECT_EQ(ProximosDe(e, j, equipo, 3),
            (std::vector<RefPartido>{{1, hueco(1)}, {2, hueco(2)}, {3, hueco(3)}}));
  EXPECT_EQ(ProximosDe(e, j, equipo, 1).size(), 1u);
}

TEST(Jornadas, LaFormaSonLosCincoUltimosResultadosDelMasAntiguoAlMasReciente) {
  EstadoLiga e = EstadoDe(4);
  const int equipo = 2;
  const std::vector<std::pair<int, int>> marcadores = {{1, 0}, {0, 0}, {0, 3},
                                                       {2, 1}, {1, 1}, {0, 1}};
  for (int r = 0; r < 6; ++r)
    prueba::JugarEquipo(e, r, equipo, marcadores[r].first, marcadores[r].second);
  std::string signos;
  for (const ResultadoForma& f : FormaDe(e, equipo)) signos += f.signo;
  EXPECT_EQ(signos, "EPGEP");
  signos.clear();
  for (const ResultadoForma& f : FormaDe(Liga({{0, 0}}), e.liga.Partidos[0][0].Equipos[1]))
    signos += f.signo;
  EXPECT_EQ(signos, "P");
}

TEST(Jornadas, HayHojaCuandoUnaAlineacionNombraAUnJugador) {
  Partido p = PartidoVacio(0, 1);
  p.Jugado = kVerdadero;
  p.Fecha = 45000;  // an imported match: score and date, nothing else
  p.Asistencia = 30000;
  p.Arbitro = 3;
  EXPECT_FALSE(TieneHoja(p));
  p.Alineacion[1][12].Dorsal = 7;  // a substitute of the away side is enough
  EXPECT_TRUE(TieneHoja(p));
}

}  // namespace
}  // namespace tornelo
