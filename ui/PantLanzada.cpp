/*
 * Shows one picture scaled by a zoom factor that mouse clicks change. MostrarFoto stores the
 * picture and resets the zoom, a button release steps the zoom, and both ask for a repaint, which
 * works out the target size afresh from the stored picture. The picture itself is never rescaled,
 * so zooming back and forth loses no quality.
 */
#include "ui/PantLanzada.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/ImagenFichero.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

constexpr float kEscalaMaxima = 5;
constexpr float kEscalaMinima = 0.1f;

// Pictures are painted at their size in hundredths of a millimetre taken as twips, which makes
// them about 1.76 times their natural size at zoom 1.
double Twips(int pixeles, int puntosPorMetro) {
  // Dots per metre times 0.0254 gives dots per inch; without a stated density 96 is used. So 96
  // pixels make one inch, or 2540 units, which Pixeles turns into 169 pixels on a 96 dpi screen.
  const double ppp = puntosPorMetro > 0 ? puntosPorMetro * 0.0254 : 96.0;
  return pixeles / ppp * 2540.0;
}

}  // namespace

PantLanzada::PantLanzada(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("PantLanzada");
  setWindowTitle("FOTO");
  // Closing this viewer, even as the last window, does not end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette blanco = palette();
  blanco.setColor(QPalette::Window, Qt::white);
  setPalette(blanco);
  setAutoFillBackground(true);
  setCursor(Qt::CrossCursor);
  resize(480, 360);
}

void PantLanzada::MostrarFoto(const QString& ruta) {
  const QImage foto = LeerImagen(ruta);
  if (!foto.isNull()) fotoGuardada_ = foto;
  // The zoom goes back to 1 even when the read failed and the old picture stays.
  escalaFoto_ = 1;
  update();
  show();
}

QSize PantLanzada::TamanoPintado() const {
  return QSize(
      Pixeles(this, Twips(fotoGuardada_.width(), fotoGuardada_.dotsPerMeterX()) * escalaFoto_),
      Pixeles(this, Twips(fotoGuardada_.height(), fotoGuardada_.dotsPerMeterY()) * escalaFoto_));
}

void PantLanzada::mouseReleaseEvent(QMouseEvent* ev) {
  if (ev->button() == Qt::LeftButton && escalaFoto_ < kEscalaMaxima)
    escalaFoto_ += escalaFoto_ < 1 ? 0.1f : 0.25f;
  else if (ev->button() == Qt::RightButton && escalaFoto_ > kEscalaMinima)
    escalaFoto_ -= escalaFoto_ > 1 ? 0.25f : 0.1f;
  else
    return;
  update();
}

void PantLanzada::paintEvent(QPaintEvent*) {
  if (fotoGuardada_.isNull()) return;
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  pintor.drawImage(QRect(QPoint(0, 0), TamanoPintado()), fotoGuardada_);
}

}  // namespace tornelo
