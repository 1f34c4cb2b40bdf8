/*
 * Shows one picture, or a placeholder, in a sunken label and lets the mouse replace, clear or
 * enlarge it. PonerRuta sets the path, the file name, the picture and conFoto_ together and then
 * calls Pintar, which also runs on each resize. Elegir and Quitar emit Cambiada after it; a direct
 * call to PonerRuta emits nothing.
 */
#include "people/CajaFoto.h"

#include <QMouseEvent>

#include "ui/Aplicacion.h"
#include "ui/Dialogos.h"
#include "ui/ElegirFichero.h"
#include "ui/ImagenFichero.h"
#include "ui/PantLanzada.h"

namespace tornelo {

const char* const CajaFoto::kFiltroImagenes =
    "Archivos de Imagen (*.bmp *.jpg *.jpeg *.gif *.png *.wmf)";
const char* const CajaFoto::kPlaceholder = ":/equipo/foto.svg";

CajaFoto::CajaFoto(Aplicacion& app, const QString& consejo, QWidget* padre)
    : QLabel(padre), app_(app) {
  setToolTip(consejo);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
  setMinimumSize(24, 24);
  PonerRuta(QString());
}

void CajaFoto::PonerRuta(const QString& ruta) {
  ruta_ = ruta.trimmed();
  // A path never written is a run of zero bytes, and no file name goes on past one.
  fichero_ = ruta_.left(ruta_.indexOf(QChar(0))).trimmed();
  const QImage foto = fichero_.isEmpty() ? QImage() : LeerImagen(fichero_);
  conFoto_ = !foto.isNull();
  foto_ = conFoto_ ? QPixmap::fromImage(foto) : QPixmap(kPlaceholder);
  Pintar();
}

void CajaFoto::Elegir() {
  const QString ruta = ElegirFichero(app_.Cuadros(), ModoFichero::Abrir, kFiltroImagenes);
  if (ruta.isEmpty()) return;
  // Tried before PonerRuta, so an unreadable choice leaves the present picture and path in place
  // and emits no Cambiada.
  if (LeerImagen(ruta).isNull()) {
    app_.Cuadros().Mensaje("No se pudo abrir la imagen", QString());
    return;
  }
  PonerRuta(ruta);
  emit Cambiada();
}

void CajaFoto::Quitar() {
  PonerRuta(QString());
  emit Cambiada();
}

void CajaFoto::Ampliar() {
  if (fichero_.isEmpty()) return;
  // The viewer deletes itself on closing and the QPointer then turns null, so the next call builds
  // a new one; an open viewer is reused.
  if (!visor_) {
    visor_ = new PantLanzada(app_.Ventana());
    visor_->setAttribute(Qt::WA_DeleteOnClose);
  }
  visor_->MostrarFoto(fichero_);
  visor_->raise();
}

void CajaFoto::mouseDoubleClickEvent(QMouseEvent* ev) {
  if (ev->button() == Qt::LeftButton) Elegir();
}

void CajaFoto::mouseReleaseEvent(QMouseEvent* ev) {
  if (ev->button() != Qt::RightButton) return;
  if (ev->modifiers() & Qt::ShiftModifier)
    Quitar();
  else
    Ampliar();
}

void CajaFoto::resizeEvent(QResizeEvent* ev) {
  QLabel::resizeEvent(ev);
  Pintar();
}

// Stretched to the box, as the cards have always shown their pictures.
void CajaFoto::Pintar() {
  if (foto_.isNull() || contentsRect().isEmpty()) return;
  // Scaled from the full-size foto_ each time, so repeated resizing does not add up losses.
  setPixmap(foto_.scaled(contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace tornelo
