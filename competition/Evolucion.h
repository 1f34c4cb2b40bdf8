// The evolution of the season round by round over the standings' round range: per team its
// position, the value of the standings order and the series read from the line-ups; for the
// league one summary per round. Also what the two chart windows draw from them: the series
// offered, the values charted, the value axis, the team colours, the captions of a selection
// and the moves of the selection keys.
//
// The computation never touches the standings: it ranks each round on a copy of their state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/Clasificacion.h"
#include "competition/ControlesClasificacion.h"
#include "league/Liga.h"
#include "reports/Pagina.h"

namespace tornelo {

// The rounds charted, 0-based and inclusive.
struct RangoEvolucion {
  int EvolIni = 0;
  int EvolFin = -1;
  int Jornadas() const { return EvolFin - EvolIni + 1; }
  bool operator==(const RangoEvolucion&) const = default;
};

// Every round of the league with "Todas" (no interval), else `JorIni` − 1 to `JorFin` − 1.
RangoEvolucion RangoDeEvolucion(std::optional<IntervaloJornadas> intervalo, int numJornadas);

// [team][round] of one count.
using PorEquipoYJornada = std::array<std::array<int32_t, kMaxJornadas>, kFilasClasificacion>;

// The team evolution stores. Position and value are indexed by round − EvolIni; the line-up
// stores by the absolute round. Counts are 32-bit, so that nothing wraps in a long season.
struct EvolucionEquipos {
  RangoEvolucion Rango;
  // [position][round − EvolIni]: the team at that position after that round.
  std::array<std::array<uint8_t, kMaxJornadas>, kFilasClasificacion> PuestoPorJornada{};
  // Value of the standings order after that round; nothing for criteria 6 to 10.
  PorEquipoYJornada ValorPorJornada{};
  // Line-up entries by nationality class, per round (not cumulative).
  std::array<PorEquipoYJornada, kClasesNacionalidad> AlineadosPorNacionalidad{};
  // Cumulative from here on: entries by card code, goals by origin (0 national or naturalised,
  // 1 other), by position group (0 goalkeeper, 1 defender, 2 midfielder, 3 forward), by entry
  // (0 starters, 1 substitutes).
  std::array<PorEquipoYJornada, 5> TarjetasPorTipo{};
  std::array<PorEquipoYJornada, 2> GolesPorOrigen{};
  std::array<PorEquipoYJornada, 4> GolesPorDemarcacion{};
  std::array<PorEquipoYJornada, 2> GolesPorEntrada{};
};

// The team stores over `rango`: the standings of each round counting the rounds of the range up
// to it, ranked as the standings window ranks (order, sanctions, head-to-head); then, when some
// team has players, the line-up counts of every played match of the range.
EvolucionEquipos CalcularEvolucion(const EstadoLiga& liga, const OpcionesClasificacion& opciones,
                                   const EstadoClasificacion& clasificacion, RangoEvolucion rango);

// One round of the league (all counts of that round unless said otherwise).
struct ResumenJornada {
  int32_t Goles = 0;
  int32_t GolesLocales = 0;
  int32_t GolesVisitantes = 0;
  int32_t GolesNacionales = 0;
  int32_t GolesNoNacionales = 0;
  int32_t GolesNacionalesAcumulados = 0;  // running totals from the range's first round
  int32_t GolesNoNacionalesAcumulados = 0;
  int32_t GolesTitulares = 0;
  int32_t GolesSuplentes = 0;
  int32_t Amarillas = 0;
  int32_t Rojas = 0;
  std::array<int32_t, kClasesNacionalidad> Alineados{};
  int32_t GolesPorteros = 0;
  int32_t GolesDefensas = 0;
  int32_t GolesMedios = 0;
  int32_t GolesDelanteros = 0;
  int32_t VictoriasLocales = 0;
  int32_t VictoriasVisitantes = 0;
  int32_t Empates = 0;
};

struct EvolucionLiga {
  RangoEvolucion Rango;
  std::array<ResumenJornada, kMaxJornadas> Resumen{};  // by absolute round
};

// The league summaries of every played match of `rango` (the round flags and the date filter
// play no part).
EvolucionLiga CalcularEvolucionLiga(const EstadoLiga& liga, RangoEvolucion rango);

// ---- What the charts show ----

struct SerieEvolucion {
  int codigo;
  std::string_view texto;  // UTF-8, the series list's text
};
constexpr int kSeriesEquipo = 17;
constexpr int kSeriesLiga = 23;
const std::array<SerieEvolucion, kSeriesEquipo>& SeriesEquipo();
const std::array<SerieEvolucion, kSeriesLiga>& SeriesLiga();

// The series codes a league offers: without players only the first two team series and the
// first seven league series.
std::vector<int> SeriesDisponibles(bool hayJugadores, bool deLiga);

// The value charted for team `equipo` in round `jornada` (0-based, inside the range):
// "Puestos" is the negative position (−1 for the leader).
int ValorSerie(const EvolucionEquipos& e, int codigo, int equipo, int jornada);
int ValorSerieLiga(const EvolucionLiga& e, int codigo, int jornada);

// The value axis: from `minimo` to `maximo` with `divisiones` major divisions.
struct EjeEvolucion {
  int minimo = 0;
  int maximo = 0;
  int divisiones = 0;
  bool operator==(const EjeEvolucion&) const = default;
};

// The axis over charted values from `minimo` to `maximo`: ranges above 30 are halved (rounding
// up) and the top raised to keep the steps whole until they fit 30 divisions. A flat chart
// gets one division above its value rather than an empty axis.
EjeEvolucion EscalaEje(int minimo, int maximo);

// 26 colours, one per team number; red in the low byte.
uint32_t ColorEvolucion(int equipo);

// A chart ready to draw: one category per round of the range, one series per team (or one for
// the league), the axis.
struct LineaGrafico {
  std::string nombre;  // UTF-8: the team's short name, or the series text for the league
  int equipo = 0;      // team number; 0 for the league
  uint32_t color = 0;  // red in the low byte
  std::vector<int> valores;
};
struct GraficoEvolucion {
  std::vector<int> categorias;  // round numbers, 1-based
  std::vector<LineaGrafico> lineas;
  EjeEvolucion eje;
  // Points per line: the rounds of the range up to its last round with a played match. The
  // rounds after it keep their place on the axis and get no point (a round not played has no
  // goals to chart and moves nobody).
  int Puntos() const { return lineas.empty() ? 0 : static_cast<int>(lineas[0].valores.size()); }
};

// The rounds of `rango` up to the last one with a played match (0 when none is played).
int JornadasJugadas(const EstadoLiga& liga, const RangoEvolucion& rango);

// The team chart of series `codigo` for `equipos` (in list order).
GraficoEvolucion GraficoEquipos(const EstadoLiga& liga, const EvolucionEquipos& e, int codigo,
                                const std::vector<int>& equipos);
GraficoEvolucion GraficoLiga(const EstadoLiga& liga, const EvolucionLiga& e, int codigo);

// Text size of the team chart: 16 for fewer than 14 rounds, 12 below 26, 10 below 38, else 8;
// rounds counted as the league's for 14 teams or more, else as the range's.
int TamanoFuenteEvolucion(int numEquipos, int numJornadas, const RangoEvolucion& rango);

// ---- Selection on a chart ----

struct SeleccionGrafico {
  enum class Tipo { Nada, Serie, Punto };
  Tipo tipo = Tipo::Nada;
  int serie = 0;  // index of the line in the chart
  int punto = 0;  // index of the round in the chart
  bool operator==(const SeleccionGrafico&) const = default;
};

enum class TeclaGrafico { Inicio, Fin, RePag, AvPag };

// Team chart: with a point, Page Up / Page Down move along the rounds and Home / End turn to
// the line and move it to the previous / next team; with a line, Home / End move to the
// previous / next team and Page Up / Page Down select its first round. Never past either end.
SeleccionGrafico MoverSeleccion(SeleccionGrafico s, TeclaGrafico tecla, int lineas, int puntos);
// League chart: only a point moves, with Page Up / Page Down.
SeleccionGrafico MoverSeleccionLiga(SeleccionGrafico s, TeclaGrafico tecla, int puntos);

inline constexpr std::string_view kTituloEvolucion = "Evolución";
inline constexpr std::string_view kTituloEvolucionLiga = "Evolución de la Liga";

// Window captions (UTF-8) of a selected line and a selected point of the team chart: the team,
// and for a point its match of round `jornada` (0-based) with the round, the series and the
// value; and of a selected point of the league chart.
std::string TituloLineaEquipo(const EstadoLiga& liga, int equipo);
std::string TituloPuntoEquipo(const EstadoLiga& liga, int equipo, int jornada, int codigo,
                              int valor);
std::string TituloPuntoLiga(int valor, int jornada);
// The chart's tooltip for a selection.
std::string_view ConsejoGrafico(SeleccionGrafico s, bool deLiga);

// Title of the printed chart: "Evolución", or for the league its caption and the series.
std::string TituloImpresion(bool deLiga, int codigo);

// The printed chart: the page check with the height, `titulo` centred at 1000 twips in Times
// New Roman 10 bold black, the chart's picture file `imagen` at (500, 1500), 10000 by 8500
// twips, the end of the document (`impreso` false when the printer failed).
ResultadoPapel ImprimirEvolucion(Pagina& pagina, std::string_view titulo, const std::string& imagen,
                                 bool& impreso);

}  // namespace tornelo
