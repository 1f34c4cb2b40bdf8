// League files of versions 4 to 8, written by hand in their own layouts for the tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tornelo::prueba {

// Byte builder for the old layouts (little-endian, fixed texts blank-padded).
struct Bytes {
  // The tests hand this buffer to the reader as the whole file, so the order of the calls below is
  // the file layout.
  std::vector<uint8_t> b;
  void U8(int v) { b.push_back(static_cast<uint8_t>(v)); }
  // Low byte first. The commas fix the order of the two pushes, and a negative value keeps its
  // bits: -1 gives FF FF, the "true" of these files.
  void I16(int v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
  void I32(int32_t v) {
    for (int i = 0; i < 4; ++i) U8((v >> (8 * i)) & 0xFF);
  }
  void F64(double d) {
    uint64_t u;
    // Copies the bit pattern of the double; a cast to an integer would convert the value instead.
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) U8(int(u >> (8 * i)) & 0xFF);
  }
  // Writes exactly `n` bytes: longer texts are cut and shorter ones filled with blanks, so "Villa"
  // in 25 bytes is followed by 20 blanks.
  void Txt(const std::string& s, std::size_t n) {
    std::string t = s.substr(0, n);
    t.resize(n, ' ');
    b.insert(b.end(), t.begin(), t.end());
  }
  // A 16-bit length and then the characters without padding; an empty text is two zero bytes.
  void Var(const std::string& s) {
    I16(static_cast<int>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  }
  // Ten-byte list descriptor: one dimension, the element count and lower bound 0. The elements
  // must follow at once.
  void Lista(int cuenta) { I16(1), I32(cuenta), I32(0); }
  // Eighteen-byte descriptor of a two-dimensional grid, with a count and a lower bound for each
  // dimension.
  void Rejilla(int slots, int rondas) { I16(2), I32(slots), I32(0), I32(rondas), I32(0); }
};

struct JugadorViejo {
  int dorsal;
  std::string nombre;
  int nacimiento;  // year; for version 4 the two-digit byte as written
  int goles;
};

// `n` reaches just the team-count byte. The body is written for two teams whatever it holds, so a
// test can make the two disagree.
struct Origen {
  int version;
  int n = 2;
  // The second name is split into two literals because a hex escape takes in every hex digit after
  // it, and the "a" would become part of \xf1.
  std::vector<std::string> nombres = {"Ciudad del R\xedo",
                                      "  Pe\xf1"
                                      "a Azul"};
  JugadorViejo jugador{7, "  Juan Carlos Dom\xednguez Ruiz", 85, 2003};
};

// Writes 28 bytes, or 36 from version 8 on.
inline void Ajustes(Bytes& f, int version) {
  f.U8(4), f.U8(2);                                    // round 4, 2 points per win
  f.I16(-1), f.I16(-1), f.I16(0);                      // round box, head-to-head, verify
  f.I16(-1), f.I16(0), f.I16(0), f.I16(-1), f.I16(0);  // zones
  for (int i = 0; i < 10; ++i) f.U8(i + 1);            // zone bounds
  if (version >= 8) f.I16(-1), f.I16(0), f.I16(0), f.I16(-1);
}

inline void EquipoViejo(Bytes& f, const Origen& o, bool conJugador) {
  f.Txt("Presi", 25), f.Txt("", 25), f.Txt("Estadio", 25);
  for (int i = 0; i < 4; ++i) f.Txt("", 100);
  f.Txt("Memoria", 1000);
  f.U8(5), f.I32(1234), f.U8(3);
  // The squad ends with a blank entry, so one real player makes a list of two and an empty squad a
  // list of one.
  f.Lista(conJugador ? 2 : 1);
  for (int k = 0; k < (conJugador ? 2 : 1); ++k) {
    const bool real = conJugador && k == 0;
    const JugadorViejo& j = o.jugador;
    f.U8(real ? j.dorsal : 0);
    f.Txt(real ? j.nombre : "", 25);
    // Version 4 has no football name and a one-byte year; later versions write 18 characters and a
    // 16-bit year.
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
    // Two tactics of 30 bytes: a named one (1-4-3-3-9) and a blank one that closes the list.
    for (int v : {3, 0})
      f.U8(1), f.U8(4), f.U8(v), f.U8(3), f.U8(9), f.Txt(v ? "Defensiva" : "", 25);
  }
  if (o.version >= 8) f.Txt("Villa", 25), f.I16(1950), f.I32(30000);
}

// A league of two teams: one played match in round 0 with a line-up in every group.
inline std::vector<uint8_t> Fichero(const Origen& o) {
  Bytes f;
  f.U8(o.version), f.U8(o.n);
  Ajustes(f, o.version);
  // From version 7 on, 50-character names and a second list of short names; before that, a single
  // list of 25-character names.
  if (o.version >= 7) {
    // Lists by team hold one entry more than there are teams, here 3 for 2, with the last left
    // blank.
    f.Lista(3);
    for (int t = 0; t < 3; ++t) f.Txt(t < 2 ? o.nombres[t] : "", 50);
    f.Lista(3);
    for (int t = 0; t < 3; ++t) f.Txt(t < 2 ? "CORTO" + std::to_string(t) : "", 18);
  } else {
    f.Lista(3);
    for (int t = 0; t < 3; ++t) f.Txt(t < 2 ? o.nombres[t] : "", 25);
  }
  f.Rejilla(2, 3);
  for (int s = 0; s < 2; ++s)
    for (int r = 0; r < 3; ++r) {
      // Slot 0 holds 0-1 in round 0 and the return match 1-0 in round 1. Just the first is played,
      // with 3-1; the other cells stay unused.
      const bool real = s == 0 && r < 2;
      f.I16(real && r == 0 ? -1 : 0);
      f.U8(real ? r : 0), f.U8(real ? 1 - r : 0), f.U8(0);
      f.U8(r == 0 && real ? 3 : 0), f.U8(r == 0 && real ? 1 : 0), f.U8(0);
      // Three groups of 15 four-byte entries. The first entry of each group carries 10, 11 or 12,
      // so a reader that mixes up the groups gives a wrong number.
      for (int g = 0; g < 3; ++g)
        for (int e = 0; e < 15; ++e)
          f.U8(e == 0 ? 10 + g : 0), f.U8(e == 0 ? 1 : 0), f.I16(e == 0 ? 2 : 0);
      if (o.version >= 8)
        f.F64(real ? 45000.0 : 0), f.Var(real ? "n" : ""), f.I32(9), f.I16(real ? 3 : -1),
            f.Var("");
    }
  f.Lista(3);
  for (int t = 0; t < 3; ++t) EquipoViejo(f, o, t == 0);
  if (o.version >= 8) {
    f.Lista(2);
    f.Txt(std::string(1, '\x05') + "Ram\xf3n Gil", 50), f.Txt("", 30), f.Txt("", 40), f.I16(0);
    // The closing blank entry, as long as the one before: 50 + 30 + 40 + 2 = 122 bytes.
    f.b.insert(f.b.end(), 122, 0);
  }
  return f.b;
}

}  // namespace tornelo::prueba
