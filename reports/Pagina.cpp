/*
 * Keeps the font, colour and position of a page and builds the aligned texts of the reports on
 * them. The placing methods turn an edge or a centre into a left x, set the position and call
 * Imprimir, which hands the text to the backend and moves on. Widths are measured in the current
 * font, so the font has to be set before a text is placed.
 */
#include "reports/Pagina.h"

#include <cmath>

namespace tornelo {

TextoAviso MensajeDe(ResultadoPapel resultado) {
  switch (resultado) {
    case ResultadoPapel::DemasiadoEstrecho:
      return {"Papel demasiado estrecho. Imposible Imprimir", "Error"};
    case ResultadoPapel::DemasiadoCorto:
      return {"Papel demasiado corto. Imposible Imprimir", "Error"};
    case ResultadoPapel::Correcto:
      break;
  }
  return {"", ""};
}

void Pagina::FijarFuente(const std::string& nombre, double puntos, bool negrita) {
  fuente_ = nombre;
  puntos_ = puntos;
  negrita_ = negrita;
  AplicarFuente();
}

void Pagina::FijarColor(int32_t color) {
  color_ = color;
}

void Pagina::FijarPosicion(double x, double y) {
  x_ = x;
  y_ = y;
}

void Pagina::Imprimir(std::string_view texto) {
  DibujarTexto(texto, x_, y_);
  x_ = 0;
  y_ += AltoLinea();
}

ResultadoPapel Pagina::ComprobarPapel(bool conAltura) const {
  // Width goes first: a page both too narrow and too short is reported as too narrow.
  if (Ancho() < kAnchoMinimoPapel) return ResultadoPapel::DemasiadoEstrecho;
  if (conAltura && Alto() < kAltoMinimoPapel) return ResultadoPapel::DemasiadoCorto;
  return ResultadoPapel::Correcto;
}

// Widths are measured in fractions of a twip; placements use whole twips.
static long Entero(double twips) {
  return std::lround(twips);
}

void Pagina::TituloCentrado(std::string_view texto, double puntos, int32_t color, double y) {
  FijarFuente(std::string(kFuenteInformes), puntos, true);
  FijarColor(color);
  FijarPosicion(static_cast<double>((Ancho() - Entero(AnchoTexto(texto))) / 2), y);
  Imprimir(texto);
  // Only the bold is undone; the title's family, size and colour stay set for whatever is printed
  // next.
  FijarFuente(fuente_, puntos_, false);
}

void Pagina::TextoDerecha(std::string_view texto, double borde, double y) {
  FijarPosicion(borde - AnchoTexto(texto), y);
  Imprimir(texto);
}

void Pagina::TextoIzquierda(std::string_view texto, double x, double y) {
  FijarPosicion(x, y);
  Imprimir(texto);
}

void Pagina::TextoCentrado(std::string_view texto, double centro, double y) {
  // Halved in whole twips: centre 5950 and a width of 120.6 give 5950 - 121 / 2 = 5890.
  FijarPosicion(static_cast<double>(Entero(centro) - Entero(AnchoTexto(texto)) / 2), y);
  Imprimir(texto);
}

}  // namespace tornelo
