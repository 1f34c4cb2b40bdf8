/*
 * Turns the standings, the cross-table and the results list into Rejilla objects, and prints the
 * first two. The builders fill texts, alignment, widths and, where the table has them, colours,
 * and store in each data row's Clave the team or the round and slot it stands for. The printing
 * functions take a finished grid and a Pagina, check the paper before drawing anything, then draw
 * title, coverage line and grid, and close the document last. Their return value is the result of
 * the paper check alone; `impreso` tells separately whether the document was finished.
 */
#include "competition/RejillasTablas.h"

#include "competition/ControlesClasificacion.h"
#include "competition/RejillaClasificacion.h"
#include "league/Texto.h"
#include "people/HojaPartido.h"
#include "reports/RejillaImpresa.h"

namespace tornelo {
namespace {

constexpr double kYTitulo = 1000;
constexpr double kPuntosTitulo = 10;
constexpr int kXRejilla = 50;
constexpr int kYRejilla = 1500;
constexpr int kAnchoImpresoClasificacion = 11000;
constexpr int kAltoImpresoPorEquipo = 350;
// Used only in a difference with kXRejilla and the printed width: 11050 - 50 - 11000 = 0, so the
// zone letters start right at the grid's edge.
constexpr int kXZonas = 11050;
constexpr double kPuntosZonas = 8;
constexpr int32_t kAzulOscuro = 0x800000;  // red in the low byte
constexpr int kXSanciones = 350;
constexpr double kPuntosAlcance = 9;
// Under the title's line (a line is about 1.3 times its points, 20 twips each) and above the grid.
constexpr double kYAlcance = kYTitulo + kPuntosTitulo * 20 * 1.3;
constexpr int kAnchoZonasImpresas = 700;     // the zone letters beside the grid
constexpr double kDiasCalendario = 2958466;  // 1/1/10000, past any date the program shows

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
    // Widths belong to the whole column, so `expandida` matters only here and the data rows need
    // not know about it.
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
    // The row texts are Windows-1252 and have to be converted before they go into the cell.
    c.Texto = Utf8DesdeCp1252(fila.textos[k]);
    c.ColorFondo = ColorRejilla(colores[k]);
    c.Alinear = AlineacionRejilla(AlineacionColumnaClasificacion(k));
    // Every column is bold; only the points column, number 2, can lose it, when the row says its
    // text is too long.
    c.Negrita = k != 2 || fila.puntosEnNegrita;
  }
  r.En(p, 1).Fuente = "Arial";
}

}  // namespace

// Swaps the first and third bytes and keeps the middle one: 0xFF0000 becomes 0x0000FF. Applying it
// twice gives the colour back. A negative "no colour" mark would come out as white, 0xFFFFFF, so
// callers must test for it first.
int32_t ColorRejilla(int32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

Rejilla RejillaDeClasificacion(const EstadoLiga& liga, const EstadoClasificacion& estado,
                               const std::vector<MarcasFila>& marcas, bool modoColor,
                               bool expandida) {
  const int n = liga.NumEquipos;
  // Row 0 is the header, which makes the grid row equal to the 1-based ranking position.
  Rejilla r("Tabla", n + 1, kColumnasClasificacion);
  r.AltoFila = kAltoFilaClasificacion;
  r.FilasFijas = 1;
  r.ColumnasFijas = 2;
  CabeceraClasificacion(r, expandida);
  const MarcasFila sinMarcas;
  for (int p = 1; p <= n; ++p) {
    // A position without marks gets default ones, so an empty `marcas` (zones not shown) still
    // builds every row.
    const MarcasFila& m = p - 1 < static_cast<int>(marcas.size()) ? marcas[p - 1] : sinMarcas;
    FilaClasificacionEnRejilla(r, p, FilaRejilla(p, liga, estado), m, modoColor);
    // The key ties the row to its team number; the ranking array counts from 0 and the rows from
    // 1.
    r.Clave(p).Equipo = estado.OrdenClasificacion[p - 1];
  }
  return r;
}

Rejilla RejillaDeTablaX(const ContenidoTablaX& t) {
  const int filas = static_cast<int>(t.celdas.size());
  // The header row decides the number of columns, so every other row and `anchos` must have at
  // least as many entries. No rows gives an empty grid.
  const int columnas = filas == 0 ? 0 : static_cast<int>(t.celdas[0].size());
  Rejilla r("TablaX", filas, columnas);
  r.FilasFijas = 1;
  r.ColumnasFijas = 2;
  for (int k = 0; k < columnas; ++k) r.FijarAnchoColumna(k, t.anchos[k]);
  // Row 0 is the header and gets no key; row i stands for the team at orden[i - 1].
  for (int i = 1; i < filas && i - 1 < static_cast<int>(t.orden.size()); ++i)
    r.Clave(i).Equipo = t.orden[i - 1];
  for (int i = 0; i < filas; ++i)
    for (int k = 0; k < columnas; ++k) {
      const CeldaTablaX& origen = t.celdas[i][k];
      Celda& c = r.En(i, k);
      c.Texto = origen.texto;
      // A negative colour means the grid's own background, so the cell keeps its default instead
      // of being set to white.
      if (origen.color >= 0) c.ColorFondo = ColorRejilla(origen.color);
      c.Alinear = AlineacionRejilla(origen.alineacion);
    }
  return r;
}

Rejilla RejillaDeResultados(const EstadoLiga& liga, const ListaPartidos& lista) {
  const auto filas = FilasListaPartidos(liga, lista);
  // There is no header here: grid row i is list entry i, and its key holds the round and slot that
  // identify the match.
  Rejilla r("TablaResultados", static_cast<int>(filas.size()), 5);
  r.ColumnasFijas = 1;
  for (int k = 0; k < 5; ++k) r.FijarAnchoColumna(k, kAnchosListaPartidos[k]);
  for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
    r.Clave(i).Jornada = filas[i].partido.Jornada;
    r.Clave(i).Hueco = filas[i].partido.Hueco;
    for (int k = 0; k < 5; ++k) {
      Celda& c = r.En(i, k);
      c.Texto = filas[i].textos[k];
      c.Alinear = k == 0 ? Alineacion::Derecha : Alineacion::Centro;
    }
  }
  return r;
}

