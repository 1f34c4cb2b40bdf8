/*
 * Checks the team charts in three layers: the figures added up per team, the columns drawn from
 * them, and the rules of the buttons that choose a chart. One small league with cards of each kind
 * feeds most tests. CalcularEstadisticasEquipos turns it into one entry per team and
 * CalcularGrafico picks columns from that entry, while Contar gets the same numbers straight from
 * the matches. The loops compare the two over the full range of choices, and a few cases worked by
 * hand guard against both being wrong alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/EstadisticasEquipo.h"
#include "tests/comun/LigaDePrueba.h"

namespace tornelo {
namespace {

using prueba::JugarHueco;
using prueba::NombresPorLetra;

// These three lists give the loops their choices: 4 outcomes by 3 places by 5 concepts is 60
// charts for a team. A value added to one of the enums has to be added here to be tested.
constexpr PartidosGrafico kPartidos[] = {PartidosGrafico::Jugados, PartidosGrafico::Ganados,
                                         PartidosGrafico::Empatados, PartidosGrafico::Perdidos};
constexpr LugarGrafico kLugares[] = {LugarGrafico::Total, LugarGrafico::Casa, LugarGrafico::Fuera};
constexpr ConceptoGrafico kConceptos[] = {ConceptoGrafico::General, ConceptoGrafico::Goles,
                                          ConceptoGrafico::GolesEncajados,
                                          ConceptoGrafico::Amarillas, ConceptoGrafico::Rojas};

// Four teams; the grid's rounds are {0-2, 1-3}, {3-0, 2-1}, {1-0, 2-3}, {0-1, 3-2}, ...
Liga LigaConTarjetas() {
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  // JugarHueco takes round, slot, home goals and away goals and returns the match, so the cards
  // can be added to it. Side 0 of a line-up is the home team.
  Partido& a = JugarHueco(liga, 0, 0, 3, 1);  // 0 v 2
  a.Alineacion[0][0] = {4, 2, 0};             // two yellows, sent off
  a.Alineacion[1][0] = {8, 1, 0};
  JugarHueco(liga, 0, 1, 0, 0).Alineacion[1][3] = {5, 3, 0};  // 1 v 3
  JugarHueco(liga, 1, 0, 2, 2).Alineacion[1][1] = {6, 1, 0};  // 3 v 0
  // Code 4 is a yellow followed by a red, unlike code 3, a red alone, and code 2, a second yellow.
  JugarHueco(liga, 1, 1, 0, 1).Alineacion[1][2] = {2, 4, 0};  // 2 v 1
  Partido& b = JugarHueco(liga, 2, 0, 1, 4);                  // 1 v 0
  // Entry 13 is the last one that counts. This and the two entries below belong to team 0, the
  // visitor, so a wrong limit would show in its totals.
  b.Alineacion[1][13] = {15, 3, 0};                           // a substitute's red
  b.Alineacion[1][14] = {16, 1, 0};                           // entry 14 is never used
  b.Alineacion[1][5] = {0, 1, 0};                             // an empty entry
  // Slot 1 of round 4; slot 0, team 0 v 1, is left unplayed, so unplayed matches lie among the
  // played ones.
  Partido& c = JugarHueco(liga, 3, 1, 0, 2);                  // 3 v 2
  c.Alineacion[0][0] = {1, 1, 0};
  c.Alineacion[0][1] = {3, 1, 0};
  return liga;
}

// Independent count straight from the grid: the figure of `concepto` for team `t` over its
// played matches of outcome `partidos` at place `lugar`.
int Contar(const Liga& liga, int n, int t, PartidosGrafico partidos, LugarGrafico lugar,
           ConceptoGrafico concepto) {
  // Indexed by card code, 0 to 4: code 2 gives two yellows and a red, code 3 a red alone, code 4
  // one of each.
  const int amarillas[] = {0, 1, 2, 0, 1}, rojas[] = {0, 0, 1, 1, 1};
  int total = 0;
  for (int r = 0; r < JornadasDe(n); ++r)
    for (int s = 0; s < n / 2; ++s) {
      const Partido& p = liga.Partidos[r][s];
      // Skips matches not played and those of other teams; past this point t is one of the two
      // sides.
      if (!p.Jugado || (p.Equipos[0] != t && p.Equipos[1] != t)) continue;
      const int lado = p.Equipos[0] == t ? 0 : 1;
      // Total passes both sides; only Casa and Fuera shut one out.
      if ((lugar == LugarGrafico::Casa && lado == 1) || (lugar == LugarGrafico::Fuera && lado == 0))
        continue;
      const int favor = p.Goles[lado], contra = p.Goles[1 - lado];
      // The outcome as team t sees it, since favor and contra are already turned to its side: a
      // 1-4 at home is lost for that team and won for the visitor.
      const PartidosGrafico resultado = favor > contra    ? PartidosGrafico::Ganados
                                        : favor == contra ? PartidosGrafico::Empatados
                                                          : PartidosGrafico::Perdidos;
      // Jugados stands for every outcome, so it filters nothing.
      if (partidos != PartidosGrafico::Jugados && partidos != resultado) continue;
      int tarjetasA = 0, tarjetasR = 0;
      // Reads entries 0 to 13 only and skips those with shirt 0. The limit on the card code also
      // keeps the two tables from being read out of range. For team 0 this gives 2+1 = 3 yellows
      // and 1+1 = 2 reds.
      for (int i = 0; i < 14; ++i)
        if (p.Alineacion[lado][i].Dorsal != 0 && p.Alineacion[lado][i].Tarjeta <= 4) {
          tarjetasA += amarillas[p.Alineacion[lado][i].Tarjeta];
          tarjetasR += rojas[p.Alineacion[lado][i].Tarjeta];
        }
      switch (concepto) {
        case ConceptoGrafico::General:
          // "General" counts the match itself, so its total is a number of matches.
          total += 1;
          break;
        case ConceptoGrafico::Goles:
          total += favor;
          break;
        case ConceptoGrafico::GolesEncajados:
          total += contra;
          break;
        case ConceptoGrafico::Amarillas:
          total += tarjetasA;
          break;
        case ConceptoGrafico::Rojas:
          total += tarjetasR;
          break;
      }
    }
  return total;
}

// The labels in the order of the columns, so that comparing them also checks the order.
std::vector<std::string> Etiquetas(const Grafico& g) {
  std::vector<std::string> v;
  for (const auto& c : g.columnas) v.push_back(c.etiqueta);
  return v;
}

// The values alone, apart from the labels, which repeat them in brackets.
std::vector<int> Valores(const Grafico& g) {
  std::vector<int> v;
  for (const auto& c : g.columnas) v.push_back(c.valor);
  return v;
}

TEST(EstadisticasEquipos, FiguresOfOneTeamByPlaceAndOutcome) {
  const Liga liga = LigaConTarjetas();
  const auto e = CalcularEstadisticasEquipos(liga, 4);
  ASSERT_EQ(e.size(), 4u);
  // Team 0: home win 3-1 (a two-yellow sending-off), away draw 2-2 (a yellow), away win 4-1
  // (a substitute's red).
  const EstadisticaEquipo& t0 = e[0];
  EXPECT_EQ(t0.GanadosCasa, 1);
  EXPECT_EQ(t0.GanadosFuera, 1);
  EXPECT_EQ(t0.EmpatadosFuera, 1);
  EXPECT_EQ(t0.Jugados, 3);
  // PorResultado holds won, drawn and lost, in that order: the 3 goals of the home win go in the
  // first place.
  EXPECT_EQ(t0.GolesCasa, (PorResultado{3, 0, 0}));
  // Four goals in the away win and two in the away draw.
  EXPECT_EQ(t0.GolesFuera, (PorResultado{4, 2, 0}));
  EXPECT_EQ(t0.EncajadosFuera, (PorResultado{1, 2, 0}));
  EXPECT_EQ(t0.AmarillasCasa, (PorResultado{2, 0, 0}));
  EXPECT_EQ(t0.RojasCasa, (PorResultado{1, 0, 0}));
  EXPECT_EQ(t0.AmarillasFuera, (PorResultado{0, 1, 0}));
  EXPECT_EQ(t0.RojasFuera, (PorResultado{1, 0, 0}));
  // Home and away added per outcome: 3+4 = 7 in wins, 2 in the draw.
  EXPECT_EQ(t0.GolesPorResultado, (PorResultado{7, 2, 0}));
  EXPECT_EQ(t0.TotalGoles, 9);
  // Conceded 1, 2 and 1 in its three matches.
  EXPECT_EQ(t0.TotalEncajados, 4);
  // Two yellows from the sending-off and one from the draw. The yellows in entry 14 and under
  // shirt 0 would make it 5 if they were counted.
  EXPECT_EQ(t0.TotalAmarillas, 3);
  EXPECT_EQ(t0.TotalRojas, 2);
  // Team 1: home draw 0-0 (no card of its own), away win 1-0 (yellow then red), home loss 1-4.
  EXPECT_EQ(e[1].PerdidosCasa, 1);
  // The red card in that draw was the visitor's, and must not be put down to this team.
  EXPECT_EQ(e[1].EmpatadosCasa, 1);
  EXPECT_EQ(e[1].AmarillasFuera, (PorResultado{1, 0, 0}));
  EXPECT_EQ(e[1].RojasFuera, (PorResultado{1, 0, 0}));
  EXPECT_EQ(e[1].EncajadosCasa, (PorResultado{0, 0, 4}));
}

TEST(EstadisticasEquipos, ChartAloneForTheUsualChoices) {
  const Liga liga = LigaConTarjetas();
  const auto e = CalcularEstadisticasEquipos(liga, 4);
  // Expected labels for team 0 by itself. "General" splits into three columns by outcome, the
  // other concepts into home and away.
  struct Caso {
    PartidosGrafico p;
    LugarGrafico l;
    ConceptoGrafico c;
    std::vector<std::string> etiquetas;
  } casos[] = {
      {PartidosGrafico::Jugados,
       LugarGrafico::Total,
       ConceptoGrafico::General,
       {"Gan(2)", "Emp(1)", "Per(0)"}},
      {PartidosGrafico::Jugados,
       LugarGrafico::Casa,
       ConceptoGrafico::General,
       {"Gan(1)", "Emp(0)", "Per(0)"}},
      {PartidosGrafico::Jugados,
       LugarGrafico::Fuera,
       ConceptoGrafico::General,
       {"Gan(1)", "Emp(1)", "Per(0)"}},
      {PartidosGrafico::Jugados,
       LugarGrafico::Total,
       ConceptoGrafico::Goles,
       {"Casa(3)", "Fuera(6)"}},
      {PartidosGrafico::Ganados,
       LugarGrafico::Total,
       ConceptoGrafico::Goles,
       {"Casa(3)", "Fuera(4)"}},
      {PartidosGrafico::Empatados,
       LugarGrafico::Total,
       ConceptoGrafico::GolesEncajados,
       {"Casa(0)", "Fuera(2)"}},
      {PartidosGrafico::Jugados,
       LugarGrafico::Total,
       ConceptoGrafico::Amarillas,
       {"Casa(2)", "Fuera(1)"}},
      {PartidosGrafico::Ganados,
       LugarGrafico::Total,
       ConceptoGrafico::Rojas,
       {"Casa(1)", "Fuera(1)"}},
  };
  for (const auto& c : casos) {
    // Nobody to compare with can be said in two ways, an empty optional or kNadie, and both must
    // give the same chart.
    for (std::optional<int> nadie : {std::optional<int>(), std::optional<int>(kNadie)}) {
      const Grafico g = CalcularGrafico(e, liga, 0, nadie, c.p, c.l, c.c);
      EXPECT_EQ(Etiquetas(g), c.etiquetas);
      EXPECT_EQ(g.titulo, "Estadísticas del EQUIPO A");
    }
  }
}

TEST(EstadisticasEquipos, EveryChoiceAloneAgreesWithTheMatches) {
  const Liga liga = LigaConTarjetas();
  const auto e = CalcularEstadisticasEquipos(liga, 4);
  for (int t = 0; t < 4; ++t)
    for (auto p : kPartidos)
      for (auto l : kLugares)
        for (auto c : kConceptos) {
          SCOPED_TRACE(testing::Message() << t << " " << int(p) << " " << int(l) << " " << int(c));
          const Grafico g = CalcularGrafico(e, liga, t, std::nullopt, p, l, c);
          // "General" alone has its columns by outcome, so the outcome chosen plays no part:
          // Contar gets the three in turn and p is not used. The place still applies.
          if (c == ConceptoGrafico::General) {
            const std::vector<int> v = {Contar(liga, 4, t, PartidosGrafico::Ganados, l, c),
                                        Contar(liga, 4, t, PartidosGrafico::Empatados, l, c),
                                        Contar(liga, 4, t, PartidosGrafico::Perdidos, l, c)};
            EXPECT_EQ(Valores(g), v);
            EXPECT_EQ(Etiquetas(g),
                      (std::vector<std::string>{"Gan(" + std::to_string(v[0]) + ")",
                                                "Emp(" + std::to_string(v[1]) + ")",
                                                "Per(" + std::to_string(v[2]) + ")"}));
          } else {
            // For the other concepts it is the reverse: the columns are the two places, so l is
            // not used and the outcome p filters both.
            const std::vector<int> v = {Contar(liga, 4, t, p, LugarGrafico::Casa, c),
                                        Contar(liga, 4, t, p, LugarGrafico::Fuera, c)};
            EXPECT_EQ(Valores(g), v);
            EXPECT_EQ(Etiquetas(g),
                      (std::vector<std::string>{"Casa(" + std::to_string(v[0]) + ")",
                                                "Fuera(" + std::to_string(v[1]) + ")"}));
          }
        }
}

TEST(EstadisticasEquipos, EveryChoiceAgainstAnotherTeamAgreesWithTheMatches) {
  const Liga liga = LigaConTarjetas();
  const auto e = CalcularEstadisticasEquipos(liga, 4);
  for (auto p : kPartidos)
    for (auto l : kLugares)
      for (auto c : kConceptos) {
        SCOPED_TRACE(testing::Message() << int(p) << " " << int(l) << " " << int(c));
        // Against another team both choices apply, and there is one column for each team whatever
        // the concept.
        const Grafico g = CalcularGrafico(e, liga, 0, 3, p, l, c);
        // Team 3's figure covers its matches against every rival, not just those against team 0.
        const int mio = Contar(liga, 4, 0, p, l, c), otro = Contar(liga, 4, 3, p, l, c);
        EXPECT_EQ(Valores(g), (std::vector<int>{mio, otro}));
        EXPECT_EQ(Etiquetas(g), (std::vector<std::string>{"Mio(" + std::to_string(mio) + ")",
                                                          "Otro(" + std::to_string(otro) + ")"}));
        EXPECT_EQ(g.titulo, "Estadísticas del EQUIPO A Comparado con EQUIPO D");
      }
  // Two anchors counted by hand: team 0's away goals, and team 3's drawn matches at home.
  EXPECT_EQ(Etiquetas(CalcularGrafico(e, liga, 0, 3, PartidosGrafico::Jugados, LugarGrafico::Fuera,
                                      ConceptoGrafico::Goles)),
            (std::vector<std::string>{"Mio(6)", "Otro(0)"}));
  // Team 3 drew 2-2 at home with team 0, while team 0's only draw was away.
  EXPECT_EQ(Etiquetas(CalcularGrafico(e, liga, 0, 3, PartidosGrafico::Empatados, LugarGrafico::Casa,
                                      ConceptoGrafico::General)),
            (std::vector<std::string>{"Mio(0)", "Otro(1)"}));
}

TEST(EstadisticasEquipos, TeamWithoutPlayedMatchesChartsZeros) {
  // Teams that have not played still need an entry of zeros, since the charts below look up teams
  // 1 and 3.
  Liga liga = CrearLigaNueva(NombresPorLetra(4));
  JugarHueco(liga, 0, 0, 5, 3);  // 0 v 2: teams 1 and 3 have not played
  const auto e = CalcularEstadisticasEquipos(liga, 4);
  for (auto p : kPartidos)
    for (auto l : kLugares)
      for (auto c : kConceptos)
        for (std::optional<int> otro : {std::optional<int>(), std::optional<int>(3)})
          for (const auto& columna : CalcularGrafico(e, liga, 1, otro, p, l, c).columnas) {
            // Each column must be there with 0 in both value and label, alone and compared with
            // another team that has not played either.
            EXPECT_EQ(columna.valor, 0);
            EXPECT_TRUE(columna.etiqueta.ends_with("(0)")) << columna.etiqueta;
          }
}

TEST(OpcionesGrafico, RulesOfTheOptionButtons) {
  OpcionesGrafico o;
  // With nobody to compare, the outcomes are greyed, because "General" already shows the three as
  // columns.
  o.ElegirComparado(std::nullopt);  // as the window opens
  EXPECT_FALSE(o.resultadosActivos);
  EXPECT_TRUE(o.lugaresActivos);

  // Alone, a concept other than "General" greys the places and enables the outcomes.
  o.ElegirLugar(LugarGrafico::Casa);
  // The order matters: the place was set to Casa first, so the return to Total shows that the
  // concept resets it and does not just grey it. Home and away are the columns of this chart,
  // which leaves no place to choose.
  o.ElegirConcepto(ConceptoGrafico::Goles);
  EXPECT_EQ(o.lugar, LugarGrafico::Total);
  EXPECT_FALSE(o.lugaresActivos);
  EXPECT_TRUE(o.resultadosActivos);
  // A call on a greyed frame changes nothing, so the object keeps its own rules and does not rely
  // on the window to stop the click.
  o.ElegirLugar(LugarGrafico::Fuera);  // greyed: refused
  EXPECT_EQ(o.lugar, LugarGrafico::Total);
  o.ElegirPartidos(PartidosGrafico::Ganados);
  EXPECT_EQ(o.partidos, PartidosGrafico::Ganados);

  // Back to "General": all matches again, outcomes greyed, places back.
  o.ElegirGeneral();
  EXPECT_EQ(o.concepto, ConceptoGrafico::General);
  EXPECT_EQ(o.partidos, PartidosGrafico::Jugados);
  EXPECT_FALSE(o.resultadosActivos);
  EXPECT_TRUE(o.lugaresActivos);
  o.ElegirPartidos(PartidosGrafico::Perdidos);  // greyed: refused
  EXPECT_EQ(o.partidos, PartidosGrafico::Jugados);

  // A comparison team resets every frame and leaves every button enabled.
  o.ElegirConcepto(ConceptoGrafico::Rojas);
  // Starts from a concept other than "General" on purpose, so that the reset of the concept can be
  // seen.
  o.ElegirComparado(2);
  EXPECT_EQ(o.concepto, ConceptoGrafico::General);
  EXPECT_EQ(o.partidos, PartidosGrafico::Jugados);
  EXPECT_EQ(o.lugar, LugarGrafico::Total);
  EXPECT_TRUE(o.resultadosActivos);
  EXPECT_TRUE(o.lugaresActivos);

  // With a team, concepts keep the place and "General" keeps the matches.
  o.ElegirLugar(LugarGrafico::Fuera);
  // In a comparison the columns are the two teams, so place and concept do not get in each other's
  // way and nothing needs greying.
  o.ElegirConcepto(ConceptoGrafico::Amarillas);
  EXPECT_EQ(o.lugar, LugarGrafico::Fuera);
  EXPECT_TRUE(o.lugaresActivos);
  o.ElegirPartidos(PartidosGrafico::Empatados);
  o.ElegirGeneral();
  EXPECT_EQ(o.partidos, PartidosGrafico::Empatados);
  EXPECT_EQ(o.lugar, LugarGrafico::Fuera);

  // "(Nadie)" again, by the number its list entry keeps, greys the outcomes.
  o.ElegirComparado(kNadie);
  // kNadie is turned into an empty optional, so the rest of the code has a single state for
  // nobody.
  EXPECT_FALSE(o.comparado.has_value());
  EXPECT_FALSE(o.resultadosActivos);
  // The Empatados chosen above is dropped as its frame is greyed, the same rule as on returning to
  // "General" without a rival.
  EXPECT_EQ(o.partidos, PartidosGrafico::Jugados);
}

TEST(OpcionesGrafico, ComparisonListIsSortedWithNobodyFirst) {
  // The accented capitals are Latin-1 bytes above Z, so a plain byte comparison would send them to
  // the end of the list.
  Liga liga = CrearLigaNueva(
      {"Zaragoza", "\xC1vila", "C\xF3rdoba", "1 de Mayo", "\xD1ora", "Numancia", "Oviedo"});
  // Spanish order: ÁVILA with the A's, ÑORA between the N's and the O's.
  const std::vector<EntradaComparacion> esperado = {
      {"(Nadie)", kNadie}, {"1 DE MAYO", 3}, {"ÁVILA", 1}, {"CÓRDOBA", 2},
      {"NUMANCIA", 5},     {"ÑORA", 4},      {"OVIEDO", 6}};
  // Seven teams, seen from team 0: Zaragoza is left out of its own list. Each entry keeps the
  // team's index in the league, not its place in the list, so choosing ÁVILA gives 1 although it
  // comes third.
  EXPECT_EQ(ListaComparacion(liga, 7, 0), esperado);
}

}  // namespace
}  // namespace tornelo
