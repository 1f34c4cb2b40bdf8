/*
 * Carries out the bulk changes of a season directly on the league's state, with no questions and
 * no redrawing. Random results go from a standings table to three weights, then to a goal total,
 * then to a score, and all chance comes through the draw function passed in, so the same draws
 * give the same results. Locking works on the referee field, which also holds the lock. Copying
 * and redrawing rounds must keep contrasted players' totals in step with the matches. Target
 * rounds count from 1 and should have passed LeerDestinoJornada first.
 */
#include "board/HerramientasJornada.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "board/Tablero.h"
#include "league/Calendario.h"
#include "people/Contraste.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

// Added to the matches played, so a team with none gets a rate of 0 instead of 0/0; after real
// matches the shift is far below a percentage point.
constexpr double kSinDivisionPorCero = 0.0000001;

double Tasa(Contador veces, Contador jugados) {
  return veces / (jugados + kSinDivisionPorCero);
}

// Nearest whole number, halves to the even one (the default rounding mode).
int Redondear(double x) {
  return static_cast<int>(std::nearbyint(x));
}

// Int(n * u) + 1 for one draw u: a whole number from 1 to n.
int Entre1Y(const SorteoUniforme& sorteo, int n) {
  return static_cast<int>(n * sorteo()) + 1;
}

// The winner's and the loser's goals of a win with `total` goals.
std::pair<uint8_t, uint8_t> Victoria(int total, const SorteoUniforme& sorteo) {
  // The split point k runs from 0 to total. With 3 goals and a draw of 0.3, k is 1 and the score
  // 2-1; with 4 goals and 0.5, k is 2 and the equal parts become 3-2, one goal above the total.
  const int k = static_cast<int>(sorteo() * (total + 1));
  int mayor = std::max(k, total - k);
  const int menor = std::min(k, total - k);
  if (mayor == menor) ++mayor;  // a win, not a draw
  return {static_cast<uint8_t>(mayor), static_cast<uint8_t>(menor)};
}

const FilaClasificacion& FilaDe(const TablaClasificacion& tabla, int equipo) {
  // Static because a reference to it is returned; it stands in for teams whose number lies past
  // the end of the table.
  static const FilaClasificacion vacia;
  return equipo < kFilasClasificacion ? tabla[equipo] : vacia;
}

std::vector<Partido>& Jornada(EstadoLiga& estado, int jornada) {
  // Rounds are numbered from 1, the vector from 0.
  return estado.liga.Partidos[jornada - 1];
}

template <typename F>
void CadaPartido(EstadoLiga& estado, F&& f) {
  for (int r = 0; r < estado.NumJornadas; ++r)
    for (int s = 0; s < estado.NumEquipos / 2; ++s) f(estado.liga.Partidos[r][s]);
}

// What the played match `p` adds to contrasted players' totals, added (signo 1) or taken back.
void AportarPartido(Liga& liga, const Partido& p, int signo) {
  // An unplayed match adds nothing, so there is nothing to take back either.
  if (!EsCierto(p.Jugado)) return;
  for (int lado = 0; lado < 2; ++lado)
    for (int k = 0; k < kEntradasUsadas; ++k) {
      if (signo > 0)
        SumarEntrada(liga, p.Equipos[lado], p.Alineacion[lado][k], k);
      else
        DeshacerEntrada(liga, p.Equipos[lado], p.Alineacion[lado][k], k);
    }
}

}  // namespace

PesosResultado PesosDe(const FilaClasificacion& h, const FilaClasificacion& a) {
  // A side's win rate is averaged with the other side's loss rate. With 6 wins in 10 at home
  // against 4 losses in 10 away, the mean is 0.5 and the weight 50 + 50 = 100. Two teams without
  // matches keep the bare 50, 25 and 25.
  const double local = (Tasa(h.Ganados, h.Jugados) + Tasa(a.Perdidos, a.Jugados)) / 2;
  const double empate = (Tasa(h.Empatados, h.Jugados) + Tasa(a.Empatados, a.Jugados)) / 2;
  const double visitante = (Tasa(h.Perdidos, h.Jugados) + Tasa(a.Ganados, a.Jugados)) / 2;
  return {Redondear(100 * local) + 50, Redondear(100 * empate) + 25,
          Redondear(100 * visitante) + 25};
}

int GolesAleatorios(const SorteoUniforme& sorteo) {
  // r runs from 1 to 100: 35 values give 3 goals, 32 give 2, 8 give 1, 22 give 4 and the last 3
  // give more.
  const int r = static_cast<int>(100 * sorteo() + 1);
  if (r < 36) return 3;
  if (r < 68) return 2;
  if (r < 76) return 1;
  if (r < 98) return 4;
  // The second draw gives 5 below 0.25, 6 from there up to 0.75, and 7 above.
  return 5 + static_cast<int>(2 * sorteo() + 0.5);
}

std::array<uint8_t, 2> MarcadorAleatorio(const PesosResultado& pesos, int total,
                                         const SorteoUniforme& sorteo) {
  // With weights 100, 50 and 50, r from 1 to 100 is a home win, 101 to 150 a draw and 151 to 200
  // an away win.
  const int r = Entre1Y(sorteo, pesos.local + pesos.empate + pesos.visitante);
  if (r <= pesos.local) {
    const auto [ganador, perdedor] = Victoria(total, sorteo);
    return {ganador, perdedor};
  }
  if (r <= pesos.local + pesos.empate) {
    const auto mitad = static_cast<uint8_t>(total / 2);
    return {mitad, mitad};
  }
  const auto [ganador, perdedor] = Victoria(total, sorteo);
  return {perdedor, ganador};
}

