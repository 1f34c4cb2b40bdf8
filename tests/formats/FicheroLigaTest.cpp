/*
 * Pins down the current league file layout, version 9, from both sides. The writer is held to
 * known sizes and header bytes, and the reader must give back an equal league that writes to the
 * same bytes. The later tests take a good file, cut it or change single values at known offsets,
 * and expect the reader to return an empty result. Those offsets hold for a new two-team league,
 * so a change of layout has to be carried into the constants.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "formats/FicheroLiga.h"
#include "tests/comun/LigaEjemplo.h"

namespace tornelo {
namespace {

TEST(FicheroLiga, NewLeagueFileSizes) {
  for (auto [n, tamano] : {std::pair{2, 6653u}, std::pair{20, 131852u}}) {
    auto bytes =
        EscribirFicheroLiga(CrearLigaNueva(prueba::NombresPorDefecto(n)), static_cast<uint8_t>(n));
    EXPECT_EQ(bytes.size(), tamano) << n << " teams";
  }
}

TEST(FicheroLiga, NewLeagueHeaderAndSettingsBlock) {
  auto b = EscribirFicheroLiga(CrearLigaNueva(prueba::NombresPorDefecto(2)), 2);
  // Header and settings take 38 bytes, so the names descriptor starts at offset 38. It reads: one
  // dimension, 3 elements for 2 teams, lower bound 0.
  const std::vector<uint8_t> cabecera = {
      9, 2,                                             // version, teams
      1, 3, 0xFF, 0xFF, 0,    0,    0xFF, 0xFF,         // round, points, options
      0, 0, 0,    0,    0,    0,    0,    0,    0, 0,   // five zones off
      1, 1, 1,    1,    1,    1,    1,    1,    1, 1,   // zone bounds
      0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,            // later options
      1, 0, 3,    0,    0,    0,    0,    0,    0, 0};  // names descriptor
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + cabecera.size()), cabecera);
}

TEST(FicheroLiga, RoundTripKeepsEveryFieldAndEveryByte) {
  Liga original = prueba::LigaCompleta();
  auto bytes = EscribirFicheroLiga(original, 4);
  auto leida = LeerFicheroLiga(bytes);
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->NumEquipos, 4);
  EXPECT_EQ(leida->VersionFichero, 9);
  EXPECT_EQ(leida->liga, original);
  // An absent list must come back absent, not empty; the two are written differently, and the byte
  // comparison below would fail.
  EXPECT_FALSE(leida->liga.Equipos[1].Tacticas.presente);
  EXPECT_FALSE(leida->liga.Equipos[4].Plantilla.presente);
  // Index 4 is the spare entry behind the four teams, which no name was given to.
  EXPECT_TRUE(leida->liga.Nombres[4].NuncaAsignado());
  EXPECT_EQ(EscribirFicheroLiga(leida->liga, 4), bytes);
}

TEST(FicheroLiga, OtherVersionBytesReadAsCurrentAndAreKept) {
  auto bytes = EscribirFicheroLiga(prueba::LigaCompleta(), 4);
  // Versions 4 to 8 have layouts of their own; these values lie on both sides of that range.
  for (uint8_t version : {0, 3, 10, 255}) {
    bytes[0] = version;
    auto leida = LeerFicheroLiga(bytes);
    ASSERT_TRUE(leida) << int(version);
    EXPECT_EQ(leida->VersionFichero, version);
    EXPECT_EQ(leida->liga, prueba::LigaCompleta());
  }
}

TEST(FicheroLiga, TrailingBytesAreIgnored) {
  auto bytes = EscribirFicheroLiga(prueba::LigaCompleta(), 4);
  bytes.insert(bytes.end(), {1, 2, 3});
  EXPECT_TRUE(LeerFicheroLiga(bytes));
}

TEST(FicheroLiga, EveryTruncationIsRefused) {
  auto bytes = EscribirFicheroLiga(prueba::LigaCompleta(), 4);
  // Tries every length from 0 to one byte short of the file. The span views the prefix without
  // copying it, and ASSERT stops at the first wrong answer instead of reporting thousands.
  for (std::size_t largo = 0; largo < bytes.size(); ++largo)
    ASSERT_FALSE(LeerFicheroLiga(std::span(bytes.data(), largo))) << "length " << largo;
}

// Offsets in the file of a new two-team league.
constexpr std::size_t kNombresDesc = 38;
// Names take 10 + 3 x 50 = 160 bytes and short names 10 + 3 x 18 = 64, so the grid starts at 262.
constexpr std::size_t kPartidosDesc = 38 + 160 + 64;
// An 18-byte descriptor and 2 slots x 3 rounds = 6 matches of 221 bytes put the teams at 1606.
constexpr std::size_t kEquiposDesc = kPartidosDesc + 18 + 6 * 221;
// Behind the teams descriptor come 1481 fixed bytes of team 0, and then its squad at 3097.
constexpr std::size_t kPlantillaDesc = kEquiposDesc + 10 + 1481;

void PonLong(std::vector<uint8_t>& b, std::size_t pos, int32_t v) {
  std::memcpy(&b[pos], &v, 4);
}

TEST(FicheroLiga, DamagedDescriptorsAreRefused) {
  const auto sano = EscribirFicheroLiga(CrearLigaNueva(prueba::NombresPorDefecto(2)), 2);
  ASSERT_TRUE(LeerFicheroLiga(sano));
  struct Caso {
    const char* que;
    std::size_t pos;
    int valor;
    // True overwrites four bytes at `pos`, false a single one.
    bool largo;
  } casos[] = {
      {"team count odd", 1, 3, false},
      {"team count above 26", 1, 28, false},
      {"team count zero", 1, 0, false},
      {"names with two dimensions", kNombresDesc, 2, false},
      {"names count not teams + 1", kNombresDesc + 2, 4, true},
      {"names lower bound", kNombresDesc + 6, 1, true},
      {"grid with one dimension", kPartidosDesc, 1, false},
      {"grid slot count", kPartidosDesc + 2, 3, true},
      {"grid round count", kPartidosDesc + 10, 4, true},
      {"teams count", kEquiposDesc + 2, 2, true},
      {"squad beyond fifty players", kPlantillaDesc + 2, 52, true},
      {"squad count larger than the file", kPlantillaDesc + 2, 0x7FFFFFFF, true},
      {"squad negative count", kPlantillaDesc + 2, -1, true},
      {"home team outside the league", kPartidosDesc + 18 + 2, 2, false},
  };
  for (const Caso& c : casos) {
    // A fresh copy for each case, so that a refusal is due to this one damage. The last case skips
    // the grid descriptor and the two-byte played flag to reach the home team, where 0 and 1 are
    // valid and 2 is the first that is not.
    auto b = sano;
    if (c.largo)
      PonLong(b, c.pos, c.valor);
    else
      b[c.pos] = static_cast<uint8_t>(c.valor);
    EXPECT_FALSE(LeerFicheroLiga(b)) << c.que;
  }
}

TEST(FicheroLiga, AbsentSquadIsAcceptedOnlyWhereAListMayBeAbsent) {
  auto b = EscribirFicheroLiga(CrearLigaNueva(prueba::NombresPorDefecto(2)), 2);
  // Squad of team 0 written as absent: dimension count 0 and no descriptor or elements.
  std::vector<uint8_t> sinPlantilla(b.begin(), b.begin() + kPlantillaDesc);
  sinPlantilla.insert(sinPlantilla.end(), {0, 0});
  // Skips the 10-byte descriptor and the single 169-byte blank player that a new squad holds.
  sinPlantilla.insert(sinPlantilla.end(), b.begin() + kPlantillaDesc + 10 + 169, b.end());
  auto leida = LeerFicheroLiga(sinPlantilla);
  ASSERT_TRUE(leida);
  EXPECT_FALSE(leida->liga.Equipos[0].Plantilla.presente);
  // Writing must keep the squad absent and not turn it into an empty list.
  EXPECT_EQ(EscribirFicheroLiga(leida->liga, 2), sinPlantilla);

  // The name list may not be absent.
  auto sinNombres = b;
  // Turns the dimension count from 1 into 0, the mark of an absent list.
  sinNombres[kNombresDesc] = 0;
  EXPECT_FALSE(LeerFicheroLiga(sinNombres));
}

}  // namespace
}  // namespace tornelo
