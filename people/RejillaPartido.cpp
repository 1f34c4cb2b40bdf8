/*
 * Turns a match's line-ups into one grid per side and prints both under the names and the score.
 * RejillaTitulares builds a grid, with FilaJugador filling the rows that have a player.
 * ImprimirPartido receives the two finished grids, checks the paper first and passes a heading
 * callback to ImprimirRejillasPartido, which decides between one shared page and one grid after
 * the other.
 */
#include "people/RejillaPartido.h"

#include "league/Texto.h"
#include "people/HojaPartido.h"
#include "people/Imagenes.h"
#include "people/Marca.h"
#include "reports/RejillaImpresa.h"

namespace tornelo {
namespace {

constexpr int kAnchos[kColumnasTitulares] = {450, 1800, 340, 350, 350};
constexpr int kAltoFilaTitulares = 240;

// Grid placement on paper (twips).
constexpr int kArribaTitulo = 1000;
// The home name ends this far left of the page's centre and the away name starts this far right of
// it, leaving the middle to the score.
constexpr int kSeparacionTitulo = 500;
constexpr int kArribaRejillas = 1500;
constexpr int kHuecoRejillas = 300;
// With 15 rows a grid is 15 * 280 = 4200 twips high on paper, against 240 a row on screen.
constexpr int kAltoFilaImpresaPartido = 280;

void Cabecera(Rejilla& r) {
  const char* textos[kColumnasTitulares] = {"Nº", "Nombre", "", "", ""};
  const char* imagenes[kColumnasTitulares] = {"", "", ":/partido/cabecera_tarjeta.svg", kImagenGol,
                                              ":/partido/gol_propia.svg"};
  for (int c = 0; c < kColumnasTitulares; ++c) {
    Celda& celda = r.En(0, c);
    celda.Texto = textos[c];
    celda.Imagen = imagenes[c];
    celda.Negrita = true;
    celda.Alinear = Alineacion::Centro;
  }
}

std::string NumeroOVacio(int n) {
  return n == 0 ? std::string() : std::to_string(n);
}

void FilaJugador(Rejilla& r, const Liga& liga, const Partido& p, int lado, int entrada,
                 bool color) {
  const Jugador* j = JugadorDeFila(liga, p, lado, entrada);
  // An entry without a player leaves its row untouched, without text or position colour.
  if (!j) return;
  const EntradaAlineacion& e = p.Alineacion[lado][entrada];
  const int fila = entrada + 1;
  const auto fondo = static_cast<int32_t>(ColoresDemarcacion(j->Demarcacion, color));
  for (int c = 0; c < kColumnasTitulares; ++c) r.En(fila, c).ColorFondo = fondo;
  Celda& dorsal = r.En(fila, kColDorsal);
  dorsal.Texto = std::to_string(e.Dorsal);
  dorsal.Negrita = true;
  dorsal.Alinear = Alineacion::Centro;
  Celda& nombre = r.En(fila, kColNombre);
  nombre.Texto = Utf8DesdeCp1252(j->Apodo.Crudo());
  nombre.Imagen = ImagenBanderaHoja(j->Nacionalidad);
  r.En(fila, kColTarjeta).Imagen = ImagenTarjeta(e.Tarjeta);
  r.En(fila, kColTarjeta).Alinear = Alineacion::Centro;
  // Goals and own goals are formatted alike, so the loop runs over pairs of column and figure; a 0
  // comes out as an empty cell.
  for (auto [c, n] : {std::pair{kColGoles, GolesDeFila(liga, p, lado, entrada)},
                      {kColPropios, PropiosDeFila(p, lado, entrada)}}) {
    Celda& celda = r.En(fila, c);
    celda.Texto = NumeroOVacio(n);
    celda.Negrita = true;
    celda.Alinear = Alineacion::Centro;
  }
}

std::string NombreCortoDe(const Liga& liga, const Partido& p, int lado) {
  return Utf8DesdeCp1252(liga.NombresCortos[p.Equipos[lado]].Texto());
}

}  // namespace

std::string ImagenTarjeta(int tarjeta) {
  // Code 0 and codes outside the table give no path, so a damaged value cannot name a picture that
  // is not there.
  if (tarjeta < 1 || tarjeta >= kCodigosTarjeta) return {};
  return ":/partido/tarjeta" + std::to_string(tarjeta) + ".svg";
}

std::string ImagenBanderaHoja(int nacionalidad) {
  // Class 0 has a flag here and class 1 has none, the reverse of BanderaNacionalidad in the squad
  // grid.
  if (nacionalidad < 0 || nacionalidad >= kClasesNacionalidad || nacionalidad == 1) return {};
  return ImagenNacionalidad(nacionalidad);
}

Rejilla RejillaTitulares(const Liga& liga, const Partido& p, int lado, bool color) {
  Rejilla r("TablaTitulares" + std::to_string(lado), kFilasTitulares, kColumnasTitulares);
  r.FilasFijas = 1;
  r.ColumnasFijas = 1;
  r.AltoFila = kAltoFilaTitulares;
  for (int c = 0; c < kColumnasTitulares; ++c) r.FijarAnchoColumna(c, kAnchos[c]);
  Cabecera(r);
  // Row 0 is the header, so 15 rows hold entries 0 to 13, and entry k lands in row k + 1.
  for (int k = 0; k < kFilasTitulares - 1; ++k) FilaJugador(r, liga, p, lado, k, color);
  return r;
}

namespace {

// Both sides under the names: side by side, each in half the page between the margins, when
// both fit there at a readable size; otherwise one after the other, each as ImprimirRejilla
// sets it, the names and score heading every page.
void ImprimirRejillasPartido(const Rejilla& local, const Rejilla& visitante, Pagina& pagina,
                             const std::function<void(Pagina&)>& encabezado) {
  const int margen = pagina.Margen();
  // The width left to each grid. On a page 11900 wide with margins of 700 it is (11900 - 1400 -
  // 300) / 2 = 5100; the second grid then starts at 700 + 5100 + 300 = 6100 and ends at 11200,
  // right at the other margin.
  const int mitad = (pagina.Ancho() - 2 * margen - kHuecoRejillas) / 2;
  const RejillaEnPapel planes[2] = {
      RepartirRejilla(local, pagina, mitad, kAltoFilaImpresaPartido * local.Filas(), false),
      RepartirRejilla(visitante, pagina, mitad, kAltoFilaImpresaPartido * visitante.Filas(),
                      false)};
  const auto enUna = [](const RejillaEnPapel& p) { return p.hojas.size() == 1; };
  // Both sides have to pass both tests, a single sheet and room for each cell's text at the chosen
  // size. If one fails, neither grid is drawn side by side, so the two never end up in different
  // layouts.
  if (enUna(planes[0]) && enUna(planes[1]) &&
      CabeCadaCelda(planes[0].hojas[0], pagina, planes[0].puntos) &&
      CabeCadaCelda(planes[1].hojas[0], pagina, planes[1].puntos)) {
    // Drawn once here because the two grids share the page; in the other layout ImprimirRejilla
    // receives the callback instead.
    encabezado(pagina);
    int x = margen;
    for (const RejillaEnPapel& plan : planes) {
      const Rejilla& hoja = plan.hojas[0];
      pagina.DibujarRejilla(hoja, x, kArribaRejillas, hoja.AnchoTotal(),
                            kAltoFilaImpresaPartido * hoja.Filas(), plan.puntos);
      x += mitad + kHuecoRejillas;
    }
    return;
  }
  ImprimirRejilla(pagina, local, kArribaRejillas, kAltoFilaImpresaPartido, encabezado);
  // Both grids start at the same height, so without a new page the away grid would be drawn over
  // the home one.
  pagina.NuevaPagina();
  ImprimirRejilla(pagina, visitante, kArribaRejillas, kAltoFilaImpresaPartido, encabezado);
}

}  // namespace

ResultadoPapel ImprimirPartido(const Liga& liga, const Partido& partido, const Rejilla& local,
                               const Rejilla& visitante, Pagina& pagina, bool& impreso) {
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  // On refusal `impreso` is left as the caller set it, so the returned result has to be looked at
  // first.
  if (papel != ResultadoPapel::Correcto) return papel;
  ImprimirRejillasPartido(local, visitante, pagina, [&](Pagina& p) {
    // The heading can be drawn on several pages, so it sets its own font and colour each time
    // instead of relying on what was drawn before.
    p.FijarFuente(std::string(kFuenteInformes), 12, true);
    p.FijarColor(0);
    const double centro = p.Ancho() / 2.0;
    p.TextoDerecha(NombreCortoDe(liga, partido, 0), centro - kSeparacionTitulo, kArribaTitulo);
    p.TextoCentrado(std::to_string(partido.Goles[0]) + " - " + std::to_string(partido.Goles[1]),
                    centro, kArribaTitulo);
    p.TextoIzquierda(NombreCortoDe(liga, partido, 1), centro + kSeparacionTitulo, kArribaTitulo);
  });
  // `papel` only says that the paper check passed; whether the document was finished is reported
  // separately through `impreso`.
  impreso = pagina.FinDocumento();
  return papel;
}

}  // namespace tornelo
