#include "people/ListasJugadores.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

#include "league/FormatoNumeros.h"
#include "league/Orden.h"
#include "people/Contraste.h"
#include "people/Imagenes.h"
#include "people/Marca.h"
#include "people/PartidoJugador.h"
#include "reports/RejillaImpresa.h"

namespace tornelo {

namespace {

constexpr std::array<int, kColumnasGoles> kAnchosGoles = {2200, 2200, 500, 400, 600, 0,
                                                          0,    365,  450, 625, 450};

int Plantilla(const Liga& liga, int equipo) {
  return liga.Equipos[equipo].Plantilla.Entradas();
}

// The figures a list reads from a player.
struct Cifras {
  int cuenta = 0;  // column 2
  bool listado = false;
};

int GolesDeCampo(const Jugador& j) {
  return j.GolesJugador % kMarcaPropia;
}

// A goalkeeper's goals conceded: counted from the matches when contrasted, as typed otherwise.
int Encajados(const Liga& liga, int numEquipos, int equipo, int jugador) {
  const Jugador& j = liga.Equipos[equipo].Plantilla[jugador];
  if (EsCierto(j.Contrastado)) return GolesEncajados(liga, numEquipos, equipo, jugador);
  return GolesDeCampo(j);
}

Cifras CifrasDe(const Liga& liga, int numEquipos, TipoLista tipo, int equipo, int jugador) {
  const Jugador& j = liga.Equipos[equipo].Plantilla[jugador];
  const bool portero = EsPortero(j);
  switch (tipo) {
    case TipoLista::Goleadores: {
      const int goles = portero ? j.GolesPortero : GolesDeCampo(j);
      return {goles, goles > 0 && j.Jugados > 0};
    }
    case TipoLista::Porteros:
      if (!portero) return {};
      return {Encajados(liga, numEquipos, equipo, jugador), j.Jugados > 0};
    case TipoLista::Amonestados:
      return {j.Amarillas, j.Amarillas > 0};
    case TipoLista::Expulsados:
      return {j.Rojas, j.Rojas > 0};
    case TipoLista::Todos:
      return {portero ? Encajados(liga, numEquipos, equipo, jugador) : GolesDeCampo(j), true};
  }
  return {};
}

std::string Utf8(const std::string& cp1252) {
  return Utf8DesdeCp1252(cp1252);
}

// " 5" below 10, "10" from there, and nothing for no goals.
std::string TextoCuenta(int n) {
  if (n == 0) return {};
  return n > 0 && n < 10 ? " " + std::to_string(n) : std::to_string(n);
}

std::string SiNoCero(int n) {
  return n == 0 ? std::string() : std::to_string(n);
}

std::string CeldaJugador(const Jugador& j) {
  return Utf8(j.Apodo.Texto()) + " (" + std::to_string(j.Dorsal) + ")";
}

int ColumnaJugador(TipoLista tipo) {
  return tipo == TipoLista::Todos ? kColSegunda : kColPrimera;
}
int ColumnaEquipoVisible(TipoLista tipo) {
  return tipo == TipoLista::Todos ? kColPrimera : kColSegunda;
}

// Fills every cell of row `fila` but the coefficient of "Porteros", which needs the whole list.
void RellenarFila(Rejilla& t, int fila, TipoLista tipo, const Liga& liga, int numEquipos,
                  int equipo, int jugador, std::string_view separador) {
  const Jugador& j = liga.Equipos[equipo].Plantilla[jugador];
  const Cifras c = CifrasDe(liga, numEquipos, tipo, equipo, jugador);
  Celda& cJugador = t.En(fila, ColumnaJugador(tipo));
  cJugador.Texto = CeldaJugador(j);
  cJugador.Imagen = ImagenBandera(j.Nacionalidad);
  t.En(fila, ColumnaEquipoVisible(tipo)).Texto = Utf8(liga.NombresCortos[equipo].Texto());
  t.En(fila, kColCuenta).Texto = TextoCuenta(c.cuenta);
  t.En(fila, kColJugados).Texto =
      tipo == TipoLista::Todos ? SiNoCero(j.Jugados) : std::to_string(j.Jugados);
  // A player typed in with cards and no match has no ratio: the cell stays empty.
  t.En(fila, kColMedia).Texto = j.Jugados == 0 || tipo == TipoLista::Porteros
                                    ? std::string()
                                    : FormatoDecimal(c.cuenta, j.Jugados, 1, 2, separador);
  t.En(fila, kColEquipo).Texto = std::to_string(equipo);
  t.En(fila, kColPosicion).Texto = std::to_string(jugador);
  t.Clave(fila) = {.Equipo = equipo, .Jugador = jugador};
  t.En(fila, kColAltura).Texto = SiNoCero(j.Altura);
  t.En(fila, kColFin).Texto = SiNoCero(j.FinContrato);
  t.En(fila, kColClausula).Texto = SiNoCero(j.Clausula);
  t.En(fila, kColFicha).Texto = SiNoCero(j.Ficha);
}

void DarFormatoFila(Rejilla& t, int fila) {
  for (int c = 0; c < kColumnasGoles; ++c) {
    Celda& celda = t.En(fila, c);
    const bool izquierda = c == kColPrimera || c == kColSegunda || c == kColMedia;
    celda.Alinear = izquierda ? Alineacion::Izquierda : Alineacion::Centro;
    celda.Negrita = c == kColCuenta || c == kColJugados;
  }
}

void Cabecera(Rejilla& t, TipoLista tipo) {
  const bool todos = tipo == TipoLista::Todos;
  const std::array<std::string, kColumnasGoles> textos = {
      todos ? "Equipo" : "Jugador",
      todos ? "Jugador" : "Equipo",
      "",
      "P.J.",
      tipo == TipoLista::Porteros ? "Coef." : "Media",
      "",
      "",
      "Alt.",
      "Fin",
      "Clau.",
      "Ficha"};
  for (int c = 0; c < kColumnasGoles; ++c) t.En(0, c).Texto = textos[c];
  t.En(0, kColCuenta).Imagen = ImagenCabecera(tipo);
  DarFormatoFila(t, 0);
}

int Entero(const Rejilla& t, int fila, int columna) {
  return std::atoi(t.En(fila, columna).Texto.c_str());
}

const Jugador* JugadorDeFila(const Rejilla& t, int fila, const Liga& liga) {
  const int equipo = t.Clave(fila).Equipo;
  const int jugador = t.Clave(fila).Jugador;
  if (equipo < 0 || equipo >= liga.Equipos.Entradas()) return nullptr;
  if (jugador < 0 || jugador >= Plantilla(liga, equipo)) return nullptr;
  return &liga.Equipos[equipo].Plantilla[jugador];
}

// "Porteros": with v the most matches any listed goalkeeper played, (C + v − P) / P.
void Coeficientes(Rejilla& t, std::string_view separador) {
  int v = 0;
  for (int f = 1; f < t.Filas(); ++f) v = std::max(v, Entero(t, f, kColJugados));
  for (int f = 1; f < t.Filas(); ++f) {
    const int p = Entero(t, f, kColJugados);
    const int c = Entero(t, f, kColCuenta);
    t.En(f, kColMedia).Texto = FormatoDecimal(c + v - p, p, 1, 2, separador);
  }
}

int SumaCuentas(const Rejilla& t) {
  int total = 0;
  for (int f = 1; f < t.Filas(); ++f) total += Entero(t, f, kColCuenta);
  return total;
}

std::string TituloTodos(const Liga& liga, int numEquipos) {
  int goles = 0, propios = 0, jugadores = 0;
  for (int e = 0; e < numEquipos; ++e)
    for (int k = 0; k < Plantilla(liga, e); ++k) {
      const Jugador& j = liga.Equipos[e].Plantilla[k];
      goles += EsPortero(j) ? j.GolesPortero : GolesDeCampo(j);
      propios += j.GolesJugador / kMarcaPropia;
      ++jugadores;
    }
  return "Todos los JUGADORES (" + std::to_string(goles) + " Goles + " + std::to_string(propios) +
         " en Pp.) [" + std::to_string(jugadores) + " Jug.]";
}

std::string Titulo(const ListaGoles& l, const Liga& liga, int numEquipos) {
  const std::string total = std::to_string(SumaCuentas(l.tabla));
  switch (l.tipo) {
    case TipoLista::Goleadores:
      return "Goleadores (" + total + " Goles)";
    case TipoLista::Porteros:
      return "Porteros";
    case TipoLista::Amonestados:
      return "Tarjetas (" + total + " Amarillas)";
    case TipoLista::Expulsados:
      return "Expulsados (" + total + " Expulsiones)";
    case TipoLista::Todos:
      break;
  }
  return TituloTodos(liga, numEquipos);
}

void PrimerOrden(ListaGoles& l) {
  Rejilla& t = l.tabla;
  switch (l.tipo) {
    case TipoLista::Porteros:  // already by matches played, for the coefficients
      OrdenarTablaGoles(t, kColMedia, std::nullopt, true, true);
      l.orden = kColMedia;
      return;
    case TipoLista::Todos:
      OrdenarTablaGoles(t, kColPrimera, kColSegunda, false, true);
      l.orden = 0;
      return;
    default:
      OrdenarTablaGoles(t, kColCuenta, kColJugados, true, false);
      l.orden = kColCuenta;
  }
}

// The number a cell shows; either decimal separator is read, and an empty cell is 0.
double Valor(const std::string& texto) {
  std::string t = texto;
  std::replace(t.begin(), t.end(), ',', '.');
  return std::strtod(t.c_str(), nullptr);
}

// -1, 0 or 1 as the texts of column `c` compare in Spanish order.
int CompararTexto(const Rejilla& t, int a, int b, int c) {
  return CompararEspanol(t.En(a, c).Texto, t.En(b, c).Texto);
}

}  // namespace

std::string ImagenCabecera(TipoLista tipo) {
  switch (tipo) {
    case TipoLista::Amonestados:
      return kImagenAmarilla;
    case TipoLista::Expulsados:
      return kImagenRoja;
    default:
      return kImagenGol;
  }
}

std::string ImagenBandera(int nacionalidad) {
  return ImagenNacionalidad(ClaseNacionalidad(nacionalidad));
}

bool ListaDisponible(const Liga& liga, int numEquipos, TipoLista tipo) {
  if (tipo == TipoLista::Todos) return HayJugadores(liga, numEquipos);
  for (int e = 0; e < numEquipos; ++e)
    for (int k = 0; k < Plantilla(liga, e); ++k) {
      const Jugador& j = liga.Equipos[e].Plantilla[k];
      switch (tipo) {
        // Only outfield scorers open the list; it then takes scoring goalkeepers too.
        case TipoLista::Goleadores:
          if (!EsPortero(j) && GolesDeCampo(j) > 0 && j.Jugados > 0) return true;
          break;
        case TipoLista::Porteros:
          if (EsPortero(j) && j.Jugados > 0) return true;
          break;
        case TipoLista::Amonestados:
          if (j.Amarillas > 0) return true;
          break;
        case TipoLista::Expulsados:
          if (j.Rojas > 0) return true;
          break;
        case TipoLista::Todos:
          break;
      }
    }
  return false;
}

std::optional<ListaGoles> ConstruirListaGoles(const Liga& liga, int numEquipos, TipoLista tipo,
                                              bool expandida, bool color,
                                              std::string_view separador) {
  if (!ListaDisponible(liga, numEquipos, tipo)) return std::nullopt;
  ListaGoles l;
  l.tipo = tipo;
  Rejilla& t = l.tabla = Rejilla(std::string(kNombreTablaGoles), 1, kColumnasGoles);
  t.FilasFijas = 1;
  Cabecera(t, tipo);
  // The listed players first, then the grid sized once: growing it row by row copied it whole
  // each time, seconds on a league of 26 squads of 50.
  std::vector<std::pair<int, int>> listados;
  for (int e = 0; e < numEquipos; ++e)
    for (int k = 0; k < Plantilla(liga, e); ++k)
      if (CifrasDe(liga, numEquipos, tipo, e, k).listado) listados.emplace_back(e, k);
  t.Redimensionar(1 + static_cast<int>(listados.size()), kColumnasGoles);
  for (std::size_t i = 0; i < listados.size(); ++i) {
    const int fila = static_cast<int>(i) + 1;
    RellenarFila(t, fila, tipo, liga, numEquipos, listados[i].first, listados[i].second, separador);
    DarFormatoFila(t, fila);
  }
  l.titulo = Titulo(l, liga, numEquipos);
  if (tipo == TipoLista::Porteros) {
    OrdenarTablaGoles(t, kColJugados, std::nullopt, true, true);
    Coeficientes(t, separador);
  }
  PrimerOrden(l);
  for (int c = 0; c < kColumnasGoles; ++c) t.FijarAnchoColumna(c, kAnchosGoles[c]);
  AnchosTablaGoles(t, expandida);
  ColorearTablaGoles(t, liga, color);
  return l;
}

void RefrescarFilaGoles(ListaGoles& lista, int fila, const Liga& liga, int numEquipos, bool color,
                        std::string_view separador) {
  Rejilla& t = lista.tabla;
  if (fila < 1 || fila >= t.Filas() || !JugadorDeFila(t, fila, liga)) return;
  const int equipo = t.Clave(fila).Equipo;
  const int jugador = t.Clave(fila).Jugador;
  const std::string coeficiente = t.En(fila, kColMedia).Texto;
  RellenarFila(t, fila, lista.tipo, liga, numEquipos, equipo, jugador, separador);
  if (lista.tipo == TipoLista::Porteros) t.En(fila, kColMedia).Texto = coeficiente;
  const int32_t fondo =
      color ? static_cast<int32_t>(ColoresDemarcacion(JugadorDeFila(t, fila, liga)->Demarcacion))
            : kBlanco;
  for (int c = 0; c < kColumnasGoles; ++c) t.En(fila, c).ColorFondo = fondo;
}

void OrdenarTablaGoles(Rejilla& tabla, int columna, std::optional<int> desempate, bool numerico,
                       bool ascendente) {
  std::vector<int> filas(std::max(0, tabla.Filas() - 1));
  std::iota(filas.begin(), filas.end(), 1);
  // A number is read once per row, not at every comparison.
  std::vector<double> valores, desempates;
  if (numerico)
    for (int f = 0; f < tabla.Filas(); ++f) {
      valores.push_back(Valor(tabla.En(f, columna).Texto));
      desempates.push_back(desempate ? Valor(tabla.En(f, *desempate).Texto) : 0);
    }
  const auto comparar = [&](int a, int b, int c, const std::vector<double>& v) {
    if (!numerico) return CompararTexto(tabla, a, b, c);
    return v[a] < v[b] ? -1 : (v[a] > v[b] ? 1 : 0);
  };
  std::stable_sort(filas.begin(), filas.end(), [&](int a, int b) {
    int r = comparar(a, b, columna, valores);
    if (r == 0 && desempate) r = comparar(a, b, *desempate, desempates);
    return ascendente ? r < 0 : r > 0;
  });
  // The cells and keys move to their new rows; nothing else of the grid is copied.
  std::vector<Celda> celdas(filas.size() * tabla.Columnas());
  std::vector<ClaveFila> claves(filas.size());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    for (int c = 0; c < tabla.Columnas(); ++c)
      celdas[i * tabla.Columnas() + c] = std::move(tabla.En(filas[i], c));
    claves[i] = tabla.Clave(filas[i]);
  }
  for (std::size_t i = 0; i < filas.size(); ++i) {
    for (int c = 0; c < tabla.Columnas(); ++c)
      tabla.En(static_cast<int>(i) + 1, c) = std::move(celdas[i * tabla.Columnas() + c]);
    tabla.Clave(static_cast<int>(i) + 1) = claves[i];
  }
}

