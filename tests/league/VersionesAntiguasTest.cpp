// Files of versions 4 to 8, written here by hand in their own layouts, and what reading them
// makes of each field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "league/FicheroLiga.h"

namespace tornelo {
namespace {

// Byte builder for the old layouts (little-endian, fixed texts blank-padded).
struct Bytes {
  // The file so far. Calls only append, so their order is the file layout.
  std::vector<uint8_t> b;
  void U8(int v) { b.push_back(static_cast<uint8_t>(v)); }
  // Low byte first: 2003 (0x07D3) gives D3 07, and the flag value -1 gives FF FF.
  void I16(int v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
  void I32(int32_t v) { for (int i = 0; i < 4; ++i) U8((v >> (8 * i)) & 0xFF); }
  // Copies the bit pattern of the double; a cast to integer would convert its value instead.
  void F64(double d) { uint64_t u; std::memcpy(&u, &d, 8); for (int i = 0; i < 8; ++i) U8(int(u >> (8 * i)) & 0xFF); }
  // Cuts, then pads, so exactly n bytes come out whatever the length of s; otherwise the fields
  // after it would shift.
  void Txt(const std::string& s, std::size_t n) { std::string t = s.substr(0, n); t.resize(n, ' '); b.insert(b.end(), t.begin(), t.end()); }
  // A two-byte length and then the text unpadded, so records holding one vary in size.
  void Var(const std::string& s) { I16(static_cast<int>(s.size())); b.insert(b.end(), s.begin(), s.end()); }
  // The count passed in includes the spare element: two teams are written as 3.
  void Lista(int cuenta) { I16(1), I32(cuenta), I32(0); }
  void Rejilla(int slots, int rondas) { I16(2), I32(slots), I32(0), I32(rondas), I32(0); }
};

struct JugadorViejo {
  int dorsal;
  std::string nombre;
  int nacimiento;  // year; for version 4 the two-digit byte as written
  int goles;
};

// An aggregate with the version first, so that Leer({version}) sets it and leaves the rest at
// these defaults. The 2003 goals do not fit in one byte, which shows whether both bytes of that
// field are read.
struct Origen {
  int version;
  int n = 2;
  std::vector<std::string> nombres = {"Ciudad del R\xedo", "  Pe\xf1" "a Azul"};
  JugadorViejo jugador{7, "  Juan Carlos Dom\xednguez Ruiz", 85, 2003};
};

void Ajustes(Bytes& f, int version) {
  f.U8(4), f.U8(2);                                      // round 4, 2 points per win
  f.I16(-1), f.I16(-1), f.I16(0);                        // round box, head-to-head, verify
  f.I16(-1), f.I16(0), f.I16(0), f.I16(-1), f.I16(0);    // zones
  // The bounds run from 1 to 10, so a reader that slips by a byte gets a wrong AscensoHasta, which
  // must be 10.
  for (int i = 0; i < 10; ++i) f.U8(i + 1);              // zone bounds
  // Only version 8 stores these four options. Their values are the opposite of what older files
  // are given, so the tests can tell a stored option from a filled-in one.
  if (version >= 8) f.I16(-1), f.I16(0), f.I16(0), f.I16(-1);
}

// Writes one team record, which grows with the version. The squad list ends in a spare player, so
// a team without players still writes one record.
void EquipoViejo(Bytes& f, const Origen& o, bool conJugador) {
  f.Txt("Presi", 25), f.Txt("", 25), f.Txt("Estadio", 25);
  for (int i = 0; i < 4; ++i) f.Txt("", 100);
  f.Txt("Memoria", 1000);
  f.U8(5), f.I32(1234), f.U8(3);
  f.Lista(conJugador ? 2 : 1);
  for (int k = 0; k < (conJugador ? 2 : 1); ++k) {
    const bool real = conJugador && k == 0;
    const JugadorViejo& j = o.jugador;
    f.U8(real ? j.dorsal : 0);
    f.Txt(real ? j.nombre : "", 25);
    // Version 4 has a one-byte birth year and no football name; later versions put 18 characters
    // of football name before a two-byte year.
    if (o.version == 4) {
      f.U8(real ? j.nacimiento : 0);
    } else {
      f.Txt(real ? "APODO" : "", 18);
      f.I16(real ? j.nacimiento : 0);
    }
    f.U8(4), f.Txt("", 100), f.I16(-1), f.U8(2), f.U8(1);
    f.U8(o.version == 4 ? 99 : 1);  // reserved byte, or goalkeeper goals
    f.I16(real ? j.goles : 0), f.U8(5), f.U8(6), f.U8(11);
    if (o.version >= 7) f.U8(2);
    if (o.version >= 8) f.I16(2030), f.I32(500), f.Var("nota"), f.U8(180), f.I16(77);
  }
  if (o.version >= 6) {
    f.U8(1), f.Lista(2);
    // One real formation and the spare. The real one is stored as 1, 4, 3, 3, 9 and must read back
    // as 1, 4, 3, 3, 0, which shows that the fifth byte is not kept.
    for (int v : {3, 0}) f.U8(1), f.U8(4), f.U8(v), f.U8(3), f.U8(9), f.Txt(v ? "Defensiva" : "", 25);
  }
  if (o.version >= 8) f.Txt("Villa", 25), f.I16(1950), f.I32(30000);
}

// A league of two teams: one played match in round 0 with a line-up in every group.
std::vector<uint8_t> Fichero(const Origen& o) {
  // Puts the sections in file order: version and team count, settings, names, match grid, teams
  // and, in version 8, referees. The grid and the lists are sized for two teams, so changing
  // Origen::n alone would make the file contradict itself.
  Bytes f;
  f.U8(o.version), f.U8(o.n);
  Ajustes(f, o.version);
  // From version 7 names are 50 wide and a list of short names follows; before that they are 25
  // wide and the short names have to be derived.
  if (o.version >= 7) {
    f.Lista(3);
    for (int t = 0; t < 3; ++t) f.Txt(t < 2 ? o.nombres[t] : "", 50);
    f.Lista(3);
    for (int t = 0; t < 3; ++t) f.Txt(t < 2 ? "CORTO" + std::to_string(t) : "", 18);
  } else {
    f.Lista(3);
    for (int t = 0; t < 3; ++t) f.Txt(t < 2 ? o.nombres[t] : "", 25);
  }
  // One match slot and two rounds, each with a spare: 2 by 3.
  f.Rejilla(2, 3);
  // The round varies fastest here, whereas Liga is indexed by round first, as in Partidos[0][0].
  for (int s = 0; s < 2; ++s)
    for (int r = 0; r < 3; ++r) {
      // Slot 0 holds the two real matches, 0 against 1 and then 1 against 0; only the first is
      // played.
      const bool real = s == 0 && r < 2;
      f.I16(real && r == 0 ? -1 : 0);
      f.U8(real ? r : 0), f.U8(real ? 1 - r : 0), f.U8(0);
      f.U8(r == 0 && real ? 3 : 0), f.U8(r == 0 && real ? 1 : 0), f.U8(0);
      // Three groups of 15 entries, the third being the spare line-up. Shirts 10, 11 and 12 tell
      // the groups apart.
      for (int g = 0; g < 3; ++g)
        for (int e = 0; e < 15; ++e) f.U8(e == 0 ? 10 + g : 0), f.U8(e == 0 ? 1 : 0), f.I16(e == 0 ? 2 : 0);
      if (o.version >= 8) f.F64(real ? 45000.0 : 0), f.Var(real ? "n" : ""), f.I32(9), f.I16(real ? 3 : -1), f.Var("");
    }
  f.Lista(3);
  for (int t = 0; t < 3; ++t) EquipoViejo(f, o, t == 0);
  if (o.version >= 8) {
    f.Lista(2);
    f.Txt(std::string(1, '\x05') + "Ram\xf3n Gil", 50), f.Txt("", 30), f.Txt("", 40), f.I16(0);
    // The spare referee: 50 + 30 + 40 + 2 = 122 bytes, the size of the record above.
    f.b.insert(f.b.end(), 122, 0);
  }
  return f.b;
}

// EXPECT_TRUE does not stop the test, so a failed read is reported and an empty result is returned
// instead of dereferencing r.
LigaLeida Leer(const Origen& o) {
  auto r = LeerFicheroLiga(Fichero(o));
  EXPECT_TRUE(r) << "version " << o.version;
  return r ? *r : LigaLeida{};
}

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
    // The spare line-up is in the file for all these versions, but only version 8 keeps it; older
    // ones read it as zeros.
    EXPECT_EQ(p.Alineacion[2][0].Dorsal, version >= 8 ? 12 : 0) << "spare line-up";
    EXPECT_EQ(p.Tactica[0], (std::array<uint8_t, 5>{})) << "no formation before version 9";
    EXPECT_EQ(l.Equipos[0].Socios, 1234);
    EXPECT_EQ(l.Equipos[0].Plantilla.Entradas(), 1);
    EXPECT_EQ(l.Equipos[0].Plantilla[0].GolesJugador, 2003);
    EXPECT_EQ(l.Equipos.elementos.size(), 3u);
    // Everything is written again as a current file that reads back the same.
    auto otra = LeerFicheroLiga(EscribirFicheroLiga(l, 2));
    ASSERT_TRUE(otra);
    // Compares the whole league, so a field lost in writing shows up even if no line above checks
    // it.
    EXPECT_EQ(otra->liga, l);
  }
}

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

TEST(VersionesAntiguas, Version4PlayerBirthYearAndFootballName) {
  // The byte counts from 1900 up to 99; from 100 on the year is unknown and becomes 0.
  struct Caso { int byte; int anio; } casos[] = {{85, 1985}, {0, 1900}, {99, 1999}, {100, 0}, {150, 0}};
  for (auto c : casos) {
    Origen o{4};
    o.jugador.nacimiento = c.byte;
    const LigaLeida r = Leer(o);
    const Jugador& j = r.liga.Equipos[0].Plantilla[0];
    EXPECT_EQ(j.Nacimiento, c.anio) << c.byte;
    // Trimming has to come before the cut: the stored name starts with two blanks, and cutting
    // first would end it at "Domí".
    EXPECT_EQ(j.Apodo.Texto(), "Juan Carlos Dom\xedng") << "first 18 of the trimmed name, case kept";
    EXPECT_EQ(j.GolesPortero, 0) << "the reserved byte is dropped";
    EXPECT_EQ(j.Nacionalidad, 0);
  }
  EXPECT_EQ(Leer({5}).liga.Equipos[0].Plantilla[0].Apodo.Texto(), "APODO");
}

TEST(VersionesAntiguas, NamesBeforeVersion7GiveUpperCaseShortNames) {
  for (int version : {4, 5, 6}) {
    const Liga l = Leer({version}).liga;
    EXPECT_EQ(l.Nombres[0].Texto(), "Ciudad del R\xedo") << version;
    EXPECT_EQ(l.NombresCortos[0].Texto(), "CIUDAD DEL R\xcdO") << version;
    EXPECT_EQ(l.NombresCortos[1].Texto(), "PE\xd1" "A AZUL") << version;
    EXPECT_EQ(l.Nombres.elementos.size(), 3u);
  }
  // From version 7 the stored short name is used, not one derived from the long name.
  EXPECT_EQ(Leer({7}).liga.NombresCortos[1].Texto(), "CORTO1");
}

TEST(VersionesAntiguas, TacticsAppearInVersion6AndLoseTheirFifthByte) {
  for (int version : {4, 5}) {
    const LigaLeida r = Leer({version});
    const Equipo& e = r.liga.Equipos[0];
    EXPECT_EQ(e.NumTacticas, 0);
    EXPECT_TRUE(e.Tacticas.presente);
    // An empty list is still present and holds its spare, which Entradas() leaves out.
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
  // The code comes from the \x05 in front of the stored name, and the visible name leaves it out.
  EXPECT_EQ(l8.Arbitros[0].Codigo(), 5);
  EXPECT_EQ(l8.Arbitros[0].NombreVisible(), "Ram\xf3n Gil");
  EXPECT_EQ(l8.Equipos[0].Plantilla[0].Ficha, 77);
}

TEST(VersionesAntiguas, TruncatedOldFilesAreRefused) {
  for (int version = 4; version <= 8; ++version) {
    auto b = Fichero({version});
    // One byte is the version alone. Thirty bytes end right after the settings in versions 4 to 7,
    // and just before the four options in version 8. Half the file stops far beyond the header.
    for (std::size_t largo : {std::size_t{1}, std::size_t{30}, b.size() / 2})
      EXPECT_FALSE(LeerFicheroLiga(std::span(b.data(), largo))) << version << " " << largo;
  }
}

}  // namespace
}  // namespace tornelo
