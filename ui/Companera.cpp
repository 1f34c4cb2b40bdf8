/*
 * Keeps an opener disabled while another window is open, by means of a guard object that is a
 * child of that window. Abrir makes the guard before showing the window. A non-spontaneous hide,
 * or the guard's destruction along with its window, leads to Liberar, whose work runs once.
 */
#include "ui/Companera.h"

#include <QEvent>

namespace tornelo {

namespace {
constexpr const char* kNombreGuardia = "tornelo_companera";
}

Companera::Companera(QWidget* ventana, const QList<QWidget*>& esperan, QWidget* enfocar)
    : QObject(ventana), enfocar_(enfocar) {
  setObjectName(kNombreGuardia);
  // Read before the loop below: disabling the widgets takes the focus away, and the control to
  // return to would be lost.
  if (enfocar) foco_ = enfocar->window()->focusWidget();
  for (QWidget* w : esperan)
    if (w) {
      esperan_.append(w);
      w->setEnabled(false);
    }
  ventana->installEventFilter(this);
}

Companera::~Companera() {
  Liberar();
}

void Companera::Abrir(QWidget* ventana, const QList<QWidget*>& esperan, QWidget* enfocar) {
  if (!Abierta(ventana)) {
    // A guard of an earlier opening that already let go is replaced.
    delete ventana->findChild<Companera*>(kNombreGuardia, Qt::FindDirectChildrenOnly);
    new Companera(ventana, esperan, enfocar);
  }
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
}

bool Companera::Abierta(const QWidget* ventana) {
  const auto* guardia = ventana->findChild<Companera*>(kNombreGuardia, Qt::FindDirectChildrenOnly);
  return guardia && !guardia->liberada_;
}

// Minimising hides a window spontaneously: that is not closing it.
bool Companera::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Hide && !evento->spontaneous()) Liberar();
  return QObject::eventFilter(objeto, evento);
}

void Companera::Liberar() {
  if (liberada_) return;
  liberada_ = true;
  for (const QPointer<QWidget>& w : esperan_)
    if (w) w->setEnabled(true);
  // Comes after the enabling loop, since a control that is still disabled fails this test and
  // would not get the focus.
  if (foco_ && foco_->isEnabled() && foco_->isVisible()) foco_->setFocus(Qt::OtherFocusReason);
  if (enfocar_) enfocar_->activateWindow();
}

}  // namespace tornelo