void OrdenarPorEtiqueta(ListaGoles& lista, int etiqueta, bool ascendente) {
  if (etiqueta < 0 || etiqueta >= kColumnasGoles) return;
  lista.orden = etiqueta;
  const std::optional<int> desempate =
      etiqueta <= kColJugados ? std::optional<int>(etiqueta + 1) : std::nullopt;
  OrdenarTablaGoles(lista.tabla, etiqueta, desempate, etiqueta > kColSegunda, ascendente);
}

int EtiquetaNombres(TipoLista tipo) {
  return ColumnaJugador(tipo);
}
int EtiquetaEquipos(TipoLista tipo) {
  return ColumnaEquipoVisible(tipo);
}

void ColorearTablaGoles(Rejilla& tabla, const Liga& liga, bool color) {
  for (int f = 1; f < tabla.Filas(); ++f) {
    const Jugador* j = JugadorDeFila(tabla, f, liga);
    const int32_t fondo =
        color && j ? static_cast<int32_t>(ColoresDemarcacion(j->Demarcacion)) : kBlanco;
    for (int c = 0; c < tabla.Columnas(); ++c) tabla.En(f, c).ColorFondo = fondo;
  }
}

void AnchosTablaGoles(Rejilla& tabla, bool expandida) {
  for (int c = kColAltura; c <= kColFicha; ++c)
    tabla.FijarAnchoColumna(c, expandida ? kAnchosGoles[c] : 0);
}

