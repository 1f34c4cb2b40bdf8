/*
 * Generates a demonstration league from a fixed seed and checks that its parts agree: calendar,
 * line-ups, scores, squad totals, club data and dates. The league is built on first use and then
 * shared read-only, so the recount works on a copy. Played matches are reached through a visitor,
 * and a line-up entry is tied to its player by looking up the shirt number in the squad. Writing,
 * reading back and generating again are checked by comparing whole leagues.
 */
#include <gtest/gtest.h>

#include <set>

#include "formats/FicheroLiga.h"
#include "league/Texto.h"
#include "people/Contraste.h"
#include "people/LigaDemo.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

constexpr int N = kEquiposDemo;

// The local static is built on the first call and stays const, so the result does not depend on
// the order the cases run in.
const Liga& Demo() {
  static const Liga liga = [] {
    std::mt19937 azar(kSemillaDemo);
    return CrearLigaDemo(azar);
  }();
  return liga;
}

// Goes from the side to the team, and from the entry's shirt number to the squad index. That index
// is used unchecked, so call it only for an entry with a nonzero shirt that the squad contains.
const Jugador& JugadorDe(const Liga& l, const Partido& p, int lado, int k) {
  const int equipo = p.Equipos[lado];
  return l.Equipos[equipo].Plantilla[JugadorConDorsal(l, equipo, p.Alineacion[lado][k].Dorsal)];
}

template <class F>
void PorPartidoJugado(F&& f) {
  for (int r = 0; r < JornadasDe(N); ++r)
    for (int s = 0; s < N / 2; ++s)
      if (EsCierto(Demo().Partidos[r][s].Jugado)) f(Demo().Partidos[r][s], r);
}

TEST(LigaDemo, FirstHalfOfTheSeasonIsPlayedAndEachTeamPlaysOncePerRound) {
  const Liga& l = Demo();
  for (int r = 0; r < JornadasDe(N); ++r) {
    SCOPED_TRACE(r);
    std::set<int> equipos;
    for (int s = 0; s < N / 2; ++s) {
      const Partido& p = l.Partidos[r][s];
      equipos.insert(p.Equipos[0]);
      equipos.insert(p.Equipos[1]);
      EXPECT_EQ(EsCierto(p.Jugado), r < kJornadasJugadasDemo);
    }
    // The N / 2 matches insert two team numbers each, so the set reaches size N only when no team
    // appears twice in the round.
    EXPECT_EQ(static_cast<int>(equipos.size()), N);
  }
  // Rounds 0 to kJornadasJugadasDemo - 1 are played, so this is the first unplayed round counted
  // from 1.
  EXPECT_EQ(l.JornadaGuardada, kJornadasJugadasDemo + 1);
}

TEST(LigaDemo, LineUpsAreCompleteAndNameSquadPlayers) {
  PorPartidoJugado([](const Partido& p, int) {
    for (int lado = 0; lado < 2; ++lado) {
      const LineaAlineacion& linea = p.Alineacion[lado];
      std::set<int> dorsales;
      int porterosTitulares = 0;
      for (int k = 0; k < kEntradasUsadas; ++k) {
        if (linea[k].Dorsal == 0) {
          EXPECT_GE(k, kTitulares) << "every starter slot is filled";
          continue;
        }
        // Has to come before JugadorDe below, which indexes the squad with whatever the lookup
        // gives.
        ASSERT_GE(JugadorConDorsal(Demo(), p.Equipos[lado], linea[k].Dorsal), 0);
        EXPECT_TRUE(dorsales.insert(linea[k].Dorsal).second) << "a player once per line-up";
        EXPECT_LT(linea[k].Tarjeta, kCodigosTarjeta);
        if (k < kTitulares && EsPortero(JugadorDe(Demo(), p, lado, k))) ++porterosTitulares;
      }
      EXPECT_EQ(porterosTitulares, 1);
      EXPECT_EQ(linea[14], EntradaAlineacion{});
    }
    EXPECT_EQ(p.Alineacion[2], LineaAlineacion{});
  });
}

