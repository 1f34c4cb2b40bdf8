/*
 * Converts twips to pixels and back through the widget's logical resolution, and unpacks league
 * colours; at 96 dpi one pixel is 15 twips.
 */
#include "ui/UnidadesVista.h"

#include <QWidget>
#include <algorithm>

namespace tornelo {

namespace {
constexpr double kTwipsPorPulgada = 1440;

double PuntosPorPulgada(const QWidget* w) {
  // At least 1, because TwipsDe divides by it.
  return std::max(1, w->logicalDpiX());
}
}  // namespace

int Pixeles(const QWidget* w, double twips) {
  return qRound(twips * PuntosPorPulgada(w) / kTwipsPorPulgada);
}

int TwipsDe(const QWidget* w, double pixeles) {
  return qRound(pixeles * kTwipsPorPulgada / PuntosPorPulgada(w));
}

QColor ColorQt(uint32_t colorLiga) {
  // 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF; the top byte is ignored.
  return QColor(colorLiga & 0xFF, (colorLiga >> 8) & 0xFF, (colorLiga >> 16) & 0xFF);
}

}  // namespace tornelo
