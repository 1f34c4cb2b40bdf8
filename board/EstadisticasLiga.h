// The league statistics window: season totals over the standings rows and, for thirty figures,
// the team with the most or the fewest.
#pragma once

#include <array>
#include <string_view>

#include "board/EtiquetaEstadistica.h"
#include "competition/Clasificacion.h"
#include "league/Liga.h"
#include "reports/Pagina.h"

namespace tornelo {

// Shown instead of the window when no match counts.
inline constexpr std::string_view kNoSeHanDisputadoPartidos = "No se han disputado partidos";

constexpr int kFigurasEquipo = 30;

// A highest or lowest figure: the team named and its value.
struct Destacado {
  int equipo = 0;
  Contador valor = 0;
  bool operator==(const Destacado&) const = default;
};

struct FigurasLiga {
  Contador partidos = 0;  // M: half the sum of the teams' matches
  Contador empates = 0;   // half the sum of the teams' draws
  Contador victoriasLocales = 0;
  Contador victoriasVisitantes = 0;
  Contador goles = 0;
  Contador golesLocales = 0;
  Contador golesVisitantes = 0;
  // In label order, `Etiqueta2` to `etiqueta31`.
  std::array<Destacado, kFigurasEquipo> destacados{};
};

// The figures over rows 0 … numEquipos − 1 of an accumulated table. For each highest (lowest)
// figure team 0 is the first candidate and a later team replaces it only with a strictly higher
// (lower) value: on a tie the lowest team number is named.
FigurasLiga FigurasDeLiga(const TablaClasificacion& tabla, int numEquipos);

struct EstadisticasLiga {
  bool hayPartidos = false;  // false: show kNoSeHanDisputadoPartidos, not the window
  FigurasLiga figuras;
  // `Etiqueta1`, `etiqueta32`, then `Etiqueta2` … `etiqueta31`: the window's order of reading
  // and of printing.
  std::array<EtiquetaEstadistica, kFigurasEquipo + 2> etiquetas;
};

// The texts of the window from the figures; `separador` is the system's decimal separator.
EstadisticasLiga TextosEstadisticasLiga(const FigurasLiga& figuras, const Liga& liga,
                                        std::string_view separador);

// The league statistics of the open league: every team and every round counted whatever the
// standings' round interval; the standings' date filter still applies. The standings themselves
// are left as they are (the figures are accumulated into a table of their own).
EstadisticasLiga CalcularEstadisticasLiga(const EstadoLiga& liga,
                                          const EstadoClasificacion& clasificacion,
                                          std::string_view separador);

// The window's "Imprimir": the title "Estadísticas del Campeonato de Liga: " and the file title
// centred in Times New Roman 12 bold, the two season lines at 10 points from (500, 1500), two
// empty lines, then the thirty team lines at 12 points with an empty line after every third.
// Only the width is checked; `impreso` is false when the printer failed.
ResultadoPapel ImprimirEstadisticasLiga(const EstadisticasLiga& estadisticas,
                                        const std::string& tituloFichero, Pagina& pagina,
                                        bool& impreso);

}  // namespace tornelo
