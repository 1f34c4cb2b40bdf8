// The version-less league file: one fixed block of team names, results and club texts, with
// the league settings hidden in the last positions of club text 25.
#include <cstring>

#include "formats/FicheroLiga.h"

namespace tornelo {
namespace {

// Zero-based offsets into the file; byte 0 holds the number of teams. The names area has room for
// 27 names of 50 bytes (1 + 27 * 50 = 1351), and the cells for 51 rounds of 14 matches at 6 bytes
// each (1351 + 4284 = 5635).
constexpr std::size_t kNombres = 1;
constexpr std::size_t kCeldas = 1351;
constexpr std::size_t kTextos = 5635;
constexpr int kRondas3x = 51;
constexpr std::size_t kTamTexto = 1000;
constexpr int kTextoAjustes = 25;

// Offset of 1-based position `p` of club text `t`.
std::size_t Pos(int t, int p) {
  // Pos(25, 1000), the last settings position, is 5635 + 25000 + 999 = 31634.
  return kTextos + t * kTamTexto + (p - 1);
}
// The round varies fastest: all 51 rounds of match slot 0 come first, then those of slot 1.
// Celda(2, 1) is 1351 + 6 * (2 + 51) = 1669.
std::size_t Celda(int r, int s) {
  return kCeldas + 6 * static_cast<std::size_t>(r + kRondas3x * s);
}

// Gives a digit only for 0 to 9, so a larger value must be reduced before the call.
char Digito(int v) {
  return static_cast<char>('0' + v);
}

}  // namespace

// With no version mark to test, the layout is recognised by its exact size. A wrong size, an
// invalid team count or a match with invalid teams gives an empty result.
std::optional<LigaLeida> LeerVersion3x(std::span<const uint8_t> entrada) {
  if (entrada.size() != kTamanoVersion3x && entrada.size() != kTamanoVersion3xCorto)
    return std::nullopt;
  std::vector<uint8_t> b(kTamanoVersion3x, 0);  // a short file reads its club texts as zeros
  std::memcpy(b.data(), entrada.data(), entrada.size());
  const int n = b[0];
  if (!NumEquiposValido(n)) return std::nullopt;

  LigaLeida r;
  r.NumEquipos = static_cast<uint8_t>(n);
  r.VersionFichero = kVersionActual;
  Liga& l = r.liga;
  l = ReservarLiga(n);
  const int jornadas = JornadasDe(n);

  auto en = [&](int p) { return b[Pos(kTextoAjustes, p)]; };
  int jornada = 0;
  // Characters that are not digits are skipped, so " 7" reads as 7. A round outside the calendar
  // leaves JornadaGuardada as ReservarLiga set it.
  for (int p : {999, 1000})
    if (en(p) >= '0' && en(p) <= '9') jornada = jornada * 10 + (en(p) - '0');
  if (jornada >= 1 && jornada <= jornadas) l.JornadaGuardada = static_cast<uint8_t>(jornada);
  l.PuntosVictoria = en(997) == '2' ? 2 : 3;
  if (en(998) != '0') l.Particulares = l.ParticularesCompletos = kVerdadero;
  // The four zones share one byte as a product of primes plus 32. Byte 62 gives 30 = 2 * 3 * 5,
  // which turns on the first three and leaves ZonaDescenso off. A byte of 32 or less gives 1,
  // which no prime divides, so all four are off.
  const int zonas = en(995) > 32 ? en(995) - 32 : 1;
  l.ZonaCopaEuropa = zonas % 2 == 0 ? kVerdadero : kFalso;
  l.ZonaUEFA = zonas % 3 == 0 ? kVerdadero : kFalso;
  l.ZonaPromocion = zonas % 5 == 0 ? kVerdadero : kFalso;
  l.ZonaDescenso = zonas % 7 == 0 ? kVerdadero : kFalso;
  l.ZonaAscenso = en(986) == '1' ? kVerdadero : kFalso;
  const std::pair<int, uint8_t*> cotas[] = {{984, &l.AscensoDesde},    {985, &l.AscensoHasta},
                                            {987, &l.DescensoDesde},   {988, &l.DescensoHasta},
                                            {989, &l.PromocionDesde},  {990, &l.PromocionHasta},
                                            {991, &l.UEFADesde},       {992, &l.UEFAHasta},
                                            {993, &l.CopaEuropaDesde}, {994, &l.CopaEuropaHasta}};
  // Places are stored plus 31, so place 1 is a blank and byte 48 is place 17. Lower bytes, such as
  // the zeros of a short file, read as place 1.
  for (auto [p, cota] : cotas) *cota = en(p) >= 32 ? static_cast<uint8_t>(en(p) - 31) : 1;

  for (int t = 0; t < n; ++t) {
    std::string nombre(reinterpret_cast<const char*>(&b[kNombres + 50 * t]), 50);
    l.Nombres[t].Asignar(Recortar(nombre));
    l.NombresCortos[t].Asignar(NombreCorto(nombre));
  }

  for (int rr = 0; rr < jornadas; ++rr)
    for (int s = 0; s < n / 2; ++s) {
      const uint8_t* c = &b[Celda(rr, s)];
      Partido& p = l.Partidos[rr][s] = PartidoVacio(c[0], c[1]);
      p.Goles = {c[2], c[3], 0};
      // The flag takes two bytes, low byte first.
      p.Jugado = static_cast<Flag>(c[4] | (c[5] << 8));
    }
  if (!EquiposDePartidosValidos(l, n)) return std::nullopt;

  for (int t = 0; t < n; ++t) {
    Equipo& e = l.Equipos[t];
    std::string texto(reinterpret_cast<const char*>(&b[Pos(t, 1)]), kTamTexto);
    // Indexes here are zero-based, so these are positions 996 and 983 of the text. A sanction byte
    // of 35 means 3 points; anything outside 0 to 50 points reads as none.
    const uint8_t sancion = texto[995];
    const uint8_t clasificado = texto[982];
    e.PuntosSancion = sancion >= 32 && sancion <= 82 ? sancion - 32 : 0;
    e.Clasificado = clasificado >= '0' && clasificado <= '4' ? clasificado - '0' : 0;
    // The positions that carry the qualification, the sanction and (in text 25) the league
    // settings are not part of what the user wrote.
    texto[982] = texto[995] = ' ';
    // Reached only when the league has a team with index 25, whose text shares its tail with the
    // settings.
    if (t == kTextoAjustes) std::fill(texto.begin() + 983, texto.end(), ' ');
    e.Memo.Asignar(Recortar(texto));
    for (auto* campo : {&e.Presidente, &e.Entrenador, &e.Estadio, &e.Ciudad}) campo->Asignar("");
    for (auto* campo : {&e.FotoPresidente, &e.FotoEntrenador, &e.FotoEstadio, &e.Escudo})
      campo->Asignar("");
    e.NumTacticas = 0;
    e.Tacticas.Crear(1);
  }
  return r;
}

// Writes the full-size layout that LeerVersion3x reads, with the round and the points per win
// taken from estado rather than from the saved league.
std::vector<uint8_t> EscribirVersion3x(const EstadoLiga& estado) {
  std::vector<uint8_t> b(kTamanoVersion3x, 0);
  const Liga& l = estado.liga;
  const int n = estado.NumEquipos;
  b[0] = static_cast<uint8_t>(n);

  for (int t = 0; t < n; ++t) {
    // Names are cut to 25 bytes but padded with blanks to fill their 50-byte slot.
    std::string nombre = Recortar(l.Nombres[t].Texto()).substr(0, 25);
    nombre.resize(50, ' ');
    std::memcpy(&b[kNombres + 50 * t], nombre.data(), 50);
    const Equipo& e = l.Equipos[t];
    // Copies a fixed 1000 bytes, so the memo buffer must hold at least that many. The two marks
    // below must follow the copy, or the memo would overwrite them.
    std::memcpy(&b[Pos(t, 1)], e.Memo.bytes.data(), kTamTexto);
    b[Pos(t, 983)] = Digito(e.Clasificado);
    b[Pos(t, 996)] = static_cast<uint8_t>(e.PuntosSancion + 32);
  }

  for (int r = 0; r < JornadasDe(n); ++r)
    for (int s = 0; s < n / 2; ++s) {
      const Partido& p = l.Partidos[r][s];
      uint8_t* c = &b[Celda(r, s)];
      c[0] = p.Equipos[0];
      c[1] = p.Equipos[1];
      c[2] = p.Goles[0];
      c[3] = p.Goles[1];
      c[4] = static_cast<uint8_t>(p.Jugado & 0xFF);
      c[5] = static_cast<uint8_t>((p.Jugado >> 8) & 0xFF);
    }

  // Has to come after the team loop: with 26 teams, the memo of team 25 is copied over these same
  // positions.
  auto pon = [&](int p, int valor) { b[Pos(kTextoAjustes, p)] = static_cast<uint8_t>(valor); };
  pon(984, l.AscensoDesde + 31);
  pon(985, l.AscensoHasta + 31);
  pon(986, EsCierto(l.ZonaAscenso) ? '1' : '0');
  pon(987, l.DescensoDesde + 31);
  pon(988, l.DescensoHasta + 31);
  pon(989, l.PromocionDesde + 31);
  pon(990, l.PromocionHasta + 31);
  pon(991, l.UEFADesde + 31);
  pon(992, l.UEFAHasta + 31);
  pon(993, l.CopaEuropaDesde + 31);
  pon(994, l.CopaEuropaHasta + 31);
  int producto = 1;
  if (EsCierto(l.ZonaCopaEuropa)) producto *= 2;
  if (EsCierto(l.ZonaUEFA)) producto *= 3;
  if (EsCierto(l.ZonaPromocion)) producto *= 5;
  if (EsCierto(l.ZonaDescenso)) producto *= 7;
  // With all four zones on, the product is 210 and the byte 242, so it still fits.
  pon(995, 32 + producto);
  pon(997, Digito(estado.PuntosVictoriaActual % 10));
  pon(998, EsCierto(l.Particulares) ? '1' : '0');
  // Always two digits: round 7 is written as "07" and round 38 as "38".
  pon(999, Digito(estado.JornadaActual / 10 % 10));
  pon(1000, Digito(estado.JornadaActual % 10));
  return b;
}

}  // namespace tornelo