TEST(LigaDemo, ScorersAndOwnGoalsAddUpToTheScore) {
  int propios = 0, tarjetas = 0, dosPorteros = 0;
  PorPartidoJugado([&](const Partido& p, int) {
    int acreditados[2] = {0, 0}, encajados[2] = {0, 0};
    for (int lado = 0; lado < 2; ++lado)
      for (int k = 0; k < kEntradasUsadas; ++k) {
        const EntradaAlineacion& e = p.Alineacion[lado][k];
        if (e.Dorsal == 0) continue;
        // The position must be known before decoding: a mark of 1046 is one goal for a goalkeeper
        // but 46 for an outfield player.
        const bool portero = EsPortero(JugadorDe(Demo(), p, lado, k));
        acreditados[lado] += GolesDeMarca(e.Marca, portero);
        acreditados[1 - lado] += GolesPropiosDeMarca(e.Marca);
        propios += GolesPropiosDeMarca(e.Marca);
        tarjetas += e.Tarjeta != kSinTarjeta;
        // Each goalkeeper's mark holds the goals he did not concede. With 7 against, a share of 5
        // leaves him 2 and a colleague's share of 2 leaves the other 5, which adds up to 7.
        if (portero) encajados[lado] += EncajadosDeMarca(e.Marca, p.Goles[1 - lado]);
      }
    for (int lado = 0; lado < 2; ++lado) {
      EXPECT_EQ(acreditados[lado], p.Goles[lado]);
      // However the goalkeepers shared them, all the opponent's goals were conceded.
      EXPECT_EQ(encajados[lado], p.Goles[1 - lado]);
      dosPorteros += EntradasDePortero(Demo(), p, lado).size() > 1;
    }
  });
  // The demo shows every kind of record.
  EXPECT_GT(propios, 0);
  EXPECT_GT(tarjetas, 0);
  EXPECT_GT(dosPorteros, 0);
}

TEST(LigaDemo, EveryPlayerIsContrastedWithTotalsEqualToTheRecount) {
  // The recount overwrites the totals of a copy, so the shared league keeps the generated ones to
  // compare with.
  Liga recontada = Demo();
  ContrastarTodos(recontada, N);
  EXPECT_EQ(recontada.Equipos, Demo().Equipos);
  int conPartidos = 0;
  for (int t = 0; t < N; ++t)
    for (int i = 0; i < Demo().Equipos[t].Plantilla.Entradas(); ++i)
      conPartidos += Demo().Equipos[t].Plantilla[i].Jugados > 0;
  EXPECT_GT(conPartidos, N * 14);
}

TEST(LigaDemo, SquadsCoverEveryPositionAndNationality) {
  for (int t = 0; t < N; ++t) {
    SCOPED_TRACE(t);
    const Lista<Jugador>& plantilla = Demo().Equipos[t].Plantilla;
    EXPECT_GE(plantilla.Entradas(), 18);
    EXPECT_LE(plantilla.Entradas(), kMaxJugadores);
    std::set<int> demarcaciones, naciones, dorsales;
    for (int i = 0; i < plantilla.Entradas(); ++i) {
      const Jugador& j = plantilla[i];
      demarcaciones.insert(j.Demarcacion);
      naciones.insert(j.Nacionalidad);
      EXPECT_TRUE(dorsales.insert(j.Dorsal).second);
      EXPECT_GT(j.Dorsal, 0);
      EXPECT_EQ(j.Apodo.Texto(), MayusculasCp1252(j.Apodo.Texto()));
      EXPECT_FALSE(j.Apodo.Texto().empty());
    }
    EXPECT_EQ(static_cast<int>(demarcaciones.size()), kDemarcaciones);
    EXPECT_EQ(static_cast<int>(naciones.size()), kClasesNacionalidad);
    // The count alone would accept a value beyond the list. With the highest one fixed too,
    // non-negative values can only be 0 to kClasesNacionalidad - 1.
    EXPECT_EQ(*naciones.rbegin(), kClasesNacionalidad - 1);
  }
}

