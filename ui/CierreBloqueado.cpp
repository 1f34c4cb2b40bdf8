/*
 * An application-wide event filter swallows close requests from the window system for disabled
 * top-level windows; a close() call from the program is not spontaneous and passes.
 */
#include "ui/CierreBloqueado.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace tornelo {

void CierreBloqueado::Instalar() {
  if (qApp->findChild<CierreBloqueado*>(QString(), Qt::FindDirectChildrenOnly)) return;
  qApp->installEventFilter(new CierreBloqueado(qApp));
}

// The close box reaches a window as a spontaneous close event.
bool CierreBloqueado::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Close && evento->spontaneous()) {
    const auto* ventana = qobject_cast<QWidget*>(objeto);
    if (ventana && ventana->isWindow() && !ventana->isEnabled()) {
      // A close event starts out accepted, so stopping it without ignore() would still let the
      // window close.
      evento->ignore();
      return true;
    }
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace tornelo
