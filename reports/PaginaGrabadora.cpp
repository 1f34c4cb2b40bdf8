/*
 * Stores each text and drawing in a list, with its place and the page it fell on, where a printing
 * page would paint it. Texts also take the font and colour current at that moment, so later
 * changes of state do not alter what was recorded.
 */
#include "reports/PaginaGrabadora.h"

#include <utility>

#include "reports/Rejilla.h"

namespace tornelo {

double PaginaGrabadora::AnchoTexto(std::string_view texto) const {
  int caracteres = 0;
  for (char c : texto) {
    // "ñ" is the bytes C3 B1; B1 is skipped, so it counts once and is 120 twips wide at 12 points.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;  // not a continuation
  }
  return caracteres * Puntos() * kAvancePorPunto;
}

void PaginaGrabadora::DibujarImagen(const std::string& ruta, int x, int y, int ancho, int alto) {
  dibujos_.push_back({ruta, x, y, ancho, alto, paginas_, Rejilla(), 0});
}

void PaginaGrabadora::DibujarRecuadro(int x, int y, int ancho, int alto) {
  dibujos_.push_back({"recuadro", x, y, ancho, alto, paginas_, Rejilla(), 0});
}

void PaginaGrabadora::DibujarRejilla(const Rejilla& rejilla, int x, int y, int ancho, int alto,
                                     double puntos) {
  dibujos_.push_back({rejilla.Nombre(), x, y, ancho, alto, paginas_, rejilla, puntos});
}

bool PaginaGrabadora::Apaisar() {
  if (!textos_.empty() || !dibujos_.empty() || paginas_ > 0) return false;
  // Swapped only the first time, so a second call on a blank page leaves it sideways.
  if (!apaisada_) std::swap(ancho_, alto_);
  apaisada_ = true;
  return true;
}

void PaginaGrabadora::DibujarTexto(std::string_view texto, double x, double y) {
  textos_.push_back({std::string(texto), x, y, Fuente(), Puntos(), Negrita(), Color(), paginas_});
}

bool PaginaGrabadora::Terminar() {
  ++terminados_;
  return true;
}

}  // namespace tornelo
