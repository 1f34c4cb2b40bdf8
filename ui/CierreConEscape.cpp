/*
 * An application-wide event filter catches a plain Escape arriving at a top-level window and
 * passes it to Cerrar, which clicks a cancelling button if it finds one and otherwise closes the
 * window if it has a close box.
 */
#include "ui/CierreConEscape.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace tornelo {
namespace {

bool TieneCajaDeCierre(const QWidget* ventana) {
  const Qt::WindowFlags f = ventana->windowFlags();
  // Without CustomizeWindowHint the window has the default title bar, close box included.
  return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

QAbstractButton* BotonDeCancelar(QWidget* ventana) {
  for (auto* b : ventana->findChildren<QAbstractButton*>()) {
    // The search goes through all descendants, so buttons of child windows have to be left out
    // here.
    if (b->window() != ventana || !b->isVisibleTo(ventana) || !b->isEnabled()) continue;
    // The mnemonic mark goes first, so "&Cerrar" matches "Cerrar".
    const QString texto = QString(b->text()).remove('&');
    if (texto == "Cancelar" || texto == "Cerrar" || texto == "NO") return b;
  }
  return nullptr;
}

}  // namespace

void CierreConEscape::Instalar(QWidget* principal) {
  auto* regla = qApp->findChild<CierreConEscape*>(QString(), Qt::FindDirectChildrenOnly);
  if (!regla) {
    regla = new CierreConEscape(qApp);
    qApp->installEventFilter(regla);
  }
  // Set on every call, so a later call replaces the excluded window without installing a second
  // filter.
  regla->principal_ = principal;
}

bool CierreConEscape::Cerrar(QWidget* ventana) {
  // A dialog has Qt's own Escape.
  if (ventana == principal_ || qobject_cast<QDialog*>(ventana)) return false;
  if (ventana->windowType() == Qt::Popup || !ventana->isEnabled()) return false;
  if (QAbstractButton* boton = BotonDeCancelar(ventana)) {
    boton->click();
    return true;
  }
  if (!TieneCajaDeCierre(ventana)) return false;
  ventana->close();
  return true;
}

// A key no control accepted travels up to its window: the filter sees it arrive there.
bool CierreConEscape::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  auto* ventana = static_cast<QWidget*>(objeto);
  if (tecla->key() != Qt::Key_Escape || tecla->modifiers() != Qt::NoModifier ||
      !ventana->isWindow())
    return false;
  // True consumes the key; false lets the window handle it as usual.
  return Cerrar(ventana);
}

}  // namespace tornelo
