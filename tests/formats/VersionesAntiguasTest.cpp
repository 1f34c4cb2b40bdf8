// Files of versions 4 to 8, written here by hand in their own layouts, and what reading them
// makes of each field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "formats/FicheroLiga.h"
#include "tests/comun/FicheroAntiguo.h"

namespace tornelo {
namespace {

using prueba::Fichero;
using prueba::Origen;

// Reads a file built from the given origin. The check is a non-fatal EXPECT because gtest's ASSERT
// macros work only in functions returning void; after a failure the caller gets a default
// LigaLeida instead of an empty optional being dereferenced.
LigaLeida Leer(const Origen& o) {
  auto r = LeerFicheroLiga(Fichero(o));
  EXPECT_TRUE(r) << "version " << o.version;
  return r ? *r : LigaLeida{};
}

// Runs the same two-team file through each old layout and expects the same league, apart from the
// spare line-up, which keeps its number only from version 8. The container sizes of 3 are the two
// teams plus one spare element.
TEST(VersionesAntiguas, EveryVersionReadsAndBecomesCurrent) {
  for (int version = 4; version <= 8; ++version) {
    SCOPED_TRACE(version);
    LigaLeida r = Leer({version});
    EXPECT_EQ(r.VersionFichero, 9);
    EXPECT_EQ(r.NumEquipos, 2);
    const Liga& l = r.liga;
    EXPECT_EQ(l.JornadaGuardada, 4);
    EXPECT_EQ(l.PuntosVictoria, 2);
    EXPECT_EQ(l.Particulares, -1);
    EXPECT_EQ(l.ZonaCopaEuropa, -1);
    EXPECT_EQ(l.ZonaDescenso, -1);
    EXPECT_EQ(l.AscensoHasta, 10);
    const Partido& p = l.Partidos[0][0];
    EXPECT_EQ(p.Jugado, -1);
    EXPECT_EQ(p.Goles[0], 3);
    EXPECT_EQ(p.Alineacion[1][0].Dorsal, 11);
    EXPECT_EQ(p.Alineacion[2][0].Dorsal, version >= 8 ? 12 : 0) << "spare line-up";
    EXPECT_EQ(p.Tactica[0], (std::array<uint8_t, 5>{})) << "no formation before version 9";
    EXPECT_EQ(l.Equipos[0].Socios, 1234);
    EXPECT_EQ(l.Equipos[0].Plantilla.Entradas(), 1);
    EXPECT_EQ(l.Equipos[0].Plantilla[0].GolesJugador, 2003);
    EXPECT_EQ(l.Equipos.elementos.size(), 3u);
    // Everything is written again as a current file that reads back the same.
    auto otra = LeerFicheroLiga(EscribirFicheroLiga(l, 2));
    ASSERT_TRUE(otra);
    EXPECT_EQ(otra->liga, l);
  }
}

// The version 8 sample holds the opposite of the defaults in the three options checked for it, so
// a reader that ignored the stored values and used the defaults there would fail.
TEST(VersionesAntiguas, OptionsMissingBeforeVersion8TakeNewLeagueValues) {
  for (int version = 4; version <= 7; ++version) {
    const Liga l = Leer({version}).liga;
    EXPECT_EQ(l.ParticularesCompletos, 0) << version;
    EXPECT_EQ(l.MostrarZonas, -1) << version;
    EXPECT_EQ(l.Flechas, -1) << version;
    EXPECT_EQ(l.ActualizarEvolucion, 0) << version;
  }
  const Liga l8 = Leer({8}).liga;
  EXPECT_EQ(l8.ParticularesCompletos, -1);
  EXPECT_EQ(l8.MostrarZonas, 0);
  EXPECT_EQ(l8.ActualizarEvolucion, -1);
}

// Version 4 keeps the birth year in one byte, counted from 1900: 85 gives 1985 and 0 gives 1900,
// not an unknown year. From 100 upwards the year becomes 0. The football name is derived from the
// full name here, while version 5 already brings its own.
TEST(VersionesAntiguas, Version4PlayerBirthYearAndFootballName) {
  struct Caso {
    int byte;
    int anio;
  } casos[] = {{85, 1985}, {0, 1900}, {99, 1999}, {100, 0}, {150, 0}};
  for (auto c : casos) {
    Origen o{4};
    o.jugador.nacimiento = c.byte;
    // The result needs a name of its own because j refers to a player inside it; taken from a
    // temporary, that reference would dangle.
    const LigaLeida r = Leer(o);
    const Jugador& j = r.liga.Equipos[0].Plantilla[0];
    EXPECT_EQ(j.Nacimiento, c.anio) << c.byte;
    EXPECT_EQ(j.Apodo.Texto(), "Juan Carlos Dom\xedng")
        << "first 18 of the trimmed name, case kept";
    EXPECT_EQ(j.GolesPortero, 0) << "the reserved byte is dropped";
    EXPECT_EQ(j.Nacionalidad, 0);
  }
  EXPECT_EQ(Leer({5}).liga.Equipos[0].Plantilla[0].Apodo.Texto(), "APODO");
}

// The short name is the upper-cased full name up to version 6, accented Latin-1 letters included
// (\xed becomes \xcd). Version 7 stores its own, so "CORTO1" is expected as it stands.
TEST(VersionesAntiguas, NamesBeforeVersion7GiveUpperCaseShortNames) {
  for (int version : {4, 5, 6}) {
    const Liga l = Leer({version}).liga;
    EXPECT_EQ(l.Nombres[0].Texto(), "Ciudad del R\xedo") << version;
    EXPECT_EQ(l.NombresCortos[0].Texto(), "CIUDAD DEL R\xcdO") << version;
    // The literal is split because A is a hexadecimal digit and would otherwise be read as part of
    // the \xd1 escape.
    EXPECT_EQ(l.NombresCortos[1].Texto(),
              "PE\xd1"
              "A AZUL")
        << version;
    EXPECT_EQ(l.Nombres.elementos.size(), 3u);
  }
  EXPECT_EQ(Leer({7}).liga.NombresCortos[1].Texto(), "CORTO1");
}

// Versions 4 and 5 give no tactics, yet the list must be marked present and hold its spare
// element. From version 6 the tactic is read with four line values, 1, 4, 3 and 3, and the fifth
// must be zero.
TEST(VersionesAntiguas, TacticsAppearInVersion6AndLoseTheirFifthByte) {
  for (int version : {4, 5}) {
    const LigaLeida r = Leer({version});
    const Equipo& e = r.liga.Equipos[0];
    EXPECT_EQ(e.NumTacticas, 0);
    EXPECT_TRUE(e.Tacticas.presente);
    EXPECT_EQ(e.Tacticas.elementos.size(), 1u) << "one spare element";
  }
  for (int version : {6, 7, 8}) {
    const LigaLeida r = Leer({version});
    const Equipo& e = r.liga.Equipos[0];
    EXPECT_EQ(e.NumTacticas, 1);
    ASSERT_EQ(e.Tacticas.Entradas(), 1);
    EXPECT_EQ(e.Tacticas[0].Nombre.Texto(), "Defensiva");
    EXPECT_EQ(e.Tacticas[0].Lineas, (std::array<uint8_t, 5>{1, 4, 3, 3, 0}));
  }
}

// Up to version 7 the later fields take neutral values, and for the referee that is -1, not 0. The
// version 8 half shows the same fields being read from the file.
TEST(VersionesAntiguas, MatchesAndTeamsGainTheirLaterFields) {
  for (int version = 4; version <= 7; ++version) {
    const Liga l = Leer({version}).liga;
    const Partido& p = l.Partidos[0][0];
    EXPECT_EQ(p.Arbitro, -1);
    EXPECT_EQ(p.Fecha, 0);
    EXPECT_TRUE(p.Notas.empty());
    EXPECT_EQ(l.Arbitros.Entradas(), 0);
    EXPECT_EQ(l.Equipos[0].Ciudad.Texto(), "");
    EXPECT_EQ(l.Equipos[0].Aforo, 0);
    EXPECT_EQ(l.Equipos[0].Plantilla[0].FinContrato, 0);
  }
  const Liga l8 = Leer({8}).liga;
  EXPECT_EQ(l8.Partidos[0][0].Arbitro, 3);
  EXPECT_EQ(l8.Partidos[0][0].Notas, "n");
  EXPECT_EQ(l8.Equipos[0].Ciudad.Texto(), "Villa");
  ASSERT_EQ(l8.Arbitros.Entradas(), 1);
  EXPECT_EQ(l8.Arbitros[0].Codigo(), 5);
  EXPECT_EQ(l8.Arbitros[0].NombreVisible(), "Ram\xf3n Gil");
  EXPECT_EQ(l8.Equipos[0].Plantilla[0].Ficha, 77);
}

TEST(VersionesAntiguas, TruncatedOldFilesAreRefused) {
  for (int version = 4; version <= 8; ++version) {
    auto b = Fichero({version});
    // The explicit std::size_t gives all three list elements one type, which the loop needs to
    // deduce its initializer_list. The cuts fall after one byte, after 30 and halfway through.
    for (std::size_t largo : {std::size_t{1}, std::size_t{30}, b.size() / 2})
      EXPECT_FALSE(LeerFicheroLiga(std::span(b.data(), largo))) << version << " " << largo;
  }
}

}  // namespace
}  // namespace tornelo
