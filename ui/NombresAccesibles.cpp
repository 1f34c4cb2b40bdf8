#include "ui/NombresAccesibles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <limits>

namespace tornelo {
namespace {

QString NombreActual(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(QAccessible::Name).trimmed() : QString();
}

QString TextoDeEtiqueta(const QLabel* l) {
  QString t = l->text();
  t.remove('&');
  if (Qt::mightBeRichText(t)) {
    QTextDocument d;
    d.setHtml(t);
    t = d.toPlainText();
  }
  return t.simplified().remove(QRegularExpression("[:.]+$"));
}

// The caption nearest to the left of `w` on its row, else the nearest above it.
QString EtiquetaCercana(QWidget* ventana, QWidget* w) {
  const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
  const QLabel* izquierda = nullptr;
  const QLabel* encima = nullptr;
  int dIzquierda = std::numeric_limits<int>::max();
  int dEncima = std::numeric_limits<int>::max();
  for (QLabel* l : ventana->findChildren<QLabel*>()) {
    if (l->window() != ventana || !l->isVisibleTo(ventana) || TextoDeEtiqueta(l).isEmpty())
      continue;
    const QRect e(l->mapTo(ventana, QPoint(0, 0)), l->size());
    const int centro = e.center().y();
    if (e.right() <= r.left() + 2 && centro >= r.top() && centro <= r.bottom() &&
        r.left() - e.right() < dIzquierda) {
      dIzquierda = r.left() - e.right();
      izquierda = l;
    }
    const bool solapan = e.left() < r.right() && r.left() < e.right();
    if (e.bottom() <= r.top() + 2 && solapan && r.top() - e.bottom() < dEncima) {
      dEncima = r.top() - e.bottom();
      encima = l;
    }
  }
  if (izquierda && dIzquierda < 200) return TextoDeEtiqueta(izquierda);
  if (encima && dEncima < 60) return TextoDeEtiqueta(encima);
  return {};
}

}  // namespace

void NombresAccesibles::Instalar() {
  if (qApp->findChild<NombresAccesibles*>(QString(), Qt::FindDirectChildrenOnly)) return;
  qApp->installEventFilter(new NombresAccesibles(qApp));
}

void NombresAccesibles::Nombrar(QWidget* ventana) {
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (w->window() != ventana) continue;
    if (auto* memo = qobject_cast<QTextEdit*>(w)) memo->setTabChangesFocus(true);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->setTabChangesFocus(true);
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->accessibleName().isEmpty() ||
        !NombreActual(w).isEmpty())
      continue;
    QString nombre = EtiquetaCercana(ventana, w);
    if (nombre.isEmpty()) nombre = w->toolTip().simplified();
    if (nombre.isEmpty() && qobject_cast<QAbstractItemView*>(w))
      nombre = ventana->windowTitle().remove("[*]").simplified();
    if (!nombre.isEmpty()) w->setAccessibleName(nombre);
  }
}

bool NombresAccesibles::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objeto);
    if (w->isWindow()) Nombrar(w);
  }
  return false;
}

}  // namespace tornelo
