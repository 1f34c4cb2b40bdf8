// The bulk tools of the "Cambios" menu on the model alone: random results for the round shown,
// locking and unlocking every match, copying or exchanging the round shown with another one,
// and contrasting or releasing every player. The main window asks the questions and redraws.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "competition/Clasificacion.h"
#include "league/Liga.h"

namespace tornelo {

// A uniform draw in [0, 1) for each call. The window passes a clock-seeded generator; tests
// pass the draws they want.
using SorteoUniforme = std::function<double()>;

// Chances of a home win, a draw and an away win, as whole-number weights.
struct PesosResultado {
  int local = 0;
  int empate = 0;
  int visitante = 0;
  bool operator==(const PesosResultado&) const = default;
};

// The weights of a match between the teams of rows `local` and `visitante`: each side's win,
// draw and loss rates over its matches, with a floor of 50, 25 and 25.
PesosResultado PesosDe(const FilaClasificacion& local, const FilaClasificacion& visitante);

// Total goals of a random match: 1 to 7, never 0. Takes one draw, or two for 5 and more.
int GolesAleatorios(const SorteoUniforme& sorteo);

// A random score (home, away) of `total` goals under `pesos`. A win splits the goals at a random
// point and the winner takes the larger part (one more when the parts are equal); a draw gives
// each side half of the total, rounded down.
std::array<uint8_t, 2> MarcadorAleatorio(const PesosResultado& pesos, int total,
                                         const SorteoUniforme& sorteo);

// "Aleatorio": every slot of the round shown gets a random result, whatever its state; line-ups,
// referee, lock and the other fields stay. The weights come from the standings of every team over
// every round, computed once before the first result is written, under the date filter of
// `clasificacion` (which is not changed).
void ResultadosAleatorios(EstadoLiga& estado, const EstadoClasificacion& clasificacion,
                          const SorteoUniforme& sorteo);

// "Bloquear Partidos": every played, unlocked match of the season gets locked.
void BloquearPartidos(EstadoLiga& estado);
// "Desbloquear Partidos": every played, locked match is unlocked with its referee; every unplayed
// match is left unlocked and without a referee.
void DesbloquearPartidos(EstadoLiga& estado);

// What the user typed as the target round of "Copiar Jornada" or "Cambiar Jornada".
struct DestinoJornada {
  enum class Tipo { Ninguno, Rechazado, Valido };
  Tipo tipo = Tipo::Ninguno;  // Ninguno: empty or blank input, nothing to do
  int jornada = 0;            // when Valido
};
// A valid target is a whole number of an existing round other than the one shown.
DestinoJornada LeerDestinoJornada(std::string_view texto, const EstadoLiga& estado);

// "Copiar Jornada": every match of the round shown (the whole record) over the same slot of
// round `destino`, which is shown afterwards. Contrasted players' totals follow the matches that
// were overwritten and those that were added.
void CopiarJornada(EstadoLiga& estado, int destino);

// "Regenerar Jornadas": every round after the first drawn again from round 1's pairings, every
// match's data wiped; the contrasted players' totals follow (to what is left of the season),
// hand-typed totals stay as they are.
void RegenerarTemporada(EstadoLiga& estado);

// "Cambiar Jornada": the matches of the round shown and of round `destino` change places, slot by
// slot; round `destino` is shown afterwards.
void CambiarJornada(EstadoLiga& estado, int destino);

// "DesContrastar Jugadores": no player is kept in step with the matches any more; no total
// changes.
void DesContrastarTodos(Liga& liga, int numEquipos);

}  // namespace tornelo
