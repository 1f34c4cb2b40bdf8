// The match sheet's rules without its window: the working copies of one match, the goals the
// line-ups already credit, the grid gestures, the line-up chooser, the statistics panel, the
// referee comment with the pitch positions packed behind it, and acceptance.
//
// Everything edits `HojaPartido::PartidoEnEdicion`; the league changes only in AceptarHoja (and
// through the player card, which saves players directly).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/Fecha.h"  // TextoDeFecha, for the sheet's date box
#include "league/Liga.h"
#include "people/Contraste.h"
#include "tactics/PosicionesCampo.h"

namespace tornelo {

// Who opened the player card (`OrigenFicha`) from the sheet.
constexpr int kFichaDesdeHoja = 1;       // Ctrl + click on a name
constexpr int kFichaNuevaDesdeHoja = 2;  // "  (Nuevo Jugador)" in the chooser

struct HojaPartido {
  Partido PartidoEnEdicion;
  Partido PartidoInicial;
  int PartidoAbierto = 0;  // slot in round `JornadaActual`
  bool AbiertoDesdeTablaX = false;
  std::array<int, 2> GolesAsignados{};  // per side: goals of its players + the other's own goals
  std::array<int, 2> GolesAsignadosCopia{};
  std::string ComentarioEnEdicion;  // Windows-1252
  PosicionesCampo Posiciones{};
  // Hand-over to the chooser and the player card.
  int LadoEnEdicion = 0;
  int EntradaEnEdicion = 0;  // line-up entry (grid row - 1)
  int EquipoSeleccionado = -1;
  int JugadorEnFicha = -1;
  int OrigenFicha = 0;
};

// The referee comment as stored: "@" + comment + 64 position characters (character code × 20 −
// 700 each, side, then position, then coordinate varying fastest). A value without "@" is a
// comment alone from a league saved before positions existed.
struct ComentarioYPosiciones {
  std::string comentario;
  PosicionesCampo posiciones{};
};
ComentarioYPosiciones DesempaquetarComentario(const std::string& comentarioArbitral);
// The inverse: each coordinate / 20 rounded half to even, + 35. Coordinates beyond what one
// character holds are kept at the nearest one it does.
std::string EmpaquetarComentario(const std::string& comentario, const PosicionesCampo& posiciones);

// The sheet opened on match `slot` of round `jornada` (1-based): both copies, the goals already
// credited, the comment and positions unpacked.
HojaPartido AbrirHoja(const EstadoLiga& estado, int jornada, int slot, bool desdeTablaX);

// The squad player an entry of side `lado` shows: the first with that number, or the squad's
// first when none has it; null for an empty entry or an empty squad.
const Jugador* JugadorDeFila(const Liga& liga, const Partido& partido, int lado, int entrada);
// Goals and own goals an entry shows, read as its player's position says.
int GolesDeFila(const Liga& liga, const Partido& partido, int lado, int entrada);
int PropiosDeFila(const Partido& partido, int lado, int entrada);

// Per side, the goals the line-ups credit: its players' goals and the other side's own goals.
std::array<int, 2> ContarGolesAsignados(const Liga& liga, const Partido& partido);

// Grid gestures. Goals and own goals are credited only while the side they count for has fewer
// credited than it scored, and taken back only down to 0; each returns whether it changed
// anything.
bool SumarGolEnFila(const Liga& liga, HojaPartido& hoja, int lado, int entrada);
bool RestarGolEnFila(const Liga& liga, HojaPartido& hoja, int lado, int entrada);
bool SumarPropioEnFila(HojaPartido& hoja, int lado, int entrada);
bool RestarPropioEnFila(HojaPartido& hoja, int lado, int entrada);
// Card cell: none, yellow, two yellows, red, yellow and red, none again. Empty rows stay empty.
bool CambiarTarjetaEnFila(HojaPartido& hoja, int lado, int entrada);

// Ctrl + click on a name: the player card is to open on that row's player (`OrigenFicha` 1);
// false for an empty row (nothing opens).
bool PedirFichaDeFila(const Liga& liga, HojaPartido& hoja, int lado, int entrada);

// Line-up chooser ("Plantilla").
struct EntradaLista {
  std::string texto;  // UTF-8
  int jugador = -1;   // squad index; -1 for the three fixed entries
};
inline constexpr std::string_view kListaCancelar = "  (Cancelar)";
inline constexpr std::string_view kListaNinguno = "  (Ninguno)";
inline constexpr std::string_view kListaNuevo = "  (Nuevo Jugador)";
constexpr int kEntradasFijasLista = 3;
constexpr int kMaxJugadoresPlantilla = 50;

// The three fixed entries, then every squad player whose number no entry of the side holds, as
// the number right-aligned in 3 characters, " -> " and the trimmed nickname, sorted.
std::vector<EntradaLista> ListaPlantilla(const Liga& liga, const Partido& partido, int lado);
// Opening the chooser on a row: its goals leave the counters (kept in the copy for a cancel).
void AbrirLista(const Liga& liga, HojaPartido& hoja, int lado, int entrada);

enum class ResultadoLista {
  Cancelado,        // counters back as they were
  Hecho,            // the row changed (emptied or a player)
  FichaNueva,       // the player card is to open for a new player (`OrigenFicha` 2)
  LimiteJugadores,  // full squad: the message, then the row is emptied
};
// The choice at `posicion` of `lista` (-1: nothing chosen) for the row the chooser opened on.
ResultadoLista ElegirEnLista(const Liga& liga, HojaPartido& hoja,
                             const std::vector<EntradaLista>& lista, int posicion);

// The player card opened from the sheet saved its player, who wore `dorsalAnterior` (0 for a new
// one) and now wears `dorsalNuevo`. `inicialGuardado` is the open match as the league now holds
// it (the card renumbers the played matches).
void FichaGuardadaEnHoja(HojaPartido& hoja, int dorsalAnterior, int dorsalNuevo,
                         const Partido& inicialGuardado);
// The player card was cancelled.
void FichaCanceladaEnHoja(HojaPartido& hoja);

// Statistics panel of one side: nationality counts and mean year of birth and height over the
// occupied rows (the 11 starters only when `soloTitulares`).
struct EstadisticasLado {
  std::array<int, 4> nacionalidades{};  // Nacionales, Nacionalizados, Comunitarios, Extra...
  std::optional<double> edad;           // mean year of birth over players with one
  std::optional<double> altura;         // mean height over players with one
};
EstadisticasLado CalcularEstadisticasLado(const Liga& liga, const Partido& partido, int lado,
                                          bool soloTitulares);

// Attendance box: its value rounded half to even; 0 (shown empty) for nothing, 0 or less.
int32_t AsistenciaDeTexto(std::string_view texto);

// The date box "dd/mm/yy" (blanks shown as "_"): the date it holds; 0 when it holds no digit;
// `fechaAnterior` when it does not parse. Two-digit years are read around `anioActual`.
double FechaDeTexto(std::string_view texto, double fechaAnterior, int anioActual);

// The goalkeeper question's answer: empty or cancelled means the default (nothing); otherwise
// its numeric value rounded.
std::optional<int> RespuestaEncajados(std::optional<std::string> texto);

// "OK": packs the comment, keeps every contrasted player's totals in step, splits goals
// conceded (asking `preguntar` when a side fielded two or more goalkeepers) and stores the match
// into round `JornadaActual`. Date and attendance are already in the working copy. Marking the
// league changed is the caller's.
using PreguntarEncajados = std::function<std::optional<int>(const PreguntaEncajados&)>;
void AceptarHoja(EstadoLiga& estado, HojaPartido& hoja, const PreguntarEncajados& preguntar);

}  // namespace tornelo