namespace {

// The title, and under it what the table covers.
void Titulo(Pagina& pagina, const std::string& texto, const std::string& alcance) {
  pagina.TituloCentrado(texto, kPuntosTitulo, kNegro, kYTitulo);
  pagina.FijarFuente(std::string(kFuenteInformes), kPuntosAlcance, false);
  pagina.TextoCentrado(alcance, pagina.Ancho() / 2.0, kYAlcance);
}

// "1 a 10, 12, 15 a 20": runs of counted rounds.
std::string JornadasIncluidas(const EstadoLiga& liga, const EstadoClasificacion& estado) {
  std::string texto;
  // Rounds beyond the flags' size count as not included, which keeps the index inside the array.
  const int n = std::min<int>(liga.NumJornadas, static_cast<int>(estado.JornadaIncluida.size()));
  for (int j = 0; j < n; ++j) {
    // Only the first round of a run passes: included, with the previous one not included. Flags 1,
    // 1, 0, 1 give "1 a 2, 4"; the outer loop walks over the rest of each run and skips it here.
    if (!estado.JornadaIncluida[j] || (j > 0 && estado.JornadaIncluida[j - 1])) continue;
    int fin = j;
    while (fin + 1 < n && estado.JornadaIncluida[fin + 1]) ++fin;
    if (!texto.empty()) texto += ", ";
    texto += std::to_string(j + 1);
    if (fin > j) texto += " a " + std::to_string(fin + 1);
  }
  return texto.empty() ? "ninguna" : texto;
}

// Both limits are exclusive, so zero, negative values and anything from 1/1/10000 on print as "?"
// and never reach TextoDeFecha.
std::string Fecha(double dias) {
  return dias > 0 && dias < kDiasCalendario ? TextoDeFecha(dias) : std::string("?");
}

// The overlapping abbreviations are all drawn at the same x, one on top of another; the remaining
// text starts after the width of "De". The caller sets font and colour beforehand.
void ZonasImpresasDeFila(Pagina& pagina, int producto, double y, double x) {
  const ZonasImpresas z = AbreviaturasZonas(producto);
  for (std::string_view abreviatura : z.superpuestas) pagina.TextoIzquierda(abreviatura, x, y);
  if (!z.resto.empty()) pagina.TextoIzquierda(z.resto, x + pagina.AnchoTexto("De"), y);
}

void Sanciones(Pagina& pagina, const EstadoLiga& liga, const EstadoClasificacion& estado) {
  pagina.FijarFuente(std::string(kFuenteInformes), kPuntosZonas, false);
  pagina.FijarColor(kNegro);
  // The grid starts at 1500 and is 350 per team high, so the lines begin 50 twips below it: 7000 +
  // 1550 = 8550 for 20 teams.
  double y = kAltoImpresoPorEquipo * liga.NumEquipos + 1550;
  for (const std::string& linea : LineasSancion(liga, estado)) {
    pagina.TextoIzquierda(linea, std::max(kXSanciones, pagina.Margen()), y);
    // The next line follows from where the page's position ended up after the text, not from a
    // fixed step.
    y = pagina.Y() + 15;
  }
}

}  // namespace

