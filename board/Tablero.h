// The round board's rules on the model alone: result clicks, deleting a match, the lock, swapping
// teams and moving between rounds. The window forwards clicks here and shows what comes back.
//
// Slots count from 0 within the round shown (`JornadaActual`, 1-based). A name index k below
// NumEquipos / 2 is the home side of slot k; otherwise the away side of slot k - NumEquipos / 2.
#pragma once

#include "league/BotonRaton.h"
#include "league/Liga.h"

namespace tornelo {

// What a result change was, as handed to the standings when the countdown runs out.
enum CodigoCambio : int {
  kGolLocal = 0,
  kJugadoDesdeLocal = 1,
  kBorradoDesdeLocal = 2,
  kGolQuitadoLocal = 3,
  kGolVisitante = 4,
  kJugadoDesdeVisitante = 5,
  kBorradoDesdeVisitante = 6,
  kGolQuitadoVisitante = 7,
};

constexpr int kMaxGolesTablero = 19;

struct ClicEnGol {
  bool cambiado = false;          // the match changed: redraw, mark, start the countdown
  bool preguntarBorrado = false;  // right click at 0 goals: ask before deleting the match
  int codigo = -1;                // CodigoCambio when cambiado
};

// The match of `slot` in the round shown.
Partido& PartidoEnJornada(EstadoLiga& estado, int slot);
const Partido& PartidoEnJornada(const EstadoLiga& estado, int slot);

// A click on the goal label of side `lado` (0 home, 1 away) of `slot`.
ClicEnGol ClicGol(EstadoLiga& estado, int slot, int lado, BotonRaton boton);

// A score typed on the keyboard: the clicks that take side `lado` of `slot` to `goles`, through the
// same rules as the mouse (an unplayed match is first played 0-0; goals come off as a right click
// takes them). Never deletes the match; nothing changes on a locked match or past
// kMaxGolesTablero. `codigo` is the last click's change code.
ClicEnGol TeclearGoles(EstadoLiga& estado, int slot, int lado, int goles);

// Deletes the result of `slot` after the user confirmed it from side `lado`: the match becomes
// unplayed, its line-ups are taken out of contrasted players' totals and emptied. Returns the
// change code.
int BorrarPartido(EstadoLiga& estado, int slot, int lado);

// Ctrl + click on the dash: toggles the lock of `slot`. Returns whether it is locked now.
bool AlternarBloqueo(EstadoLiga& estado, int slot);

// Slot and side of a team-name index.
struct Posicion {
  int slot;
  int lado;
};
Posicion PosicionDeNombre(const EstadoLiga& estado, int indice);

// A drag may start from a team name whose match is unplayed.
bool PuedeArrastrar(const EstadoLiga& estado, int indice);

// The reciprocal of round `jornada` (both 1-based) in a league of `numEquipos` teams.
int JornadaReciproca(int jornada, int numEquipos);

// Exchanges the teams at name indices `origen` and `destino` in the round shown. The caller has
// refused a drop on a played match.
void IntercambiarEquipos(EstadoLiga& estado, int origen, int destino);

// The same exchange in the reciprocal round, where each slot holds the same pairing with the
// sides exchanged; skipped when either of its two matches involved is played.
void IntercambiarEnReciproca(EstadoLiga& estado, int origen, int destino);

// Round navigation, with wrap-around at both ends.
int JornadaAnterior(const EstadoLiga& estado);
int JornadaSiguiente(const EstadoLiga& estado);
int JornadaDelBoton(const EstadoLiga& estado);

// Shows round `jornada`, remembered in the league for the next opening.
void IrAJornada(EstadoLiga& estado, int jornada);

}  // namespace tornelo
