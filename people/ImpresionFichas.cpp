/*
 * Prints the club sheet, the squad table and the player sheet onto a `Pagina`. The three functions
 * share one sequence: check the paper, give up before drawing if it is not right, draw, and close
 * the document. The caller therefore gets two results: the return value tells about the paper, and
 * `impreso` tells whether `FinDocumento` succeeded.
 */
#include "people/ImpresionFichas.h"

#include <algorithm>

#include "league/Texto.h"
#include "reports/RejillaImpresa.h"

namespace tornelo {
namespace {

constexpr int kYTitulo = 1000;
constexpr int kYRotulos = 1500;
constexpr int kYFotos = 1750;
constexpr int kXPrimeraFoto = 500;

void CuerpoOcho(Pagina& p) {
  p.FijarFuente(std::string(kFuenteInformes), 8, false);
}

}  // namespace

ResultadoPapel ImprimirEquipo(const std::string& nombreGuardado, const CamposEquipo& c, Pagina& p,
                              bool& impreso) {
  // Cleared first so that a refusal over the paper leaves it false.
  impreso = false;
  const ResultadoPapel papel = p.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  p.FijarColor(0);
  p.TituloCentrado("Datos del Equipo :  " + Recortar(nombreGuardado), 10, 0, kYTitulo);
  CuerpoOcho(p);
  static constexpr std::array<const char*, kFotosEquipo> kRotulos = {"Presidente", "Entrenador",
                                                                     "Estadio", "Escudo"};
  // The crest has no name beneath it, so this array is one shorter than the pictures; the test
  // against `kFotoEscudo` below keeps the index inside it.
  const std::array<std::string, kFotosEquipo - 1> nombres = {c.Presidente, c.Entrenador, c.Estadio};
  // Side by side: the coach 500 twips after the president's right edge, and so on.
  int x = kXPrimeraFoto;
  for (int f = 0; f < kFotosEquipo; ++f) {
    const TamanoCaja caja = kCajasEquipo[f];
    const double centro = x + caja.ancho / 2.0;
    // A missing picture leaves its space blank, and the captions stay in place.
    if (!c.Fotos[f].empty()) p.DibujarImagen(c.Fotos[f], x, kYFotos, caja.ancho, caja.alto);
    p.TextoCentrado(kRotulos[f], centro, kYRotulos);
    if (f < kFotoEscudo) p.TextoCentrado(Recortar(nombres[f]), centro, kYFotos + caja.alto);
    x += caja.ancho + 500;
  }
  // 500 below the crest's bottom edge, since the pictures start at 1750.
  const double y = 2250 + kCajasEquipo[kFotoEscudo].alto;
  p.TextoIzquierda("Nº de Socios: " + Recortar(c.Socios), 1000, y);
  // A value outside 0 to 4 prints as class 0 instead of reading past the table.
  const int clas = c.Clasificado >= 0 && c.Clasificado < 5 ? c.Clasificado : 0;
  p.TextoIzquierda(std::string("Clasificado para: ") + kClasificados[clas], 1000,
                   y + p.AltoLinea());
  impreso = p.FinDocumento();
  return papel;
}

ResultadoPapel ImprimirPlantilla(const std::string& nombreEquipo, const Rejilla& tabla, Pagina& p,
                                 bool& impreso) {
  impreso = false;
  const ResultadoPapel papel = p.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  p.FijarColor(0);
  const std::string titulo = "Plantilla del Equipo :  " + Recortar(nombreEquipo);
  const double arriba = std::max(200, p.Margen());
  // 55 rows to a page, as the squad's printout always had them.
  const int altoFila = std::max(1, (p.Alto() - 600) / 55);
  // The heading is drawn by the callback, with the table starting 300 below it.
  ImprimirRejilla(p, tabla, static_cast<int>(arriba) + 300, altoFila, [&](Pagina& pagina) {
    pagina.FijarColor(0);
    pagina.TituloCentrado(titulo, 10, 0, arriba);
  });
  impreso = p.FinDocumento();
  return papel;
}

ResultadoPapel ImprimirJugador(const HojaJugador& h, Pagina& p, bool& impreso) {
  impreso = false;
  const ResultadoPapel papel = p.ComprobarPapel(true);
  if (papel != ResultadoPapel::Correcto) return papel;
  p.FijarColor(0);
  p.TituloCentrado("Datos del Jugador :  " + Recortar(h.nombreGuardado), 10, 0, kYTitulo);
  CuerpoOcho(p);
  const double centro = kXPrimeraFoto + kCajaJugador.ancho / 2.0;
  p.TextoCentrado("FOTO", centro, kYRotulos);
  if (!h.foto.empty())
    p.DibujarImagen(h.foto, kXPrimeraFoto, kYFotos, kCajaJugador.ancho, kCajaJugador.alto);
  p.TextoCentrado(h.apodo, centro, kYFotos + kCajaJugador.alto);
  // The photo ends at 500 plus its width, so the text column begins 1000 to its right.
  const double x = 1500 + kCajaJugador.ancho;
  double y = 1800;
  // The pairs hold pointers into `h`, so no text is copied; the order here is the order on paper.
  for (const auto& [rotulo, texto] : {std::pair{"Dorsal: ", &h.dorsal},
                                      {"Año de Nacimiento: ", &h.nacimiento},
                                      {"Nacionalidad: ", &h.nacionalidad},
                                      {"Demarcación: ", &h.demarcacion},
                                      {"Goles: ", &h.goles},
                                      {"Partidos Jugados: ", &h.jugados},
                                      {"Tarjetas Amarillas: ", &h.amarillas},
                                      {"Tarjetas Rojas: ", &h.rojas}}) {
    p.TextoIzquierda(rotulo + *texto, x, y);
    y += p.AltoLinea();
  }
  impreso = p.FinDocumento();
  return papel;
}

}  // namespace tornelo
