/*
 * Counts what happened in one round and writes the counts as coloured, positioned label texts.
 * CalculaEstadisticasJornada gets the counts from FigurasDeJornada, which passes both line-ups of
 * every played match to SumarAlineacion for the cards and nationality classes. Cuenta,
 * MediaPorEquipo and MediaDeGoles then turn those counts into text, each handling its own singular
 * or zero case. TarjetasDe also serves the team statistics, so both read card codes alike.
 */
#include "board/EstadisticasJornada.h"

#include <numeric>
#include <string>

#include "league/FormatoNumeros.h"

namespace tornelo {
namespace {

// Nationality class of the player an entry names: the first squad player with that shirt
// number, or the squad's first record when none has it. A class outside 0-4 (a damaged file)
// counts as unknown rather than outside the figures.
int ClaseDe(const Liga& liga, int equipo, uint8_t dorsal) {
  // A team without a squad record counts its players in class 0.
  if (equipo >= static_cast<int>(liga.Equipos.elementos.size())) return 0;
  const Lista<Jugador>& plantilla = liga.Equipos[equipo].Plantilla;
  // The fallback below takes the address of the first record, so an empty squad has to leave here.
  if (plantilla.elementos.empty()) return 0;
  const Jugador* elegido = &plantilla[0];
  for (int j = 0; j < plantilla.Entradas(); ++j)
    if (plantilla[j].Dorsal == dorsal) {
      elegido = &plantilla[j];
      break;
    }
  return ClaseNacionalidad(elegido->Nacionalidad);
}

// Adds to the running figures of the round, so it is called once for each side of a match.
void SumarAlineacion(const Liga& liga, int equipo, const LineaAlineacion& linea,
                     FigurasJornada& f) {
  for (int i = 0; i < kEntradasConJugador; ++i) {
    const EntradaAlineacion& e = linea[i];
    // An empty place in the line-up must not count as a player, nor its card code as a card.
    if (e.Dorsal == 0) continue;
    const Tarjetas t = TarjetasDe(e.Tarjeta);
    f.amarillas += t.amarillas;
    f.rojas += t.rojas;
    // Each fielded player raises exactly one class, which is what lets TotalJugadores be a plain
    // sum.
    ++f.porClase[ClaseDe(liga, equipo, e.Dorsal)];
  }
}

// "n" followed by the singular ending when n is exactly 1, else the plural one.
std::string Cuenta(int n, std::string_view singular, std::string_view plural) {
  return std::to_string(n).append(n == 1 ? singular : plural);
}

// Players of a class per team: over 2 × P teams, or the fixed zero text without matches.
std::string MediaPorEquipo(int jugadores, int partidos, std::string_view final,
                           std::string_view separador) {
  // Leaves before the division, whose divisor would be 0.
  if (partidos == 0) return std::string("0").append(final);
  // Each match fields two teams: 110 players in 5 matches are shared among 10 teams, a mean of 11.
  return FormatoDecimal(jugadores, 2 * partidos, 1, 2, separador).append(final);
}

// Goals per match; a round without goals or without matches has the mean 0, written "0.0".
std::string MediaDeGoles(int goles, int partidos, std::string_view separador) {
  // Zero is formatted as 0 over 1, so a round without matches does not divide by 0.
  if (goles == 0 || partidos == 0)
    return FormatoDecimal(0, 1, 1, 2, separador) + " Goles por Partido";
  // Equal counts mean exactly one goal per match, the only case with singular wording: 10 goals in
  // 10 matches. With 11 goals the mean is 1.1 and the general text applies.
  if (goles == partidos) return "1 Gol por Partido";
  return FormatoDecimal(goles, partidos, 1, 2, separador) + " Goles por Partido";
}

// Left edges of the two label columns; the rows below them are 200 apart.
constexpr int kIzquierda = 25;
constexpr int kDerecha = 2100;
constexpr uint32_t kVerdeClaro = ColorRgb(0x80, 0xFF, 0x80);
constexpr uint32_t kRosa = ColorRgb(0xFF, 0xC0, 0xFF);

}  // namespace

// Includes class 0, which has no label of its own, so the total can exceed the sum of the four
// classes shown.
int FigurasJornada::TotalJugadores() const {
  return std::accumulate(porClase.begin(), porClase.end(), 0);
}

Tarjetas TarjetasDe(uint8_t codigo) {
  switch (codigo) {
    case 1:
      return {1, 0};
    case 2:
      return {2, 1};
    case 3:
      return {0, 1};
    case 4:
      return {1, 1};
    // An unlisted code adds no cards to either colour.
    default:
      return {};
  }
}

// Goes through the numEquipos / 2 matches of the round and starts from zero on each call.
FigurasJornada FigurasDeJornada(const Liga& liga, int numEquipos, int jornada) {
  FigurasJornada f;
  for (int s = 0; s < numEquipos / 2; ++s) {
    // The grid counts rounds from 0, so jornada must be at least 1.
    const Partido& p = liga.Partidos[jornada - 1][s];
    if (!EsCierto(p.Jugado)) continue;
    ++f.jugados;
    f.goles += p.Goles[0] + p.Goles[1];
    // A draw raises neither counter; Empates() finds draws by subtraction. With 10 played, 5 home
    // wins and 2 away wins, 3 are draws.
    if (p.Goles[0] > p.Goles[1]) ++f.victoriasLocales;
    if (p.Goles[1] > p.Goles[0]) ++f.victoriasVisitantes;
    for (int lado = 0; lado < 2; ++lado)
      SumarAlineacion(liga, p.Equipos[lado], p.Alineacion[lado], f);
  }
  return f;
}

EstadisticasJornada CalculaEstadisticasJornada(const Liga& liga, int numEquipos, int jornada,
                                               std::string_view separador) {
  EstadisticasJornada e;
  // One statement stores the figures in the result and names them f, so the texts below are built
  // from the very figures returned.
  const FigurasJornada& f = e.figuras = FigurasDeJornada(liga, numEquipos, jornada);
  const int p = f.jugados;
  const auto& c = f.porClase;
  const int total = f.TotalJugadores();
  // The order carries meaning: EtiquetasVisibles counts 8 labels for the low box, and these must
  // be the four rows from 0 to 600, which hold no nationality figures.
  e.etiquetas = {{
      {"PartidosDisputados", Cuenta(p, " Partido Jugado", " Partidos Jugados"),
       ColorRgb(0x80, 0x80, 0xFF), kIzquierda, 0},
      {"Victorias", Cuenta(f.victoriasLocales, " Victoria Local", " Victorias Locales"),
       ColorRgb(0x80, 0xFF, 0xFF), kDerecha, 0},
      {"GolesEnJornada", Cuenta(f.goles, " Gol Marcado", " Goles Marcados"),
       ColorRgb(0xFF, 0xFF, 0xFF), kIzquierda, 200},
      {"Empates", Cuenta(f.Empates(), " Empate", " Empates"), ColorRgb(0xC0, 0xC0, 0xC0), kDerecha,
       200},
      {"MediaDeGoles", MediaDeGoles(f.goles, p, separador), ColorRgb(0xFF, 0x80, 0x00), kIzquierda,
       400},
      {"VictoriasFuera",
       Cuenta(f.victoriasVisitantes, " Victoria Visitante", " Victorias Visitantes"),
       ColorRgb(0xFF, 0x00, 0xFF), kDerecha, 400},
      {"TarjetasAmarillas", Cuenta(f.amarillas, " Tarjeta Amarilla", " Tarjetas Amarillas"),
       ColorRgb(0xFF, 0xFF, 0x00), kIzquierda, 600},
      {"TarjetasRojas", Cuenta(f.rojas, " Tarjeta Roja", " Tarjetas Rojas"),
       ColorRgb(0xFF, 0x00, 0x00), kDerecha, 600},
      {"Nacionales", Cuenta(c[1], " Nacional", " Nacionales"), kVerdeClaro, kIzquierda, 800},
      {"MediaNacionales", MediaPorEquipo(c[1], p, " Nales. por Equipo", separador), kRosa, kDerecha,
       800},
      {"Nacionalizados", Cuenta(c[2], " Nacionalizado", " Nacionalizados"), kVerdeClaro, kIzquierda,
       1000},
      {"MediaNacionalizados", MediaPorEquipo(c[2], p, " Nzdos. por Equipo", separador), kRosa,
       kDerecha, 1000},
      {"Comunitarios", Cuenta(c[3], " Comunitario", " Comunitarios"), kVerdeClaro, kIzquierda,
       1200},
      {"MediaComunitarios", MediaPorEquipo(c[3], p, " Cmtrs. por Equipo", separador), kRosa,
       kDerecha, 1200},
      {"ExtraComunitarios", Cuenta(c[4], " ExtraComunitario", " ExtraComunitarios"), kVerdeClaro,
       kIzquierda, 1400},
      {"MediaExtraComunitarios", MediaPorEquipo(c[4], p, " ExCts. por Equipo", separador), kRosa,
       kDerecha, 1400},
      {"TotalJugadores", Cuenta(total, " Jugador", " Jugadores"), kVerdeClaro, kIzquierda, 1600},
      {"MediaTotalJugadores", MediaPorEquipo(total, p, " Jugs. por Equipo", separador), kRosa,
       kDerecha, 1600},
  }};
  // The height depends on whether the league has players, not on this round. All eighteen texts
  // are filled either way, and EtiquetasVisibles derives the number to show from this height.
  e.alto = HayJugadores(liga, numEquipos) ? kAltoConJugadores : kAltoSinJugadores;
  return e;
}

}  // namespace tornelo
