#include "competition/RejillasTablas.h"

#include "competition/ControlesClasificacion.h"
#include "competition/RejillaClasificacion.h"
#include "league/Texto.h"
#include "reports/RejillaImpresa.h"

namespace tornelo {
namespace {

constexpr double kYTitulo = 1000;
constexpr double kPuntosTitulo = 10;
constexpr int kXRejilla = 50;
constexpr int kYRejilla = 1500;
constexpr int kAnchoImpresoClasificacion = 11000;
constexpr int kAltoImpresoPorEquipo = 350;
constexpr int kXZonas = 11050;
constexpr double kPuntosZonas = 8;
constexpr int32_t kAzulOscuro = 0x800000;  // red in the low byte
constexpr int kXSanciones = 350;

Alineacion AlineacionRejilla(AlineacionCelda a) {
  switch (a) {
    case AlineacionCelda::Izquierda:
      return Alineacion::Izquierda;
    case AlineacionCelda::Derecha:
      return Alineacion::Derecha;
    default:
      return Alineacion::Centro;
  }
}

void CabeceraClasificacion(Rejilla& r, bool expandida) {
  const auto& cabeceras = CabecerasClasificacion();
  for (int k = 0; k < kColumnasClasificacion; ++k) {
    r.FijarAnchoColumna(k, AnchoColumnaClasificacion(k, expandida));
    Celda& c = r.En(0, k);
    c.Texto = std::string(cabeceras[k]);
    c.Alinear = AlineacionRejilla(AlineacionColumnaClasificacion(k));
  }
}

void FilaClasificacionEnRejilla(Rejilla& r, int p, const FilaRejillaClasificacion& fila,
                                const MarcasFila& marcas, bool modoColor) {
  const auto colores = ColoresFilaClasificacion(marcas, modoColor);
  for (int k = 0; k < kColumnasClasificacion; ++k) {
    Celda& c = r.En(p, k);
    c.Texto = Utf8DesdeCp1252(fila.textos[k]);
    c.ColorFondo = ColorRejilla(colores[k]);
    c.Alinear = AlineacionRejilla(AlineacionColumnaClasificacion(k));
    c.Negrita = k != 2 || fila.puntosEnNegrita;
  }
  r.En(p, 1).Fuente = "Arial";
}

}  // namespace

int32_t ColorRejilla(int32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

Rejilla RejillaDeClasificacion(const EstadoLiga& liga, const EstadoClasificacion& estado,
                               const std::vector<MarcasFila>& marcas, bool modoColor,
                               bool expandida) {
  const int n = liga.NumEquipos;
  Rejilla r("Tabla", n + 1, kColumnasClasificacion);
  r.AltoFila = kAltoFilaClasificacion;
  r.FilasFijas = 1;
  r.ColumnasFijas = 2;
  CabeceraClasificacion(r, expandida);
  const MarcasFila sinMarcas;
  for (int p = 1; p <= n; ++p) {
    const MarcasFila& m = p - 1 < static_cast<int>(marcas.size()) ? marcas[p - 1] : sinMarcas;
    FilaClasificacionEnRejilla(r, p, FilaRejilla(p, liga, estado), m, modoColor);
  }
  return r;
}

Rejilla RejillaDeTablaX(const ContenidoTablaX& t) {
  const int filas = static_cast<int>(t.celdas.size());
  const int columnas = filas == 0 ? 0 : static_cast<int>(t.celdas[0].size());
  Rejilla r("TablaX", filas, columnas);
  r.FilasFijas = 1;
  r.ColumnasFijas = 2;
  for (int k = 0; k < columnas; ++k) r.FijarAnchoColumna(k, t.anchos[k]);
  for (int i = 0; i < filas; ++i)
    for (int k = 0; k < columnas; ++k) {
      const CeldaTablaX& origen = t.celdas[i][k];
      Celda& c = r.En(i, k);
      c.Texto = origen.texto;
      if (origen.color >= 0) c.ColorFondo = ColorRejilla(origen.color);
      c.Alinear = AlineacionRejilla(origen.alineacion);
    }
  return r;
}

Rejilla RejillaDeResultados(const EstadoLiga& liga, const ListaPartidos& lista) {
  const auto filas = FilasListaPartidos(liga, lista);
  Rejilla r("TablaResultados", static_cast<int>(filas.size()), 5);
  r.ColumnasFijas = 1;
  for (int k = 0; k < 5; ++k) r.FijarAnchoColumna(k, kAnchosListaPartidos[k]);
  for (int i = 0; i < static_cast<int>(filas.size()); ++i)
    for (int k = 0; k < 5; ++k) {
      Celda& c = r.En(i, k);
      c.Texto = filas[i][k];
      c.Alinear = k == 0 ? Alineacion::Derecha : Alineacion::Centro;
    }
  return r;
}

namespace {

void Titulo(Pagina& pagina, const std::string& texto) {
  pagina.TituloCentrado(texto, kPuntosTitulo, kNegro, kYTitulo);
}

void ZonasImpresasDeFila(Pagina& pagina, int producto, double y, double x) {
  const ZonasImpresas z = AbreviaturasZonas(producto);
  for (std::string_view abreviatura : z.superpuestas) pagina.TextoIzquierda(abreviatura, x, y);
  if (!z.resto.empty()) pagina.TextoIzquierda(z.resto, x + pagina.AnchoTexto("De"), y);
}

void Sanciones(Pagina& pagina, const EstadoLiga& liga, const EstadoClasificacion& estado) {
  pagina.FijarFuente(std::string(kFuenteInformes), kPuntosZonas, false);
  pagina.FijarColor(kNegro);
  double y = kAltoImpresoPorEquipo * liga.NumEquipos + 1550;
  for (const std::string& linea : LineasSancion(liga, estado)) {
    pagina.TextoIzquierda(linea, kXSanciones, y);
    y = pagina.Y() + 15;
  }
}

}  // namespace

ResultadoPapel ImprimirClasificacion(const EstadoLiga& liga, const EstadoClasificacion& estado,
                                     const Rejilla& rejilla, const std::vector<MarcasFila>& marcas,
                                     Pagina& pagina, bool& impreso) {
  impreso = false;
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  const int n = liga.NumEquipos;
  const int alto = kAltoImpresoPorEquipo * n;
  // With every column shown the grid is wider than the sheet: turned or split, never squeezed.
  const RejillaEnPapel papelRejilla =
      RepartirRejilla(rejilla, pagina, kAnchoImpresoClasificacion, alto);
  if (papelRejilla.apaisada) pagina.Apaisar();
  for (std::size_t h = 0; h < papelRejilla.hojas.size(); ++h) {
    if (h > 0) pagina.NuevaPagina();
    const Rejilla& hoja = papelRejilla.hojas[h];
    Titulo(pagina, "Clasificación del Campeonato de :  " + liga.TituloFichero);
    pagina.DibujarRejilla(hoja, kXRejilla, kYRejilla, hoja.AnchoTotal(), alto, papelRejilla.puntos);
    if (!marcas.empty()) {
      // Beside the grid, as far from it as the one-page print has them.
      const int x = kXRejilla + hoja.AnchoTotal() + (kXZonas - kXRejilla - kAnchoImpresoClasificacion);
      pagina.FijarFuente(std::string(kFuenteInformes), kPuntosZonas, false);
      pagina.FijarColor(kAzulOscuro);
      for (int i = 0; i < n && i < static_cast<int>(marcas.size()); ++i)
        ZonasImpresasDeFila(pagina, marcas[i].producto, AlturaZonaImpresa(i, n), x);
    }
    if (h == 0) Sanciones(pagina, liga, estado);
  }
  impreso = pagina.FinDocumento();
  return papel;
}

ResultadoPapel ImprimirTablaX(const EstadoLiga& liga, const Rejilla& rejilla, Pagina& pagina,
                              bool& impreso) {
  impreso = false;
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  Titulo(pagina, "Tabla de Resultados del Campeonato de :  " + liga.TituloFichero);
  const RectanguloTwips r = ImpresionTablaX(liga.NumEquipos);
  pagina.DibujarRejilla(rejilla, r.x, r.y, r.ancho, r.alto);
  impreso = pagina.FinDocumento();
  return papel;
}

}  // namespace tornelo
