// The team statistics chart: every team's season figures by outcome, home and away, and the
// two or three columns the chart draws for a choice of matches, place and concept.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

// Outcome of a match from a team's own point of view; indexes the by-outcome figures.
enum ResultadoEquipo { kGanado = 0, kEmpatado = 1, kPerdido = 2 };
using PorResultado = std::array<int, 3>;

struct EstadisticaEquipo {
  int GanadosCasa = 0, EmpatadosCasa = 0, PerdidosCasa = 0;
  int GanadosFuera = 0, EmpatadosFuera = 0, PerdidosFuera = 0;
  int Ganados = 0, Empatados = 0, Perdidos = 0, Jugados = 0;
  PorResultado GolesCasa{}, GolesFuera{};
  PorResultado EncajadosCasa{}, EncajadosFuera{};
  PorResultado AmarillasCasa{}, AmarillasFuera{};
  PorResultado RojasCasa{}, RojasFuera{};
  PorResultado GolesPorResultado{}, EncajadosPorResultado{};
  PorResultado AmarillasPorResultado{}, RojasPorResultado{};
  int TotalGoles = 0, TotalEncajados = 0, TotalAmarillas = 0, TotalRojas = 0;

  bool operator==(const EstadisticaEquipo&) const = default;
};

// The figures of teams 0 … numEquipos − 1 from every played match of every round: no round
// interval and no date filter apply.
std::vector<EstadisticaEquipo> CalcularEstadisticasEquipos(const Liga& liga, int numEquipos);

// Frame "Partidos": which matches.
enum class PartidosGrafico { Jugados, Ganados, Empatados, Perdidos };
// Frame "En": where.
enum class LugarGrafico { Total, Casa, Fuera };
// Frame "Concepto": what.
enum class ConceptoGrafico { General, Goles, GolesEncajados, Amarillas, Rojas };

struct ColumnaGrafico {
  int valor = 0;
  std::string etiqueta;  // e.g. "Gan(4)"
  bool operator==(const ColumnaGrafico&) const = default;
};

struct Grafico {
  std::string titulo;  // the window's caption, UTF-8
  std::vector<ColumnaGrafico> columnas;
};

// The comparison list's number for "(Nadie)": above every team's.
constexpr int kNadie = 50;

// The chart of team `equipo` alone (`comparado` empty or kNadie) or against team `comparado`.
// Alone, "General" charts won, drawn and lost matches at `lugar` (the matches choice does not
// apply), and the other concepts chart home against away over `partidos` (the place does not
// apply). Against another team both columns are the same figure for `partidos`, `lugar` and
// `concepto`.
Grafico CalcularGrafico(const std::vector<EstadisticaEquipo>& estadisticas, const Liga& liga,
                        int equipo, std::optional<int> comparado, PartidosGrafico partidos,
                        LugarGrafico lugar, ConceptoGrafico concepto);

// The value charted for a team against another: the figure of `concepto` over the matches
// `partidos` at `lugar` ("General": the number of those matches).
int ValorGrafico(const EstadisticaEquipo& e, PartidosGrafico partidos, LugarGrafico lugar,
                 ConceptoGrafico concepto);

// The option buttons of the chart window: the choice of each frame and which buttons can be
// pressed. The rules keep the choices to those the chart can draw.
struct OpcionesGrafico {
  std::optional<int> comparado;  // empty: "(Nadie)"
  PartidosGrafico partidos = PartidosGrafico::Jugados;
  LugarGrafico lugar = LugarGrafico::Total;
  ConceptoGrafico concepto = ConceptoGrafico::General;
  bool resultadosActivos = false;  // "Ganados", "Empatados", "Perdidos"
  bool lugaresActivos = true;      // "Casa", "Fuera"

  // A comparison team chosen in the list; empty or kNadie for "(Nadie)".
  void ElegirComparado(std::optional<int> equipo);
  // "General" pressed.
  void ElegirGeneral();
  // "Goles", "Goles Enc.", "T. Amarillas" or "Tarj. Rojas" pressed.
  void ElegirConcepto(ConceptoGrafico nuevo);
  // A matches or place button pressed; refused while it is greyed.
  void ElegirPartidos(PartidosGrafico nuevo);
  void ElegirLugar(LugarGrafico nuevo);
};

// An entry of the comparison list: its text (UTF-8) and the team number it keeps.
struct EntradaComparacion {
  std::string texto;
  int equipo = kNadie;
  bool operator==(const EntradaComparacion&) const = default;
};

// The comparison list, sorted: "(Nadie)" and the trimmed short names of every team but
// `equipo`.
std::vector<EntradaComparacion> ListaComparacion(const Liga& liga, int numEquipos, int equipo);

}  // namespace tornelo