void ResultadosAleatorios(EstadoLiga& estado, const EstadoClasificacion& clasificacion,
                          const SorteoUniforme& sorteo) {
  // Works on a copy, so the rounds included and the table on show stay untouched while the date
  // filter is carried over.
  EstadoClasificacion todas = clasificacion;
  todas.JornadaIncluida.fill(true);
  LimpiarTabla(todas.ClasificacionActual, estado.NumEquipos);
  AcumularClasificacion(estado, TodosLosEquipos(), todas.ClasificacionActual, todas);
  const TablaClasificacion& tabla = todas.ClasificacionActual;
  for (int s = 0; s < estado.NumEquipos / 2; ++s) {
    Partido& p = PartidoEnJornada(estado, s);
    const PesosResultado pesos = PesosDe(FilaDe(tabla, p.Equipos[0]), FilaDe(tabla, p.Equipos[1]));
    const int total = GolesAleatorios(sorteo);
    const std::array<uint8_t, 2> goles = MarcadorAleatorio(pesos, total, sorteo);
    p.Jugado = kVerdadero;
    p.Goles[0] = goles[0];
    p.Goles[1] = goles[1];
  }
}

void BloquearPartidos(EstadoLiga& estado) {
  CadaPartido(estado, [](Partido& p) {
    // Locking adds kBloqueo to the referee number; adding it twice would leave the match locked
    // after one unlocking, hence the test.
    if (EsCierto(p.Jugado) && !p.Bloqueado())
      p.Arbitro = static_cast<int16_t>(p.Arbitro + kBloqueo);
  });
}

void DesbloquearPartidos(EstadoLiga& estado) {
  CadaPartido(estado, [](Partido& p) {
    if (!EsCierto(p.Jugado))
      p.Arbitro = kSinArbitro;
    else if (p.Bloqueado())
      p.Arbitro = static_cast<int16_t>(p.Arbitro - kBloqueo);
  });
}

DestinoJornada LeerDestinoJornada(std::string_view texto, const EstadoLiga& estado) {
  // The cast matters because isspace is undefined for negative char values, which UTF-8 bytes can
  // be.
  auto espacio = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!texto.empty() && espacio(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && espacio(texto.back())) texto.remove_suffix(1);
  if (texto.empty()) return {};
  const DestinoJornada rechazo{DestinoJornada::Tipo::Rechazado, 0};
  // One plus sign is accepted, so "+7" and "007" both mean round 7, while "-7" and "+ 7" are
  // rejected.
  if (texto.front() == '+') texto.remove_prefix(1);
  if (texto.empty() || texto.size() > 3) return rechazo;  // no round has more than 2 digits
  int jornada = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return rechazo;
    jornada = 10 * jornada + (c - '0');
  }
  if (jornada < 1 || jornada > JornadasDe(estado.NumEquipos) || jornada == estado.JornadaActual)
    return rechazo;
  return {DestinoJornada::Tipo::Valido, jornada};
}

void CopiarJornada(EstadoLiga& estado, int destino) {
  const std::vector<Partido>& origen = Jornada(estado, estado.JornadaActual);
  std::vector<Partido>& copia = Jornada(estado, destino);
  for (int s = 0; s < estado.NumEquipos / 2; ++s) {
    // The old match must be taken back before it is overwritten, as its line-ups say whose totals
    // to reduce.
    AportarPartido(estado.liga, copia[s], -1);
    copia[s] = origen[s];
    AportarPartido(estado.liga, copia[s], 1);
  }
  IrAJornada(estado, destino);
}

void RegenerarTemporada(EstadoLiga& estado) {
  RegenerarJornadas(estado.liga, estado.NumEquipos);
  for (int t = 0; t < estado.NumEquipos; ++t) {
    const Lista<Jugador>& plantilla = estado.liga.Equipos[t].Plantilla;
    // Runs after the redraw, so the totals are worked out against the new matches.
    for (int i = 0; i < plantilla.Entradas(); ++i)
      if (EsCierto(plantilla[i].Contrastado))
        ContrastarJugador(estado.liga, estado.NumEquipos, t, i);
  }
}

void CambiarJornada(EstadoLiga& estado, int destino) {
  std::vector<Partido>& actual = Jornada(estado, estado.JornadaActual);
  std::vector<Partido>& otra = Jornada(estado, destino);
  // No totals need adjusting: the season holds the same matches as before, only in other rounds.
  for (int s = 0; s < estado.NumEquipos / 2; ++s) std::swap(actual[s], otra[s]);
  IrAJornada(estado, destino);
}

void DesContrastarTodos(Liga& liga, int numEquipos) {
  for (int t = 0; t < numEquipos; ++t) {
    Lista<Jugador>& plantilla = liga.Equipos[t].Plantilla;
    for (int i = 0; i < plantilla.Entradas(); ++i) plantilla[i].Contrastado = kFalso;
  }
}

}  // namespace tornelo
