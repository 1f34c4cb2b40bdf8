/*
 * Builds league blocks in the version-less 3.x layout and checks what LeerVersion3x makes of them.
 * The first tests lay the bytes out by hand with Bloque; the last two start from an EstadoLiga and
 * pass it through EscribirVersion3x before reading it back. The league settings share their bytes
 * with club text 25, so several tests turn on the end of that text. A refused block gives an empty
 * result, so the result is asserted before its fields are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/FicheroLiga.h"
#include "tests/comun/LigaEjemplo.h"

namespace tornelo {
namespace {

// A version-less block of `n` teams whose club text 25 ends with `final` (positions 997-1000).
std::vector<uint8_t> Bloque(int n, const std::string& final, uint8_t zonas = 32) {
  std::vector<uint8_t> b(kTamanoVersion3x, 0);
  b[0] = static_cast<uint8_t>(n);
  for (int t = 0; t < n; ++t) {
    std::string nombre = "Equipo n\xfamero " + std::to_string(t + 1);
    std::copy(nombre.begin(), nombre.end(), b.begin() + 1 + 50 * t);
  }
  for (int s = 0; s < n / 2; ++s)
    for (int r = 0; r < 2 * n - 2; ++r) {
      // Matches lie slot by slot, 51 rounds to a slot and 6 bytes to a match: round 3 of slot 2
      // starts at 1351 + 6 * (3 + 102) = 1981. Pairing s with n - 1 - s gives every team one match
      // a round, the same in all rounds.
      b[1351 + 6 * (r + 51 * s)] = static_cast<uint8_t>(s);
      b[1351 + 6 * (r + 51 * s) + 1] = static_cast<uint8_t>(n - 1 - s);
    }
  const std::size_t texto25 = 5635 + 25 * 1000;
  b[texto25 + 994] = zonas;
  std::copy(final.begin(), final.end(), b.begin() + texto25 + 996);
  return b;
}

// The digits are the points for a win, the Particulares flag and a two-digit round: "3112" gives
// 3, true and 12. A points digit of 0 reads as 3, and round 00, or 99 in a league of 38 rounds,
// falls back to 1.
TEST(Version3x, SettingsFromTheEndOfClubText25) {
  struct Caso {
    std::string final;
    int jornada, puntos;
    Flag particulares;
  } casos[] = {{"3112", 12, 3, -1},
               {"0005", 5, 3, 0},
               {"2007", 7, 2, 0},
               {"2199", 1, 2, -1},
               {"2000", 1, 2, 0}};
  for (const Caso& c : casos) {
    auto r = LeerVersion3x(Bloque(20, c.final));
    ASSERT_TRUE(r) << c.final;
    EXPECT_EQ(r->liga.JornadaGuardada, c.jornada) << c.final;
    EXPECT_EQ(r->liga.PuntosVictoria, c.puntos) << c.final;
    EXPECT_EQ(r->liga.Particulares, c.particulares) << c.final;
    EXPECT_EQ(r->liga.ParticularesCompletos, c.particulares) << c.final;
    EXPECT_EQ(r->VersionFichero, 9);
  }
}

// The code is 32 plus a product of 2 (ZonaCopaEuropa), 3 (ZonaUEFA), 5 (ZonaPromocion) and 7
// (ZonaDescenso). Plain 32 leaves 0, which every prime divides, and 5 leaves -27, which 3 divides,
// yet both must give no zones.
TEST(Version3x, ZoneCharacterIsAProductOfPrimes) {
  struct Caso {
    uint8_t codigo;
    Flag copa, uefa, promocion, descenso;
  } casos[] = {{32 + 10, -1, 0, -1, 0},
               {32, 0, 0, 0, 0},
               {5, 0, 0, 0, 0},
               {32 + 210, -1, -1, -1, -1},
               {32 + 21, 0, -1, 0, -1}};
  for (const Caso& c : casos) {
    auto r = LeerVersion3x(Bloque(4, "3101", c.codigo));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->liga.ZonaCopaEuropa, c.copa) << int(c.codigo);
    EXPECT_EQ(r->liga.ZonaUEFA, c.uefa) << int(c.codigo);
    EXPECT_EQ(r->liga.ZonaPromocion, c.promocion) << int(c.codigo);
    EXPECT_EQ(r->liga.ZonaDescenso, c.descenso) << int(c.codigo);
  }
}

TEST(Version3x, NamesMatchesAndShortFiles) {
  auto largo = Bloque(6, "3003");
  // The short form is a prefix of the long one, so both must pass the same checks. Only the long
  // one still has the digits "3003", which carry the settings.
  std::vector<uint8_t> corto(largo.begin(), largo.begin() + kTamanoVersion3xCorto);
  for (const auto& datos : {largo, corto}) {
    auto r = LeerVersion3x(datos);
    ASSERT_TRUE(r) << datos.size();
    const Liga& l = r->liga;
    EXPECT_EQ(r->NumEquipos, 6);
    EXPECT_EQ(l.Nombres[1].Texto(), "Equipo n\xfamero 2");
    EXPECT_EQ(l.NombresCortos[1].Texto(), "EQUIPO N\xdaMERO 2");
    EXPECT_EQ(l.Partidos[3][2].Equipos[0], 2);
    EXPECT_EQ(l.Partidos[3][2].Equipos[1], 3);
    EXPECT_EQ(l.Partidos[3][2].Arbitro, -1);
    EXPECT_EQ(l.Equipos[0].PuntosSancion, 0);
    EXPECT_EQ(l.Equipos[0].Tacticas.elementos.size(), 1u);
  }
  EXPECT_EQ(LeerVersion3x(corto)->liga.JornadaGuardada, 1) << "no club texts: the defaults";
}

TEST(Version3x, RefusesOtherSizesAndImpossibleLeagues) {
  auto b = Bloque(4, "3101");
  EXPECT_FALSE(LeerVersion3x(std::span(b.data(), b.size() - 1)));
  b[0] = 5;
  EXPECT_FALSE(LeerVersion3x(b));
  // Starts from a fresh block, since the odd team count left in the old one would be enough to
  // have it refused.
  b = Bloque(4, "3101");
  b[1351] = 4;  // home team of round 0, slot 0 outside a four-team league
  EXPECT_FALSE(LeerVersion3x(b));
}

TEST(Version3x, WritingAndReadingBackKeepsWhatTheFormatHolds) {
  EstadoLiga e;
  e.liga = prueba::LigaCompleta();
  e.NumEquipos = 4;
  e.NumJornadas = 6;
  // The current round and points are set on the state, outside the Liga, and are expected back
  // inside it as JornadaGuardada and PuntosVictoria.
  e.JornadaActual = 5;
  e.PuntosVictoriaActual = 2;
  Liga& l = e.liga;
  l.Particulares = kVerdadero;
  l.ZonaCopaEuropa = l.ZonaDescenso = l.ZonaAscenso = kVerdadero;
  l.DescensoDesde = 3;
  l.DescensoHasta = 4;
  l.Equipos[3].PuntosSancion = 50;
  l.Equipos[3].Clasificado = 4;
  l.Equipos[2].Memo.Asignar("Segunda memoria");

  auto b = EscribirVersion3x(e);
  ASSERT_EQ(b.size(), kTamanoVersion3x);
  auto r = LeerVersion3x(b);
  ASSERT_TRUE(r);
  const Liga& x = r->liga;
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(x.Nombres[t].Texto(), l.Nombres[t].Texto().substr(0, 25));
    EXPECT_EQ(x.Equipos[t].Memo.Texto(), l.Equipos[t].Memo.Texto()) << t;
    EXPECT_EQ(x.Equipos[t].PuntosSancion, l.Equipos[t].PuntosSancion) << t;
    EXPECT_EQ(x.Equipos[t].Clasificado, l.Equipos[t].Clasificado) << t;
  }
  for (int rr = 0; rr < 6; ++rr)
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(x.Partidos[rr][s].Equipos, l.Partidos[rr][s].Equipos);
      EXPECT_EQ(x.Partidos[rr][s].Goles, l.Partidos[rr][s].Goles);
      EXPECT_EQ(x.Partidos[rr][s].Jugado, l.Partidos[rr][s].Jugado);
    }
  EXPECT_EQ(x.JornadaGuardada, 5);
  EXPECT_EQ(x.PuntosVictoria, 2);
  EXPECT_EQ(x.Particulares, kVerdadero);
  EXPECT_EQ(x.ZonaCopaEuropa, kVerdadero);
  EXPECT_EQ(x.ZonaUEFA, kVerdadero);
  EXPECT_EQ(x.ZonaPromocion, kFalso);
  EXPECT_EQ(x.ZonaDescenso, kVerdadero);
  EXPECT_EQ(x.ZonaAscenso, kVerdadero);
  EXPECT_EQ(x.UEFADesde, 2);
  EXPECT_EQ(x.UEFAHasta, 3);
  EXPECT_EQ(x.DescensoDesde, 3);
  EXPECT_EQ(x.DescensoHasta, 4);
}

// Only a full league of 26 has a team at index 25, whose club text also holds the settings. Its
// memo must come back without those characters, while the penalty points and round 40 still
// survive.
TEST(Version3x, TheSettingsDoNotLeakIntoTheLastTeamsMemo) {
  EstadoLiga e;
  std::vector<std::string> nombres;
  for (int t = 0; t < 26; ++t) nombres.push_back("E" + std::to_string(t));
  e.liga = CrearLigaNueva(nombres);
  e.NumEquipos = 26;
  e.JornadaActual = 40;
  e.PuntosVictoriaActual = 3;
  e.liga.Equipos[25].Memo.Asignar("Club del sur");
  e.liga.Equipos[25].PuntosSancion = 7;
  auto r = LeerVersion3x(EscribirVersion3x(e));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->liga.Equipos[25].Memo.Texto(), "Club del sur");
  EXPECT_EQ(r->liga.Equipos[25].PuntosSancion, 7);
  EXPECT_EQ(r->liga.JornadaGuardada, 40);
}

}  // namespace
}  // namespace tornelo
