// The standings: one row per team accumulated from the fixture grid, the ranking with its
// tie-breaks and head-to-head step, and the previous ranking behind the arrows.
//
// Everything here is computation over the open league; the window shows the result. The state
// that outlives one computation (tables, rankings, round interval, date filter, sort criterion,
// sanction points) lives in `EstadoClasificacion`, owned by whoever owns the league.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "league/Liga.h"

namespace tornelo {

// Rows of a table and entries of a ranking: one per possible team and a spare.
constexpr int kFilasClasificacion = 27;
// Rounds of the largest league.
constexpr int kMaxJornadas = 50;
// `UltimoPartido` of a team that had no counted match.
constexpr uint8_t kSinPartido = 100;

// The counts are wider than the 8 bits of the league file's era so that a team with more than
// 255 goals over a season is still counted exactly.
using Contador = int32_t;

// One team's standings row. The `Racha` fields are signed runs: +n for the last n matches with
// the thing (scored / kept a clean sheet), -n for the last n without it, 0 before any match.
struct FilaClasificacion {
  Contador Jugados = 0;
  Contador Ganados = 0;
  Contador Empatados = 0;
  Contador Perdidos = 0;
  Contador GolesFavor = 0;
  Contador GolesContra = 0;
  Contador JugadosCasa = 0;
  Contador GanadosCasa = 0;
  Contador EmpatadosCasa = 0;
  Contador PerdidosCasa = 0;
  Contador GolesFavorCasa = 0;
  Contador GolesContraCasa = 0;
  Contador JugadosFuera = 0;
  Contador GanadosFuera = 0;
  Contador EmpatadosFuera = 0;
  Contador PerdidosFuera = 0;
  Contador GolesFavorFuera = 0;
  Contador GolesContraFuera = 0;
  Contador SinGanar = 0;
  Contador SinEmpatar = 0;
  Contador SinPerder = 0;
  int32_t RachaMarca = 0;
  int32_t RachaEncaja = 0;
  Contador SinGanarCasa = 0;
  Contador SinEmpatarCasa = 0;
  Contador SinPerderCasa = 0;
  int32_t RachaMarcaCasa = 0;
  int32_t RachaEncajaCasa = 0;
  Contador SinGanarFuera = 0;
  Contador SinEmpatarFuera = 0;
  Contador SinPerderFuera = 0;
  int32_t RachaMarcaFuera = 0;
  int32_t RachaEncajaFuera = 0;

  bool operator==(const FilaClasificacion&) const = default;
};

// Rows indexed by team number. A table is a value: the head-to-head step builds its own.
using TablaClasificacion = std::array<FilaClasificacion, kFilasClasificacion>;

// A ranking: element 0 holds the leader's team number.
using Ordenacion = std::array<uint8_t, kFilasClasificacion>;

// Which teams an accumulation counts (a match counts only when both its teams are flagged).
using Inclusion = std::array<bool, kFilasClasificacion>;

// The last match an accumulation counted for a team; both kSinPartido when it counted none.
struct PartidoContado {
  uint8_t Jornada = kSinPartido;
  uint8_t Hueco = kSinPartido;
  bool operator==(const PartidoContado&) const = default;
};

// The standings of the open league and the inputs the standings window sets.
struct EstadoClasificacion {
  TablaClasificacion ClasificacionActual{};
  TablaClasificacion ClasificacionAnterior{};
  Ordenacion OrdenClasificacion{};
  Ordenacion OrdenAnterior{};
  std::array<bool, kMaxJornadas> JornadaIncluida = TodasLasJornadas();
  std::array<PartidoContado, kFilasClasificacion> UltimoPartido{};
  uint8_t CriterioOrden = 1;
  bool AplicarSancion = false;
  uint8_t PuntosVictoria = 3;  // the value of the latest full recomputation
  std::array<uint8_t, kFilasClasificacion> PuntosSancion{};
  // Date filter: the "Fechas" check box and its two bounds (days since 30/12/1899).
  bool Fechas = false;
  double FechaInicio = 0;
  double FechaFin = 0;

