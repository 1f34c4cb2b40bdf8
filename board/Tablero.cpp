/*
 * Applies the board's edits straight to the league state and reports each result change as a
 * ClicEnGol or a change code, leaving drawing and questions to the caller. Typed scores run
 * through the same click rules as the mouse, so TeclearGoles repeats ClicGol until the score fits.
 * Matches are looked up through JornadaActual, which must hold a valid 1-based round before a slot
 * is used.
 */
#include "board/Tablero.h"

#include <utility>

#include "people/Contraste.h"

namespace tornelo {
namespace {

// The first click only turns an unplayed match into an empty 0-0; it scores nothing. Three clicks
// on a new match therefore give 2 goals.
ClicEnGol ClicIzquierdo(EstadoLiga& estado, Partido& p, int s) {
  if (!EsCierto(p.Jugado)) {
    p.Jugado = kVerdadero;
    p.Goles[0] = p.Goles[1] = 0;
    p.Arbitro = kSinArbitro;
    p.Asistencia = 0;
    p.Fecha = 0;
    p.Notas.clear();
    p.ComentarioArbitral.clear();
    return {true, false, s == 0 ? kJugadoDesdeLocal : kJugadoDesdeVisitante};
  }
  if (p.Goles[s] >= kMaxGolesTablero) return {};
  ++p.Goles[s];
  AnotarGolEnAlineacion(estado.liga, p, s);
  return {true, false, s == 0 ? kGolLocal : kGolVisitante};
}

ClicEnGol ClicDerecho(EstadoLiga& estado, Partido& p, int s) {
  if (!EsCierto(p.Jugado)) return {};
  if (p.Goles[s] == 0) return {false, true, -1};
  --p.Goles[s];
  QuitarGolDeAlineacion(estado.liga, p, s);
  return {true, false, s == 0 ? kGolQuitadoLocal : kGolQuitadoVisitante};
}

}  // namespace

Partido& PartidoEnJornada(EstadoLiga& estado, int slot) {
  return estado.liga.Partidos[estado.JornadaActual - 1][slot];
}

const Partido& PartidoEnJornada(const EstadoLiga& estado, int slot) {
  return estado.liga.Partidos[estado.JornadaActual - 1][slot];
}

ClicEnGol ClicGol(EstadoLiga& estado, int slot, int lado, BotonRaton boton) {
  Partido& p = PartidoEnJornada(estado, slot);
  if (p.Bloqueado()) return {};
  switch (boton) {
    case BotonRaton::Izquierdo:
      return ClicIzquierdo(estado, p, lado);
    case BotonRaton::Derecho:
      return ClicDerecho(estado, p, lado);
    case BotonRaton::Otro:
      return {};
  }
  return {};
}

ClicEnGol TeclearGoles(EstadoLiga& estado, int slot, int lado, int goles) {
  const Partido& p = PartidoEnJornada(estado, slot);
  if (goles < 0 || goles > kMaxGolesTablero) return {};
  ClicEnGol hecho;
  // `hecho` keeps the last click that changed the match, so a refused click does not wipe the code
  // to return.
  auto clic = [&](BotonRaton boton) {
    const ClicEnGol c = ClicGol(estado, slot, lado, boton);
    if (c.cambiado) hecho = c;
    return c.cambiado;
  };
  // `p` refers to the live match, so each test below sees what the previous click did. Typing 2 on
  // an unplayed match takes three clicks: 0-0, 1, 2.
  if (!EsCierto(p.Jugado) && !clic(BotonRaton::Izquierdo)) return hecho;
  while (p.Goles[lado] < goles && clic(BotonRaton::Izquierdo)) {
  }
  // `goles` is at least 0, so this stops before a right click at 0 goals could ask for a deletion.
  while (p.Goles[lado] > goles && clic(BotonRaton::Derecho)) {
  }
  return hecho;
}

int BorrarPartido(EstadoLiga& estado, int slot, int lado) {
  EliminarResultado(estado.liga, PartidoEnJornada(estado, slot));
  return lado == 0 ? kBorradoDesdeLocal : kBorradoDesdeVisitante;
}

bool AlternarBloqueo(EstadoLiga& estado, int slot) {
  Partido& p = PartidoEnJornada(estado, slot);
  // The lock lives inside the referee number as an offset of kBloqueo, so unlocking brings back
  // the same referee.
  p.Arbitro = static_cast<int16_t>(p.Bloqueado() ? p.Arbitro - kBloqueo : p.Arbitro + kBloqueo);
  return p.Bloqueado();
}

Posicion PosicionDeNombre(const EstadoLiga& estado, int indice) {
  const int h = estado.NumEquipos / 2;
  return indice < h ? Posicion{indice, 0} : Posicion{indice - h, 1};
}

bool PuedeArrastrar(const EstadoLiga& estado, int indice) {
  return !EsCierto(PartidoEnJornada(estado, PosicionDeNombre(estado, indice).slot).Jugado);
}

int JornadaReciproca(int jornada, int numEquipos) {
  // With 20 teams a half has 19 rounds: 3 gives 22, and 22 gives 3.
  return jornada <= numEquipos - 1 ? jornada + numEquipos - 1 : jornada - numEquipos + 1;
}

void IntercambiarEquipos(EstadoLiga& estado, int origen, int destino) {
  const Posicion a = PosicionDeNombre(estado, origen);
  const Posicion b = PosicionDeNombre(estado, destino);
  auto& jornada = estado.liga.Partidos[estado.JornadaActual - 1];
  std::swap(jornada[a.slot].Equipos[a.lado], jornada[b.slot].Equipos[b.lado]);
}

void IntercambiarEnReciproca(EstadoLiga& estado, int origen, int destino) {
  const Posicion a = PosicionDeNombre(estado, origen);
  const Posicion b = PosicionDeNombre(estado, destino);
  auto& reciproca =
      estado.liga.Partidos[JornadaReciproca(estado.JornadaActual, estado.NumEquipos) - 1];
  if (EsCierto(reciproca[a.slot].Jugado) || EsCierto(reciproca[b.slot].Jugado)) return;
  std::swap(reciproca[a.slot].Equipos[1 - a.lado], reciproca[b.slot].Equipos[1 - b.lado]);
}

int JornadaAnterior(const EstadoLiga& estado) {
  return estado.JornadaActual <= 1 ? estado.NumJornadas : estado.JornadaActual - 1;
}

int JornadaSiguiente(const EstadoLiga& estado) {
  return estado.JornadaActual >= estado.NumJornadas ? 1 : estado.JornadaActual + 1;
}

int JornadaDelBoton(const EstadoLiga& estado) {
  const int n = estado.NumEquipos;
  // Equals JornadaReciproca for the current round, done with a modulo: with 20 teams, round 22
  // gives 40 % 38 + 1 = 3.
  return (n + estado.JornadaActual - 2) % (2 * n - 2) + 1;
}

void IrAJornada(EstadoLiga& estado, int jornada) {
  estado.JornadaActual = static_cast<uint8_t>(jornada);
  estado.liga.JornadaGuardada = static_cast<uint8_t>(jornada);
}

}  // namespace tornelo
