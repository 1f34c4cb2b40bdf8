// The rules behind the controls of the standings window that need no window: the round
// interval labels, the date filter, the grid's layout and colours, the zone labels and the
// lines of the printout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/Clasificacion.h"
#include "competition/Zonas.h"
#include "league/BotonRaton.h"
#include "league/Fecha.h"

namespace tornelo {

// The round interval labels `JorIni` and `JorFin` (1-based rounds).
struct IntervaloJornadas {
  int JorIni = 1;
  int JorFin = 4;
  bool operator==(const IntervaloJornadas&) const = default;
};

// A click on `JorIni`: left adds one while it stays below `JorFin` and the last round, right
// takes one off down to 1.
IntervaloJornadas ClicJorIni(IntervaloJornadas i, BotonRaton boton, int numJornadas);
// A click on `JorFin`: left adds one up to the last round, right takes one off down to `JorIni`.
IntervaloJornadas ClicJorFin(IntervaloJornadas i, BotonRaton boton, int numJornadas);

// Every round of the league counted, then, for "Intervalo", only those from `JorIni` to `JorFin`.
void AplicarIntervalo(bool soloIntervalo, IntervaloJornadas i, int numJornadas,
                      EstadoClasificacion& estado);

// What ticking or unticking "Fechas" leads to.
struct FiltroFechas {
  enum class Accion {
    Quitar,            // unticked: dates boxes enabled, filter off, recompute
    Aplicar,           // ticked with two dates: boxes disabled, filter on, recompute
    EvolucionActiva,   // refused: message, box unticked
    FechasIncorrectas  // refused: message, boxes enabled, box unticked
  };
  Accion accion = Accion::Quitar;
  double FechaInicio = 0;
  double FechaFin = 0;
  std::string mensaje;  // UTF-8, empty when there is none
  std::string tituloMensaje;
};

FiltroFechas MarcarFechas(bool marcado, bool evolucionVisible, std::string_view textoInicio,
                          std::string_view textoFin, int anioActual);

// Sets the state's filter from the outcome (a refusal leaves it off).
void AplicarFiltroFechas(const FiltroFechas& filtro, EstadoClasificacion& estado);

// Grid layout, in twips.
constexpr int kAltoFilaClasificacion = 200;
constexpr int kAnchoRejillaClasificacion = 8168;
int AnchoColumnaClasificacion(int columna, bool expandida);
// Height of the grid for a league of `numEquipos` teams.
int AltoRejillaClasificacion(int numEquipos);

enum class AlineacionCelda { Izquierda, Centro, Derecha };
AlineacionCelda AlineacionColumnaClasificacion(int columna);

// Colours are written as in HTML, 0xRRGGBB.
constexpr int32_t kCian = 0x00FFFF;
constexpr int32_t kCianClaro = 0xC0FFFF;
constexpr int32_t kBlancoRGB = 0xFFFFFF;

// The background of every cell of a row: cyan position, the name and values in light colours,
// and the whole row in the colour of its last zone mark; in black and white only the position
// keeps its colour.
std::array<int32_t, 38> ColoresFilaClasificacion(const MarcasFila& marcas, bool modoColor);

// How a zone mark is shown beside a row and in the printout.
struct EtiquetaZona {
  std::string_view control;  // name of the label array
  std::string_view texto;
  std::string_view tooltip;
  int32_t color;                 // 0xRRGGBB
  std::string_view abreviatura;  // in the printout
};
const EtiquetaZona& EtiquetaDe(Zona zona);

enum class Flecha { Sube, SeMantiene, Baja };
// The arrow of ranking position `posicion` (1-based) for a team that was at `anterior`.
Flecha FlechaDe(int posicion, int anterior);
std::string_view TooltipFlecha(Flecha f);

// The zone abbreviations printed beside a row: "De", "Pr" and "As" overprinted at the same
// place, then " UF", " CE", " RE", " IN" after them.
struct ZonasImpresas {
  std::vector<std::string_view> superpuestas;
  std::string resto;
};
ZonasImpresas AbreviaturasZonas(int producto);

// Height at which the zones of position i (0-based) are printed.
int AlturaZonaImpresa(int i, int numEquipos);

// "El equipo X tiene N puntos de sanción" for each sanctioned team in ranking order (UTF-8).
std::vector<std::string> LineasSancion(const EstadoLiga& liga, const EstadoClasificacion& estado);

}  // namespace tornelo
