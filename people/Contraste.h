// Players and their season totals: squad look-ups, the recount of a contrasted player from the
// played matches, goals conceded, goalkeeper conversions, and the updates that the match sheet
// and the round board make to contrasted players when line-ups or scores change.
//
// A contrasted player (`Contrastado` true) keeps matches, starts, substitute appearances, goals,
// own goals and cards equal to what his line-up entries in the played matches add up to; every
// writer of line-ups keeps it so by undoing an entry's contribution before changing it and adding
// the new one afterwards. A player typed in by hand is never touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Position in team `equipo`'s squad of the first player with shirt number `dorsal`, searching
// from the first; 0 when no player has it (what the grids show for an unknown number).
int BuscarJugador(const Liga& liga, int equipo, int dorsal);

// Same search, but -1 when no player has the number. Every update of totals uses this one, so
// that an entry whose player has left the squad never lands on somebody else.
int JugadorConDorsal(const Liga& liga, int equipo, int dorsal);

// True when a player of team `equipo` other than the one at `jugadorEnFicha` (-1: a new player)
// wears `dorsal`.
bool DorsalRepetido(const Liga& liga, int equipo, int jugadorEnFicha, int dorsal);

// Zeroes the player's totals and adds up every line-up entry of his in the played matches.
// It does not set `Contrastado`: the callers do.
void ContrastarJugador(Liga& liga, int numEquipos, int equipo, int jugador);

// "Contrastar Jugadores": every player of every team recounted and marked contrasted.
void ContrastarTodos(Liga& liga, int numEquipos);

// Goals conceded by a goalkeeper over the played matches: for each match the opponent's goals
// less those his entry records as not conceded.
int GolesEncajados(const Liga& liga, int numEquipos, int equipo, int jugador);

// A player becoming a goalkeeper: his goals move to `GolesPortero` and each of his entries in
// the grid is rewritten in the goalkeeper form, so the match sheets keep showing the same goals.
void ConvertirAPortero(Liga& liga, int numEquipos, int equipo, int jugador);
// The way back: goals return to `GolesJugador` and his entries to the outfield form.
void ConvertirDePortero(Liga& liga, int numEquipos, int equipo, int jugador);

// Adds (SumarEntrada) or takes back (DeshacerEntrada) what the entry at index `indice` of a
// line-up of team `equipo` contributes to its player's totals. Nothing happens for an empty
// entry, a number no player of the team wears, or a player who is not contrasted.
void SumarEntrada(Liga& liga, int equipo, const EntradaAlineacion& entrada, int indice);
void DeshacerEntrada(Liga& liga, int equipo, const EntradaAlineacion& entrada, int indice);

// Accepting a match sheet: for each entry index and side, the contribution of the match as it
// was when the sheet opened is taken back and that of the edited match added.
void ActualizarContrastados(Liga& liga, const Partido& inicial, const Partido& editado);

// Line-up entries (indices 0-13) of side `lado` whose player is a goalkeeper, in entry order.
std::vector<int> EntradasDePortero(const Liga& liga, const Partido& partido, int lado);

// The question asked on acceptance when side `lado` fielded two or more goalkeepers: how many
// goals the first of them conceded. `porDefecto` is what he was recorded as conceding before.
struct PreguntaEncajados {
  int entrada = 0;
  int porDefecto = 0;
  std::string texto;  // UTF-8, e.g. "Cuantos Goles encajó el Portero Nº 1 PACO del Equipo ..."
};
constexpr std::string_view kTituloPreguntaEncajados = "Asignación de Goles";
std::optional<PreguntaEncajados> PreguntaGolesEncajados(const Liga& liga, const Partido& partido,
                                                        int lado);

// Splits the opponent's goals between the goalkeepers of side `lado`. Every goalkeeper's "not
// conceded" part is cleared; with two or more, the first concedes the answer and the second the
// rest. No answer (empty or cancelled) means the question's default; an answer below 0 or above
// the opponent's goals means 0.
void RepartirGolesEncajados(const Liga& liga, Partido& partido, int lado,
                            std::optional<int> respuesta);

// The round board added a goal to side `lado` (its `Goles` already raised): when the other side
// fielded more than one goalkeeper, the goal does not count against the first of them.
void AnotarGolEnAlineacion(const Liga& liga, Partido& partido, int lado);

// The round board took a goal off side `lado` (its `Goles` already lowered): the first scorer
// found (entry by entry, side `lado` before the other side's own goals) loses it, with his total
// when contrasted, and the other side's first goalkeeper with a "not conceded" part loses one.
void QuitarGolDeAlineacion(Liga& liga, Partido& partido, int lado);

// Deleting a result: the match becomes unplayed, both scores 0, and every line-up entry is taken
// out of its player's totals and cleared. Referee, date, attendance and notes stay.
void EliminarResultado(Liga& liga, Partido& partido);

}  // namespace tornelo
