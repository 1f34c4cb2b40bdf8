#include "people/RejillaPartido.h"

#include "league/Texto.h"
#include "people/HojaPartido.h"
#include "people/Imagenes.h"
#include "people/Marca.h"

namespace tornelo {
namespace {

constexpr int kAnchos[kColumnasTitulares] = {450, 1800, 340, 350, 350};
constexpr int kAltoFilaTitulares = 240;

// Grid placement on paper (twips).
constexpr int kArribaTitulo = 1000;
constexpr int kSeparacionTitulo = 500;
constexpr int kArribaRejillas = 1500;
constexpr int kIzquierdaLocal = 2475;
constexpr int kIzquierdaVisitante = 5820;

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
  if (tarjeta < 1 || tarjeta >= kCodigosTarjeta) return {};
  return ":/partido/tarjeta" + std::to_string(tarjeta) + ".svg";
}

std::string ImagenBanderaHoja(int nacionalidad) {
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
  for (int k = 0; k < kFilasTitulares - 1; ++k) FilaJugador(r, liga, p, lado, k, color);
  return r;
}

ResultadoPapel ImprimirPartido(const Liga& liga, const Partido& p, const Rejilla& local,
                               const Rejilla& visitante, Pagina& pagina, bool& impreso) {
  const ResultadoPapel papel = pagina.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  pagina.FijarFuente(std::string(kFuenteInformes), 12, true);
  pagina.FijarColor(0);
  const double centro = pagina.Ancho() / 2.0;
  pagina.TextoDerecha(NombreCortoDe(liga, p, 0), centro - kSeparacionTitulo, kArribaTitulo);
  pagina.TextoCentrado(std::to_string(p.Goles[0]) + " - " + std::to_string(p.Goles[1]), centro,
                       kArribaTitulo);
  pagina.TextoIzquierda(NombreCortoDe(liga, p, 1), centro + kSeparacionTitulo, kArribaTitulo);
  for (auto [rejilla, x] : {std::pair{&local, kIzquierdaLocal}, {&visitante, kIzquierdaVisitante}})
    pagina.DibujarRejilla(*rejilla, x, kArribaRejillas, rejilla->AnchoTotal(),
                          rejilla->AltoFila * rejilla->Filas());
  impreso = pagina.FinDocumento();
  return papel;
}

}  // namespace tornelo
