/*
 * Edits one match on working copies held in `HojaPartido` and writes the result back to the league
 * at the end. `AbrirHoja` fills that struct; the gestures and the chooser then change line-up
 * entries, and `AceptarHoja` repacks the comment and stores the match. The thread through it all
 * is `GolesAsignados`: whatever changes an entry's mark must move this counter by the same amount,
 * or later gestures will be allowed or refused wrongly. `AbrirLista` has to run before
 * `ElegirEnLista`, which relies on its reduced counters and their backup.
 */
#include "people/HojaPartido.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "league/Fecha.h"
#include "league/Texto.h"
#include "people/Marca.h"
#include "people/TextoTecleado.h"

namespace tornelo {
namespace {

constexpr char kMarcaPosiciones = '@';
constexpr int kPasoPosicion = 20;    // twips per character step
constexpr int kDesplazamiento = 35;  // character code of coordinate 0
constexpr int kCodigoMaximo = 255;

// The coordinate varies fastest, then the position, then the side. With 16 positions a side (64
// characters in all), side 1, position 3, coordinate 1 lands at (16 + 3) * 2 + 1 = 39. Packing and
// unpacking share this formula, so stored leagues depend on it.
int IndiceEnBloque(int lado, int posicion, int coordenada) {
  return (lado * kPosicionesLado + posicion) * 2 + coordenada;
}

EntradaAlineacion& Entrada(HojaPartido& hoja, int lado, int entrada) {
  return hoja.PartidoEnEdicion.Alineacion[lado][entrada];
}

// The answer follows the player's present position in the squad, not anything stored in the match.
// An empty row counts as not a goalkeeper.
bool FilaDePortero(const Liga& liga, const Partido& p, int lado, int entrada) {
  const Jugador* j = JugadorDeFila(liga, p, lado, entrada);
  return j && EsPortero(*j);
}

// One number carries both the goals and the own goals of an entry, so a change is a signed
// addition of one unit of either kind.
void CambiarMarca(EntradaAlineacion& e, int cambio) {
  e.Marca = static_cast<int16_t>(e.Marca + cambio);
}

// What the row counts for: its goals for its own side, its own goals for the other.
void QuitarAportacion(const Liga& liga, HojaPartido& hoja, int lado, int entrada) {
  // Both reads need the mark still in the entry, so this must run before the row is emptied or
  // replaced.
  hoja.GolesAsignados[lado] -= GolesDeFila(liga, hoja.PartidoEnEdicion, lado, entrada);
  hoja.GolesAsignados[1 - lado] -= PropiosDeFila(hoja.PartidoEnEdicion, lado, entrada);
}

std::string TextoDeJugador(const Jugador& j) {
  char numero[8];
  std::snprintf(numero, sizeof numero, "%3d", j.Dorsal);
  return std::string(numero) + " -> " + Utf8DesdeCp1252(j.Apodo.Texto());
}

// Number 0 marks an empty entry, so looking for 0 succeeds as soon as one row of the side is free.
bool DorsalEnAlineacion(const Partido& p, int lado, int dorsal) {
  for (int k = 0; k < kEntradasUsadas; ++k)
    if (p.Alineacion[lado][k].Dorsal == dorsal) return true;
  return false;
}

// Leaves the mean unset when nobody contributed, which also avoids dividing by zero.
void Media(std::optional<double>& media, double suma, int cuantos) {
  if (cuantos > 0) media = suma / cuantos;
}

}  // namespace

ComentarioYPosiciones DesempaquetarComentario(const std::string& valor) {
  ComentarioYPosiciones r;
  // Without the mark the whole value is comment, and the positions stay at their initial zeros.
  if (valor.empty() || valor[0] != kMarcaPosiciones) {
    r.comentario = valor;
    return r;
  }
  // A value too short for its block (damaged) keeps its text and no positions.
  if (valor.size() < 1 + kLargoBloquePosiciones) {
    r.comentario = valor.substr(1);
    return r;
  }
  // The block is found from the end, so the comment may itself contain "@". A 70-character value
  // has its block at 6 and its comment in characters 1 to 5.
  const std::size_t inicioBloque = valor.size() - kLargoBloquePosiciones;
  r.comentario = valor.substr(1, inicioBloque - 1);
  for (int lado = 0; lado < 2; ++lado)
    for (int pos = 0; pos < kPosicionesLado; ++pos)
      for (int c = 0; c < 2; ++c) {
        // The unsigned conversion matters: codes above 127 could otherwise come out negative and
        // put the position off the pitch.
        const auto codigo =
            static_cast<unsigned char>(valor[inicioBloque + IndiceEnBloque(lado, pos, c)]);
        // Code 35 gives 0 and code 45 gives 200; the extremes 0 and 255 give -700 and 4400.
        r.posiciones[lado][pos][c] = codigo * kPasoPosicion - kDesplazamiento * kPasoPosicion;
      }
  return r;
}

// Writes the mark even for an empty comment, so a value saved without one gains its block here.
// Precision is one step of 20: 190 and 210 both become code 45 and read back as 200.
std::string EmpaquetarComentario(const std::string& comentario, const PosicionesCampo& pos) {
  std::string bloque(kLargoBloquePosiciones, ' ');
  for (int lado = 0; lado < 2; ++lado)
    for (int p = 0; p < kPosicionesLado; ++p)
      for (int c = 0; c < 2; ++c) {
        // nearbyint rounds halves to even in the default rounding mode.
        const long pasos = std::lrint(std::nearbyint(pos[lado][p][c] / double(kPasoPosicion)));
        // Clamping keeps a far coordinate from wrapping round to the opposite edge: 5000 would
        // need code 285, is stored as 255 and reads back as 4400.
        const long codigo = std::clamp<long>(pasos + kDesplazamiento, 0, kCodigoMaximo);
        bloque[IndiceEnBloque(lado, p, c)] = static_cast<char>(static_cast<unsigned char>(codigo));
      }
  return kMarcaPosiciones + comentario + bloque;
}

// `jornada` is not kept, and `AceptarHoja` stores into `JornadaActual`, so the round opened here
// must be the current one.
HojaPartido AbrirHoja(const EstadoLiga& estado, int jornada, int slot, bool desdeTablaX) {
  HojaPartido h;
  h.PartidoEnEdicion = estado.liga.Partidos[jornada - 1][slot];
  // Taken before any edit: `AceptarHoja` needs the match as it was to adjust the players' totals.
  h.PartidoInicial = h.PartidoEnEdicion;
  h.PartidoAbierto = slot;
  h.AbiertoDesdeTablaX = desdeTablaX;
  h.GolesAsignados = ContarGolesAsignados(estado.liga, h.PartidoEnEdicion);
  ComentarioYPosiciones c = DesempaquetarComentario(h.PartidoEnEdicion.ComentarioArbitral);
  h.ComentarioEnEdicion = std::move(c.comentario);
  h.Posiciones = c.posiciones;
  return h;
}

// The pointer leads into the league's own squad, so it should not be held across a change to that
// squad.
const Jugador* JugadorDeFila(const Liga& liga, const Partido& p, int lado, int entrada) {
  const int dorsal = p.Alineacion[lado][entrada].Dorsal;
  const int equipo = p.Equipos[lado];
  if (dorsal == 0 || equipo >= liga.Equipos.Entradas()) return nullptr;
  const Lista<Jugador>& plantilla = liga.Equipos[equipo].Plantilla;
  if (plantilla.Entradas() == 0) return nullptr;
  return &plantilla[BuscarJugador(liga, equipo, dorsal)];
}

// The same mark reads differently for a goalkeeper, hence the position lookup; own goals need
// none.
int GolesDeFila(const Liga& liga, const Partido& p, int lado, int entrada) {
  if (p.Alineacion[lado][entrada].Dorsal == 0) return 0;
  return GolesDeMarca(p.Alineacion[lado][entrada].Marca, FilaDePortero(liga, p, lado, entrada));
}

int PropiosDeFila(const Partido& p, int lado, int entrada) {
  if (p.Alineacion[lado][entrada].Dorsal == 0) return 0;
  return GolesPropiosDeMarca(p.Alineacion[lado][entrada].Marca);
}

// Recounts from the marks alone: two goals by a side 0 player and one own goal by side 1 give side
// 0 a count of 3.
std::array<int, 2> ContarGolesAsignados(const Liga& liga, const Partido& p) {
  std::array<int, 2> goles{};
  for (int lado = 0; lado < 2; ++lado)
    for (int k = 0; k < kEntradasUsadas; ++k) {
      goles[lado] += GolesDeFila(liga, p, lado, k);
      goles[1 - lado] += PropiosDeFila(p, lado, k);
    }
  return goles;
}

bool SumarGolEnFila(const Liga& liga, HojaPartido& hoja, int lado, int entrada) {
  const Partido& p = hoja.PartidoEnEdicion;
  if (p.Alineacion[lado][entrada].Dorsal == 0) return false;
  // With a score of 2 and two goals already credited, a third is refused.
  if (hoja.GolesAsignados[lado] >= p.Goles[lado]) return false;
  CambiarMarca(Entrada(hoja, lado, entrada), UnGol(FilaDePortero(liga, p, lado, entrada)));
  ++hoja.GolesAsignados[lado];
  return true;
}

bool RestarGolEnFila(const Liga& liga, HojaPartido& hoja, int lado, int entrada) {
  const Partido& p = hoja.PartidoEnEdicion;
  // The row's own count decides, not the side's counter, so a row cannot give back a goal that a
  // teammate holds. An empty row reads 0 and stops here too.
  if (GolesDeFila(liga, p, lado, entrada) <= 0) return false;
  CambiarMarca(Entrada(hoja, lado, entrada), -UnGol(FilaDePortero(liga, p, lado, entrada)));
  --hoja.GolesAsignados[lado];
  return true;
}

bool SumarPropioEnFila(HojaPartido& hoja, int lado, int entrada) {
  const Partido& p = hoja.PartidoEnEdicion;
  const int otro = 1 - lado;
  if (p.Alineacion[lado][entrada].Dorsal == 0) return false;
  // The limit is the other side's score: at 1-0, side 1 can be given one own goal and side 0 none.
  if (hoja.GolesAsignados[otro] >= p.Goles[otro]) return false;
  CambiarMarca(Entrada(hoja, lado, entrada), kMarcaPropia);
  ++hoja.GolesAsignados[otro];
  return true;
}

bool RestarPropioEnFila(HojaPartido& hoja, int lado, int entrada) {
  if (PropiosDeFila(hoja.PartidoEnEdicion, lado, entrada) <= 0) return false;
  CambiarMarca(Entrada(hoja, lado, entrada), -kMarcaPropia);
  --hoja.GolesAsignados[1 - lado];
  return true;
}

bool CambiarTarjetaEnFila(HojaPartido& hoja, int lado, int entrada) {
  EntradaAlineacion& e = Entrada(hoja, lado, entrada);
  if (e.Dorsal == 0) return false;
  e.Tarjeta = SiguienteTarjeta(e.Tarjeta);
  return true;
}

bool PedirFichaDeFila(const Liga& liga, HojaPartido& hoja, int lado, int entrada) {
  // Side and entry are recorded even when the row turns out empty; the card's origin, team and
  // player change only on success.
  hoja.LadoEnEdicion = lado;
  hoja.EntradaEnEdicion = entrada;
  const Partido& p = hoja.PartidoEnEdicion;
  if (!JugadorDeFila(liga, p, lado, entrada)) return false;
  hoja.OrigenFicha = kFichaDesdeHoja;
  hoja.EquipoSeleccionado = p.Equipos[lado];
  // The same search `JugadorDeFila` uses, so the card opens on the player the row displays.
  hoja.JugadorEnFicha = BuscarJugador(liga, p.Equipos[lado], p.Alineacion[lado][entrada].Dorsal);
  return true;
}

std::vector<EntradaLista> ListaPlantilla(const Liga& liga, const Partido& p, int lado) {
  std::vector<EntradaLista> jugadores;
  const int equipo = p.Equipos[lado];
  if (equipo < liga.Equipos.Entradas()) {
    const Lista<Jugador>& plantilla = liga.Equipos[equipo].Plantilla;
    for (int i = 0; i < plantilla.Entradas(); ++i)
      if (!DorsalEnAlineacion(p, lado, plantilla[i].Dorsal))
        jugadores.push_back({TextoDeJugador(plantilla[i]), i});
  }
  // Numbers padded to three characters make the text order numeric: "  7" comes before " 10". The
  // squad index travels with each text.
  std::stable_sort(jugadores.begin(), jugadores.end(),
                   [](const EntradaLista& a, const EntradaLista& b) { return a.texto < b.texto; });
  // Added after sorting because `ElegirEnLista` recognises these three by their positions 0, 1 and
  // 2.
  std::vector<EntradaLista> lista{{std::string(kListaCancelar), -1},
                                  {std::string(kListaNinguno), -1},
                                  {std::string(kListaNuevo), -1}};
  lista.insert(lista.end(), jugadores.begin(), jugadores.end());
  return lista;
}

void AbrirLista(const Liga& liga, HojaPartido& hoja, int lado, int entrada) {
  hoja.LadoEnEdicion = lado;
  hoja.EntradaEnEdicion = entrada;
  // The backup must precede the subtraction, or a cancel would restore the reduced counters.
  hoja.GolesAsignadosCopia = hoja.GolesAsignados;
  QuitarAportacion(liga, hoja, lado, entrada);
}

ResultadoLista ElegirEnLista(const Liga& liga, HojaPartido& hoja,
                             const std::vector<EntradaLista>& lista, int posicion) {
  EntradaAlineacion& e = Entrada(hoja, hoja.LadoEnEdicion, hoja.EntradaEnEdicion);
  if (posicion < 0 || posicion >= static_cast<int>(lista.size()) || posicion == 0) {
    hoja.GolesAsignados = hoja.GolesAsignadosCopia;
    return ResultadoLista::Cancelado;
  }
  if (posicion == 2) {
    const int equipo = hoja.PartidoEnEdicion.Equipos[hoja.LadoEnEdicion];
    if (liga.Equipos[equipo].Plantilla.Entradas() >= kMaxJugadoresPlantilla) {
      // The counters stay reduced, which matches a row that no longer credits anything.
      e = EntradaAlineacion{};
      return ResultadoLista::LimiteJugadores;
    }
    hoja.EquipoSeleccionado = equipo;
    hoja.JugadorEnFicha = -1;
    hoja.OrigenFicha = kFichaNuevaDesdeHoja;
    // The row is untouched so far: `FichaGuardadaEnHoja` fills it, or `FichaCanceladaEnHoja`
    // restores the counters.
    return ResultadoLista::FichaNueva;
  }
  if (posicion == 1) {
    e = EntradaAlineacion{};
    return ResultadoLista::Hecho;
  }
  const int equipo = hoja.PartidoEnEdicion.Equipos[hoja.LadoEnEdicion];
  // The new player starts with no goals and no card, so the counters reduced by `AbrirLista` are
  // already right.
  e = EntradaAlineacion{liga.Equipos[equipo].Plantilla[lista[posicion].jugador].Dorsal, 0, 0};
  return ResultadoLista::Hecho;
}

void FichaGuardadaEnHoja(HojaPartido& hoja, int dorsalAnterior, int dorsalNuevo,
                         const Partido& inicialGuardado) {
  const auto nuevo = static_cast<uint8_t>(dorsalNuevo);
  if (hoja.OrigenFicha == kFichaNuevaDesdeHoja) {
    Entrada(hoja, hoja.LadoEnEdicion, hoja.EntradaEnEdicion) = EntradaAlineacion{nuevo, 0, 0};
    return;
  }
  if (hoja.OrigenFicha != kFichaDesdeHoja || dorsalAnterior == dorsalNuevo) return;
  // The card renumbered the league's matches; the working copy follows on the player's side.
  hoja.PartidoInicial = inicialGuardado;
  for (int k = 0; k < kEntradasUsadas; ++k) {
    EntradaAlineacion& e = Entrada(hoja, hoja.LadoEnEdicion, k);
    if (e.Dorsal == dorsalAnterior) e.Dorsal = nuevo;
  }
}

void FichaCanceladaEnHoja(HojaPartido& hoja) {
  // Only the new-player route went through `AbrirLista`; a card opened from a name never touched
  // the counters.
  if (hoja.OrigenFicha == kFichaNuevaDesdeHoja) hoja.GolesAsignados = hoja.GolesAsignadosCopia;
}

EstadisticasLado CalcularEstadisticasLado(const Liga& liga, const Partido& p, int lado,
                                          bool soloTitulares) {
  EstadisticasLado r;
  double sumaEdad = 0, sumaAltura = 0;
  int conEdad = 0, conAltura = 0;
  const int filas = soloTitulares ? kTitulares : kEntradasUsadas;
  for (int k = 0; k < filas; ++k) {
    const Jugador* j = JugadorDeFila(liga, p, lado, k);
    if (!j) continue;
    // Class 0, unknown, is left out of the counts.
    if (j->Nacionalidad >= 1 && j->Nacionalidad <= 4) ++r.nacionalidades[j->Nacionalidad - 1];
    // Zero means unknown and must not drag the mean down: 1990, 0 and 1994 average 1992.
    if (j->Nacimiento != 0) {
      sumaEdad += j->Nacimiento;
      ++conEdad;
    }
    if (j->Altura != 0) {
      sumaAltura += j->Altura;
      ++conAltura;
    }
  }
  Media(r.edad, sumaEdad, conEdad);
  Media(r.altura, sumaAltura, conAltura);
  return r;
}

int32_t AsistenciaDeTexto(std::string_view texto) {
  const double v = ValorCaja(texto);
  if (v <= 0) return 0;
  return static_cast<int32_t>(std::nearbyint(v));
}

double FechaDeTexto(std::string_view texto, double fechaAnterior, int anioActual) {
  const bool conCifras = std::any_of(texto.begin(), texto.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  // No digits clears the date, while digits that do not parse keep the earlier one.
  if (!conCifras) return 0;
  return LeerFecha(texto, anioActual).value_or(fechaAnterior);
}

std::optional<int> RespuestaEncajados(std::optional<std::string> texto) {
  // An empty answer differs from "0", which is a real answer of no goals.
  if (!texto || Recortar(*texto).empty()) return std::nullopt;
  return static_cast<int>(std::nearbyint(ValorCaja(*texto)));
}

void AceptarHoja(EstadoLiga& estado, HojaPartido& hoja, const PreguntarEncajados& preguntar) {
  Partido& p = hoja.PartidoEnEdicion;
  p.ComentarioArbitral = EmpaquetarComentario(hoja.ComentarioEnEdicion, hoja.Posiciones);
  ActualizarContrastados(estado.liga, hoja.PartidoInicial, p);
  for (int lado = 0; lado < 2; ++lado) {
    std::optional<int> respuesta;
    // Without a question `preguntar` is not called and the split receives no answer.
    if (const auto pregunta = PreguntaGolesEncajados(estado.liga, p, lado))
      respuesta = preguntar(*pregunta);
    RepartirGolesEncajados(estado.liga, p, lado, respuesta);
  }
  // Stored last, once the split has finished changing the working copy.
  estado.liga.Partidos[estado.JornadaActual - 1][hoja.PartidoAbierto] = p;
}

}  // namespace tornelo