  static std::array<bool, kMaxJornadas> TodasLasJornadas() {
    std::array<bool, kMaxJornadas> todas;
    todas.fill(true);
    return todas;
  }
};

// What the standings take from the league when a league is opened: every round counted,
// order by points, the win value in use and each team's sanction points.
void IniciarClasificacion(const EstadoLiga& liga, EstadoClasificacion& estado);

// Mirrors the sanction points of every team (after the team card is accepted).
void CopiarSanciones(const EstadoLiga& liga, EstadoClasificacion& estado);

// Every team of the league flagged.
Inclusion TodosLosEquipos();

// Sets every field of the rows of the league's teams to zero.
void LimpiarTabla(TablaClasificacion& tabla, int numEquipos);

// True when `partido` counts for the standings under the state's round interval (checked by
// the caller, per round), date filter and the team inclusion flags.
bool PartidoCuenta(const Partido& partido, const Inclusion& incluidos, int numEquipos,
                   const EstadoClasificacion& estado);

// Adds every counted match of the included rounds, in round and slot order, to the rows of its
// two teams; records each team's last counted match in `estado.UltimoPartido`; then the totals.
// The table is expected to be cleared first.
void AcumularClasificacion(const EstadoLiga& liga, const Inclusion& incluidos,
                           TablaClasificacion& tabla, EstadoClasificacion& estado);

// Recomputes, for every included team, the overall fields from the home and away ones.
void CalcularTotales(const Inclusion& incluidos, TablaClasificacion& tabla, int numEquipos);

// Points of a row: wins times the win value plus draws.
int Puntos(const FilaClasificacion& fila, int puntosVictoria);
int PuntosCasa(const FilaClasificacion& fila, int puntosVictoria);
int PuntosFuera(const FilaClasificacion& fila, int puntosVictoria);
// Points less the sanction, never below 0.
int PuntosSancionados(const FilaClasificacion& fila, int puntosVictoria, int sancion);

// Sort criteria (`CriterioOrden`). Each falls through to the next of its chain on a tie.
enum Criterio : uint8_t {
  kCriterioPuntos = 1,           // points (sanctioned while `AplicarSancion`), then 10
  kCriterioGolesFavor = 2,       // goals scored, then 3
  kCriterioGolesContra = 3,      // fewer goals conceded; end of chain
  kCriterioPuntosCasa = 4,       // home points, then 6
  kCriterioPuntosFuera = 5,      // away points, then 7
  kCriterioDiferenciaCasa = 6,   // then 8
  kCriterioDiferenciaFuera = 7,  // then 9
  kCriterioGolesCasa = 8,        // then 1
  kCriterioGolesFuera = 9,       // then 1
  kCriterioDiferencia = 10,      // then 2
};

// True when team x ranks strictly before team y under `criterio` and its chain of tie-breaks,
// with the win value, sanctions and `AplicarSancion` of `estado`.
bool CompararEquipos(int x, int y, int criterio, const TablaClasificacion& tabla,
                     const EstadoClasificacion& estado);

// Equal points (no sanction), goal difference, goals scored and goals conceded.
bool EquiposIgualados(int x, int y, const TablaClasificacion& tabla, int puntosVictoria);

// Sorts positions 1 to n of `orden` (position p is element p - 1) by `estado.CriterioOrden`.
// The exact steps of this quicksort decide the order of teams level on the whole chain.
void OrdenarEquipos(std::span<uint8_t> orden, const TablaClasificacion& tabla, int n,
                    const EstadoClasificacion& estado);

// How the head-to-head step decides that two neighbours are level: by sanctioned points at the
// top level, by points, goal difference, goals scored and conceded in a mini-league.
enum class PruebaIgualdad { Puntos, Completa };

// Options of the league that shape a recomputation.
struct OpcionesClasificacion {
  uint8_t PuntosVictoria = 3;
  bool Particulares = false;           // "Enfrentamientos Particulares"
  bool ParticularesCompletos = false;  // "Particulares Completos"
  bool Flechas = true;                 // "Flechas Indicativas"
};

// The options as the open league holds them.
OpcionesClasificacion OpcionesDe(const EstadoLiga& liga);

// Reorders the runs of level teams within positions `primera` to `ultima` of `orden` by the
// results of their meetings (a mini-league of the run's members, recursively for runs still
// level in it). A run that its meetings cannot separate keeps the order its teams have in
// `referencia`.
void AplicarParticulares(int primera, int ultima, const TablaClasificacion& tabla,
                         std::span<uint8_t> orden, PruebaIgualdad prueba,
                         std::span<const uint8_t> referencia, const EstadoLiga& liga,
                         bool particularesCompletos, EstadoClasificacion& estado);

// The standings as they were before each team's last counted match (`estado.UltimoPartido`):
// that match is taken off its results and goals; the runs are zero.
TablaClasificacion ClasificacionPrevia(const EstadoLiga& liga, const TablaClasificacion& actual,
                                       const EstadoClasificacion& estado);

// Ranks `orden`, from its current order, on `tabla`: the sort by `estado.CriterioOrden` with
// sanctions, then the head-to-head step when it applies (points order with the option on).
void Clasificar(Ordenacion& orden, const TablaClasificacion& tabla, const EstadoLiga& liga,
                const OpcionesClasificacion& opciones, EstadoClasificacion& estado);

// The full recomputation: accumulate, previous ranking (when the arrows are on, or always with
// `siempreAnterior` as the window's points options do), sort with sanctions, head-to-head.
void RecalcularClasificacion(const EstadoLiga& liga, const OpcionesClasificacion& opciones,
                             EstadoClasificacion& estado, bool siempreAnterior = false);

// Re-sorts both rankings, each from its current order, by `criterio` without recomputing:
// no sanctions and no head-to-head.
void ReordenarClasificacion(uint8_t criterio, int numEquipos, EstadoClasificacion& estado);

}  // namespace tornelo