TEST(LigaDemo, ClubsRefereesDatesAndZones) {
  const Liga& l = Demo();
  std::set<std::string> nombres, cortos;
  for (int t = 0; t < N; ++t) {
    nombres.insert(l.Nombres[t].Texto());
    const std::string corto = l.NombresCortos[t].Texto();
    cortos.insert(corto);
    EXPECT_EQ(corto, MayusculasCp1252(corto));
    const Equipo& e = l.Equipos[t];
    for (const std::string& dato :
         {e.Presidente.Texto(), e.Entrenador.Texto(), e.Estadio.Texto(), e.Ciudad.Texto()})
      EXPECT_FALSE(dato.empty());
    EXPECT_GT(e.AnioFundacion, 1850);
    EXPECT_GT(e.Aforo, 0);
    EXPECT_GT(e.Socios, 0);
  }
  EXPECT_EQ(nombres.size(), std::size_t{N});
  EXPECT_EQ(cortos.size(), std::size_t{N});

  std::set<int> codigos;
  for (int i = 0; i < l.Arbitros.Entradas(); ++i) {
    codigos.insert(l.Arbitros[i].Codigo());
    EXPECT_FALSE(l.Arbitros[i].NombreVisible().empty());
  }
  EXPECT_EQ(codigos.size(), std::size_t(l.Arbitros.Entradas()));
  EXPECT_GE(codigos.size(), 8u);

  PorPartidoJugado([&](const Partido& p, int r) {
    EXPECT_TRUE(codigos.count(p.Arbitro));
    EXPECT_FALSE(p.Bloqueado());
    EXPECT_GT(p.Asistencia, 0);
    EXPECT_LE(p.Asistencia, l.Equipos[p.Equipos[0]].Aforo);
    // One round per weekend from 17/18 August 2024.
    EXPECT_GE(p.Fecha, FechaLiga(2024, 8, 17) + 7 * r);
    // Seven days are added per round, so r = 2 allows 31 August and 1 September.
    EXPECT_LE(p.Fecha, FechaLiga(2024, 8, 18) + 7 * r);
  });

  EXPECT_TRUE(EsCierto(l.MostrarZonas));
  EXPECT_TRUE(EsCierto(l.ZonaCopaEuropa) && EsCierto(l.ZonaDescenso));
  for (auto [desde, hasta] : {std::pair{l.CopaEuropaDesde, l.CopaEuropaHasta},
                              {l.UEFADesde, l.UEFAHasta},
                              {l.PromocionDesde, l.PromocionHasta},
                              {l.DescensoDesde, l.DescensoHasta}}) {
    EXPECT_GE(desde, 1);
    EXPECT_LE(desde, hasta);
    EXPECT_LE(hasta, N);
  }
}

TEST(LigaDemo, DaysCountFromTheLeaguesEpoch) {
  EXPECT_EQ(FechaLiga(1899, 12, 30), 0);
  // It is 2 days from 30 December to 1 January, then 31 and 28 more, which makes 61: February 1900
  // has no leap day.
  EXPECT_EQ(FechaLiga(1900, 3, 1), 61);
  EXPECT_EQ(FechaLiga(2024, 1, 1), 45292);
  EXPECT_EQ(FechaLiga(2024, 8, 18), 45522);
}

TEST(LigaDemo, WrittenFileReadsBackIdentical) {
  const std::vector<uint8_t> fichero = EscribirFicheroLiga(Demo(), N);
  const auto leida = LeerFicheroLiga(fichero);
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->NumEquipos, N);
  EXPECT_EQ(leida->VersionFichero, kVersionActual);
  EXPECT_TRUE(leida->liga == Demo());
  EXPECT_EQ(EscribirFicheroLiga(leida->liga, N), fichero);
}

TEST(LigaDemo, SameSeedSameLeague) {
  // Each call gets its own generator, since drawing numbers advances it. The neighbouring seed
  // must give another league, which shows that the seed is used.
  std::mt19937 a(kSemillaDemo), b(kSemillaDemo), c(kSemillaDemo + 1);
  EXPECT_TRUE(CrearLigaDemo(a) == Demo());
  EXPECT_TRUE(CrearLigaDemo(b) == Demo());
  EXPECT_FALSE(CrearLigaDemo(c) == Demo());
}

}  // namespace
}  // namespace tornelo