std::string AlcanceImpreso(const EstadoLiga& liga, const EstadoClasificacion* estado) {
  std::string texto = "Liga: " + Recortar(liga.TituloFichero) + " · Jornadas ";
  // Without a state there is no filter to describe, so the full range of rounds and dates is
  // given.
  if (!estado) return texto + "1 a " + std::to_string(liga.NumJornadas) + " · Todas las fechas";
  texto += JornadasIncluidas(liga, *estado);
  if (!estado->Fechas) return texto + " · Todas las fechas";
  return texto + " · Fechas del " + Fecha(estado->FechaInicio) + " al " + Fecha(estado->FechaFin);
}

ResultadoPapel ImprimirClasificacion(const EstadoLiga& liga, const EstadoClasificacion& estado,
                                     const Rejilla& rejilla, const std::vector<MarcasFila>& marcas,
                                     Pagina& pagina, bool& impreso) {
  impreso = false;
  // Checked before anything else, so a refusal leaves with nothing drawn and `impreso` false.
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  const int n = liga.NumEquipos;
  const int alto = kAltoImpresoPorEquipo * n;
  // Inside the margins, with room for the zones beside the grid when they are shown.
  const int xRejilla = std::max(kXRejilla, pagina.Margen());
  // The room for the zone letters is taken off the grid's width only when there are marks to
  // print.
  const int zonas = marcas.empty() ? 0 : kAnchoZonasImpresas;
  const int ancho =
      std::min(kAnchoImpresoClasificacion, pagina.Ancho() - pagina.Margen() - xRejilla - zonas);
  // With every column shown the grid is wider than the sheet: turned or split, never squeezed.
  const RejillaEnPapel papelRejilla = RepartirRejilla(rejilla, pagina, ancho, alto);
  // The sheet is turned before the first drawing call. The grid's left edge and available width
  // were worked out earlier, on the page as it was.
  if (papelRejilla.apaisada) pagina.Apaisar();
  const std::string alcance = AlcanceImpreso(liga, &estado);
  for (std::size_t h = 0; h < papelRejilla.hojas.size(); ++h) {
    if (h > 0) pagina.NuevaPagina();
    const Rejilla& hoja = papelRejilla.hojas[h];
    Titulo(pagina, "Clasificación del Campeonato de :  " + liga.TituloFichero, alcance);
    // Each sheet is drawn at its own total width, which can differ from `ancho` when the grid was
    // split; the height is the same on all of them.
    pagina.DibujarRejilla(hoja, xRejilla, kYRejilla, hoja.AnchoTotal(), alto, papelRejilla.puntos);
    if (!marcas.empty()) {
      // Beside the grid, as far from it as the one-page print has them.
      const int x =
          xRejilla + hoja.AnchoTotal() + (kXZonas - kXRejilla - kAnchoImpresoClasificacion);
      pagina.FijarFuente(std::string(kFuenteInformes), kPuntosZonas, false);
      pagina.FijarColor(kAzulOscuro);
      // Bounded by both the teams and the marks. Index i is the ranking position minus one, the
      // same order as the grid's rows, so the letters line up with their team.
      for (int i = 0; i < n && i < static_cast<int>(marcas.size()); ++i)
        ZonasImpresasDeFila(pagina, marcas[i].producto, AlturaZonaImpresa(i, n), x);
    }
    // The sanction lines go on the first sheet only, while title and zones are repeated on each.
    // Sanciones sets its own font and black, because the zones may have left dark blue.
    if (h == 0) Sanciones(pagina, liga, estado);
  }
  // Printing counts as done only if the document closes properly; the paper result is returned
  // either way.
  impreso = pagina.FinDocumento();
  return papel;
}

ResultadoPapel ImprimirTablaX(const EstadoLiga& liga, const Rejilla& rejilla, Pagina& pagina,
                              bool& impreso) {
  impreso = false;
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  const std::string titulo = "Tabla de Resultados del Campeonato de :  " + liga.TituloFichero;
  const std::string alcance = AlcanceImpreso(liga, nullptr);
  // The rows as high as the original layout has them; the width is the page's.
  const RectanguloTwips r = ImpresionTablaX(liga.NumEquipos);
  // For 20 teams this is 6500 / 20 = 325, for 8 teams 4000 / 8 = 500. The inner maximum avoids a
  // division by zero without teams, the outer one a row of height 0.
  const int altoFila = std::max(1, r.alto / std::max<int>(1, liga.NumEquipos));
  // The title goes in as a callback for ImprimirRejilla to call; it captures local strings by
  // reference, which is fine only while that call lasts.
  ImprimirRejilla(pagina, rejilla, r.y, altoFila, [&](Pagina& p) { Titulo(p, titulo, alcance); });
  impreso = pagina.FinDocumento();
  return papel;
}

}  // namespace tornelo