ResultadoPapel ImprimirTablaGoles(const Rejilla& tabla, const std::string& titulo, Pagina& pagina) {
  const ResultadoPapel papel = pagina.ComprobarPapel(false);
  if (papel != ResultadoPapel::Correcto) return papel;
  const double arriba = std::max(500, pagina.Margen());
  ImprimirRejilla(pagina, tabla, kArribaTablaGoles, kAltoFilaImpresaGoles,
                  [&](Pagina& p) { p.TituloCentrado(titulo, 12, kNegro, arriba); });
  pagina.FinDocumento();
  return ResultadoPapel::Correcto;
}

std::optional<PartidosDeJugador> PartidosDeFilaGoles(const ListaGoles& lista, int fila, int columna,
                                                     const EstadoLiga& estado) {
  if (columna != kColCuenta && columna != kColJugados) return std::nullopt;
  if (fila < 1 || fila >= lista.tabla.Filas()) return std::nullopt;
  const Jugador* j = JugadorDeFila(lista.tabla, fila, estado.liga);
  if (!j) return std::nullopt;
  const int equipo = lista.tabla.Clave(fila).Equipo;
  ClasePartido clase = ClasePartido::Jugados;
  if (columna == kColCuenta)
    clase = lista.tipo == TipoLista::Amonestados  ? ClasePartido::Amarilla
            : lista.tipo == TipoLista::Expulsados ? ClasePartido::Roja
                                                  : ClasePartido::ConGoles;
  const bool golesDePortero = lista.tipo == TipoLista::Goleadores;
  PartidosDeJugador r;
  r.lista = PartidosDelJugador(estado, equipo, j->Dorsal, clase, golesDePortero);
  if (r.lista.Vacia()) return std::nullopt;
  r.titulo = TituloPartidosDelJugador(*j, clase);
  return r;
}

}  // namespace tornelo
