/*
 * Builds whole seasons, runs the league statistics over them and compares the label texts by
 * index, together with the labels' layout and some raw figures. Abrir wraps a bare league in the
 * state that CalcularEstadisticasLiga expects, along with a standings state and a decimal
 * separator. From that standings state the date filter applies, while its choice of included
 * rounds does not, and its contents must come out unchanged. When no match counts, hayPartidos is
 * false and a fixed message stands in for the labels. The last test skips the matches and hands
 * figures straight to the text formatter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/EstadisticasLiga.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

using prueba::JugarHueco;
using prueba::NombresPorLetra;

// Takes the league by value so that callers can move it in. The team count must be read before the
// move, which may leave liga.Nombres empty.
EstadoLiga Abrir(Liga liga) {
  EstadoLiga e;
  e.NumEquipos = static_cast<uint8_t>(liga.Nombres.Entradas());
  e.NumJornadas = static_cast<uint8_t>(JornadasDe(e.NumEquipos));
  e.liga = std::move(liga);
  return e;
}

// Keeps the label order, because the tests below find a text by its index.
std::vector<std::string> Textos(const EstadisticasLiga& e) {
  std::vector<std::string> v;
  for (const auto& etiqueta : e.etiquetas) v.push_back(etiqueta.texto);
  return v;
}

// Four teams A-D, eight matches: one home win, four draws, three away wins; 5 home goals and
// 10 away goals. The grid's rounds are {0-2, 1-3}, {3-0, 2-1}, {1-0, 2-3}, {0-1, 3-2}.
EstadoLiga OchoPartidos() {
  // Team B, for example, loses 0-2 at home, wins 1-0 away, draws 2-2 at home and wins 3-0 away: 2
  // home goals and 4 away, hence the 6 that make it top scorer.
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  JugarHueco(liga, 0, 0, 1, 0);
  JugarHueco(liga, 0, 1, 0, 2);
  JugarHueco(liga, 1, 0, 1, 1);
  JugarHueco(liga, 1, 1, 0, 1);
  JugarHueco(liga, 2, 0, 2, 2);
  JugarHueco(liga, 2, 1, 0, 0);
  JugarHueco(liga, 3, 0, 0, 3);
  JugarHueco(liga, 3, 1, 1, 1);
  return Abrir(std::move(liga));
}

TEST(EstadisticasLiga, EveryLabelOfASeason) {
  const EstadisticasLiga e = CalcularEstadisticasLiga(OchoPartidos(), EstadoClasificacion{}, ",");
  ASSERT_TRUE(e.hayPartidos);
  // Percentages ending in exactly one half go to the even neighbour, which here keeps the sum at
  // 12 + 50 + 38 = 100. Ties go to the lowest team number for the minimum as well: B, C and D have
  // no home win, and B is named. The comparison is exact, down to the leading space of the goals
  // line and the small letter in the last two labels.
  const std::vector<std::string> esperado = {
      // 1 of 8 is 12.5, shown as 12; 3 of 8 is 37.5, shown as 38.
      "8 Partidos: 1 Victorias Locales(12%), 4 Empates(50%) y 3 Victorias Foráneas(38%)",
      " 15 Goles: 5 por Locales(33%) y 10 por Visitantes(67%). Media por Partido: 1,875",
      "Más Victorias Locales: EQUIPO A(1)",
      "Más Victorias Foráneas: EQUIPO B(2)",
      "Más Victorias: EQUIPO B(2)",
      "Más Empates Locales: EQUIPO D(2)",
      "Más Empates Foráneos: EQUIPO A(2)",
      "Más Empates: EQUIPO D(3)",
      "Más Derrotas Locales: EQUIPO A(1)",  // A, B and C level: the lowest number
      "Más Derrotas Foráneas: EQUIPO C(1)",
      "Más Derrotas: EQUIPO C(2)",
      "Menos Victorias Locales: EQUIPO B(0)",
      "Menos Victorias Foráneas: EQUIPO A(0)",
      "Menos Victorias: EQUIPO C(0)",
      "Menos Empates Locales: EQUIPO A(0)",
      "Menos Empates Foráneos: EQUIPO B(0)",
      "Menos Empates: EQUIPO B(1)",
      "Menos Derrotas Locales: EQUIPO D(0)",
      "Menos Derrotas Foráneas: EQUIPO A(0)",
      "Menos Derrotas: EQUIPO D(0)",
      "Más Goleador en Casa: EQUIPO B(2)",
      "Más Goleador Fuera: EQUIPO B(4)",
      "Más Goleador: EQUIPO B(6)",
      "Menos Goleador en Casa: EQUIPO C(0)",
      "Menos Goleador Fuera: EQUIPO C(1)",
      "Menos Goleador: EQUIPO C(1)",
      "Más Goleado en Casa: EQUIPO B(4)",
      "Más Goleado Fuera: EQUIPO A(3)",
      "Más Goleado: EQUIPO A(6)",
      "Menos Goleado en Casa: EQUIPO C(1)",
      "Menos goleado Fuera: EQUIPO B(0)",
      "Menos goleado: EQUIPO D(2)",
  };
  EXPECT_EQ(Textos(e), esperado);
}

TEST(EstadisticasLiga, LabelsKeepTheirPlaces) {
  const EstadisticasLiga e = CalcularEstadisticasLiga(OchoPartidos(), EstadoClasificacion{}, ".");
  // The samples sit mostly at the edges of the label blocks, with "Más" labels on the left and
  // "Menos" on the right. Index 1 holds "etiqueta32"; in the sampled rows after it, name and index
  // agree. Colours have red in the low byte, so 0x0000FF is red.
  struct Caso {
    int indice;
    std::string_view nombre;
    int izquierda, arriba;
    uint32_t color;
    Alineacion alineacion;
  } casos[] = {
      {0, "Etiqueta1", 0, 50, 0x000000, Alineacion::Centro},
      {1, "etiqueta32", 0, 300, 0x000000, Alineacion::Centro},
      {2, "Etiqueta2", 0, 615, 0x0000FF, Alineacion::Izquierda},
      {10, "etiqueta10", 0, 2550, 0x0000FF, Alineacion::Izquierda},
      {11, "etiqueta11", 4500, 615, 0xC00000, Alineacion::Derecha},
      {22, "etiqueta22", 0, 3450, 0x000080, Alineacion::Izquierda},
      {23, "etiqueta23", 4500, 3015, 0x800000, Alineacion::Derecha},
      {28, "etiqueta28", 0, 4185, 0x000080, Alineacion::Izquierda},
      {31, "etiqueta31", 4500, 4185, 0x800000, Alineacion::Derecha},
  };
  for (const auto& c : casos) {
    const EtiquetaEstadistica& et = e.etiquetas[c.indice];
    EXPECT_EQ(et.nombre, c.nombre);
    EXPECT_EQ(et.izquierda, c.izquierda) << c.nombre;
    EXPECT_EQ(et.arriba, c.arriba) << c.nombre;
    EXPECT_EQ(et.color, c.color) << c.nombre;
    EXPECT_EQ(et.alineacion, c.alineacion) << c.nombre;
  }
}

TEST(EstadisticasLiga, GoallessSeasonNamesTeamZeroForBothEnds) {
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  JugarHueco(liga, 0, 0, 0, 0);
  JugarHueco(liga, 0, 1, 0, 0);
  JugarHueco(liga, 1, 0, 0, 0);
  // With all four teams level on zero, the most and the fewest both fall to the lowest number.
  const EstadisticasLiga e = CalcularEstadisticasLiga(Abrir(std::move(liga)), {}, ",");
  ASSERT_TRUE(e.hayPartidos);
  const auto t = Textos(e);
  EXPECT_EQ(t[0],
            "3 Partidos: 0 Victorias Locales(0%), 3 Empates(100%) y 0 Victorias Foráneas(0%)");
  // There are no goals to take a share of, so both shares must read 0% rather than come from a
  // division by zero. The mean is a bare "0" without decimals, and the line has no leading space,
  // unlike a season with goals.
  EXPECT_EQ(t[1], "0 Goles: 0 por Locales(0%) y 0 por Visitantes(0%). Media por Partido: 0");
  EXPECT_EQ(t[2], "Más Victorias Locales: EQUIPO A(0)");
  EXPECT_EQ(t[11], "Menos Victorias Locales: EQUIPO A(0)");
  EXPECT_EQ(t[22], "Más Goleador: EQUIPO A(0)");
  EXPECT_EQ(t[25], "Menos Goleador: EQUIPO A(0)");
}

TEST(EstadisticasLiga, NoCountedMatchGivesTheMessageInstead) {
  EstadoLiga sinJugar = Abrir(CrearLigaNueva(NombresPorLetra(4)));
  EXPECT_FALSE(CalcularEstadisticasLiga(sinJugar, {}, ".").hayPartidos);

  // The standings' date filter still applies: a season whose only match lies outside it.
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  // The match is dated one day before the filter's first day, 40001.
  JugarHueco(liga, 0, 0, 2, 1).Fecha = 40000;
  EstadoClasificacion fechas;
  fechas.Fechas = true;
  fechas.FechaInicio = 40001;
  fechas.FechaFin = 40100;
  const EstadoLiga fuera = Abrir(std::move(liga));
  EXPECT_FALSE(CalcularEstadisticasLiga(fuera, fechas, ".").hayPartidos);
  EXPECT_EQ(kNoSeHanDisputadoPartidos, "No se han disputado partidos");
  fechas.FechaInicio = 40000;  // bounds are inclusive
  EXPECT_TRUE(CalcularEstadisticasLiga(fuera, fechas, ".").hayPartidos);
}

TEST(EstadisticasLiga, EveryRoundCountsAndTheStandingsAreLeftAlone) {
  EstadoLiga liga = OchoPartidos();
  EstadoClasificacion estado;
  estado.JornadaIncluida.fill(false);
  // Were this choice obeyed, 2 matches would count instead of 8.
  estado.JornadaIncluida[0] = true;  // the standings show round 1 only
  // Marker values that a recount would replace: team 2 wins none of the eight matches, so a 7
  // cannot come from them.
  estado.ClasificacionActual[2].Ganados = 7;
  estado.UltimoPartido[1] = {0, 1};
  // Copied before the call, so that any write to the caller's state shows up in the comparisons
  // below.
  const EstadoClasificacion antes = estado;

  const EstadisticasLiga e = CalcularEstadisticasLiga(liga, estado, ".");
  EXPECT_EQ(e.figuras.partidos, 8);
  EXPECT_EQ(e.figuras.goles, 15);
  EXPECT_EQ(estado.JornadaIncluida, antes.JornadaIncluida);
  EXPECT_EQ(estado.ClasificacionActual, antes.ClasificacionActual);
  EXPECT_EQ(estado.UltimoPartido, antes.UltimoPartido);
}

TEST(EstadisticasLiga, SeasonTotalsAbove255AreExact) {
  Liga liga = CrearLigaNueva(NombresPorLetra(26));
  // Team 0 wins each of its 50 matches 19-0.
  for (int r = 0; r < JornadasDe(26); ++r)
    for (int s = 0; s < 13; ++s) {
      // The pairing is read from the calendar grid, since team 0 can be in any slot and on either
      // side; the 19 goals go to whichever side it plays on.
      Partido& p = liga.Partidos[r][s];
      if (p.Equipos[0] == 0) JugarHueco(liga, r, s, 19, 0);
      if (p.Equipos[1] == 0) JugarHueco(liga, r, s, 0, 19);
    }
  const EstadisticasLiga e = CalcularEstadisticasLiga(Abrir(std::move(liga)), {}, ".");
  const auto t = Textos(e);
  EXPECT_EQ(t[0],
            "50 Partidos: 25 Victorias Locales(50%), 0 Empates(0%) y 25 Victorias "
            "Foráneas(50%)");
  // 25 home and 25 away matches at 19 goals give 475 each. An 8-bit counter would wrap 475 to 219
  // and 950 to 182.
  EXPECT_EQ(t[1],
            " 950 Goles: 475 por Locales(50%) y 475 por Visitantes(50%). Media por "
            "Partido: 19.0");
  EXPECT_EQ(t[22], "Más Goleador: EQUIPO A(950)");
}

TEST(EstadisticasLiga, MeanGoalsShowUpToFiveDecimals) {
  // Trailing zeros are dropped down to one decimal, so 4 / 2 reads "2,0". 1 / 64 is exactly
  // 0.015625, and that half goes to the even digit: 0,01562.
  struct Caso {
    int goles, partidos;
    const char* media;
  } casos[] = {{7, 3, "2,33333"}, {1, 64, "0,01562"}, {3, 2, "1,5"}, {4, 2, "2,0"}};
  for (auto c : casos) {
    FigurasLiga f;
    f.partidos = c.partidos;
    f.goles = f.golesLocales = c.goles;
    // The league here just supplies team names; the numbers come from f.
    const std::string texto =
        TextosEstadisticasLiga(f, CrearLigaNueva(NombresPorLetra(2)), ",").etiquetas[1].texto;
    // Comparing the ending alone keeps the counts and percentages earlier in the label out of this
    // test.
    EXPECT_TRUE(texto.ends_with(std::string(". Media por Partido: ") + c.media)) << texto;
  }
}

}  // namespace
}  // namespace tornelo
