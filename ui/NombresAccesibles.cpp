/*
 * Gives unnamed controls an accessible name taken from the text around them. An event filter on
 * the application catches each window as it is shown and passes it to Nombrar, which gathers the
 * focusable controls without a name, reads the window's captions once and picks one for each
 * control by position. Controls and captions are both mapped to the window's coordinates, so they
 * can be compared even under different parents.
 */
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
#include <vector>

namespace tornelo {
namespace {

// Whether `w` has a name a screen reader reads: its own, its button's text, or what its
// accessibility interface finds (a buddy label, a group's title…).
bool TieneNombre(QWidget* w) {
  if (!w->accessibleName().isEmpty()) return true;
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().remove('&').trimmed().isEmpty())
    return true;
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i && !i->text(QAccessible::Name).trimmed().isEmpty();
}

QString TextoDeEtiqueta(const QLabel* l) {
  static const QRegularExpression kFinal("[:.]+$");
  QString t = l->text();
  t.remove('&');
  if (Qt::mightBeRichText(t)) {
    QTextDocument d;
    d.setHtml(t);
    t = d.toPlainText();
  }
  return t.simplified().remove(kFinal);
}

struct Etiqueta {
  QRect sitio;  // in the window's coordinates
  QString texto;
};

// The window's visible captions, read once for all its unnamed controls.
std::vector<Etiqueta> Etiquetas(QWidget* ventana) {
  std::vector<Etiqueta> etiquetas;
  for (QLabel* l : ventana->findChildren<QLabel*>()) {
    // isVisibleTo asks whether the label shows whenever the window does, so captions on hidden
    // pages are left out and the answer does not depend on the window being on screen yet.
    if (l->window() != ventana || !l->isVisibleTo(ventana)) continue;
    QString texto = TextoDeEtiqueta(l);
    if (!texto.isEmpty())
      etiquetas.push_back({QRect(l->mapTo(ventana, QPoint(0, 0)), l->size()), std::move(texto)});
  }
  return etiquetas;
}

// The caption nearest to the left of `w` on its row, else the nearest above it.
QString EtiquetaCercana(const std::vector<Etiqueta>& etiquetas, QWidget* ventana, QWidget* w) {
  const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
  const Etiqueta* izquierda = nullptr;
  const Etiqueta* encima = nullptr;
  int dIzquierda = std::numeric_limits<int>::max();
  int dEncima = std::numeric_limits<int>::max();
  for (const Etiqueta& l : etiquetas) {
    const QRect& e = l.sitio;
    const int centro = e.center().y();
    // The 2 pixels let a caption touch or barely overlap the control. For a control at x 100
    // spanning y 50 to 69, a caption ending at x 89 with its centre at y 59 is 11 away. The strict
    // comparison keeps the first of two equally near captions.
    if (e.right() <= r.left() + 2 && centro >= r.top() && centro <= r.bottom() &&
        r.left() - e.right() < dIzquierda) {
      dIzquierda = r.left() - e.right();
      izquierda = &l;
    }
    const bool solapan = e.left() < r.right() && r.left() < e.right();
    if (e.bottom() <= r.top() + 2 && solapan && r.top() - e.bottom() < dEncima) {
      dEncima = r.top() - e.bottom();
      encima = &l;
    }
  }
  // A left caption 200 pixels away or more is passed over, and the one above gets its turn if it
  // is nearer than 60.
  if (izquierda && dIzquierda < 200) return izquierda->texto;
  if (encima && dEncima < 60) return encima->texto;
  return {};
}

}  // namespace

void NombresAccesibles::Instalar() {
  // The filter is a child of the application, which marks it as installed and deletes it at the
  // end.
  if (qApp->findChild<NombresAccesibles*>(QString(), Qt::FindDirectChildrenOnly)) return;
  qApp->installEventFilter(new NombresAccesibles(qApp));
}

void NombresAccesibles::Nombrar(QWidget* ventana) {
  std::vector<QWidget*> sinNombre;
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (w->window() != ventana) continue;
    if (auto* memo = qobject_cast<QTextEdit*>(w)) memo->setTabChangesFocus(true);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->setTabChangesFocus(true);
    if ((w->focusPolicy() & Qt::TabFocus) && !TieneNombre(w)) sinNombre.push_back(w);
  }
  if (sinNombre.empty()) return;
  const std::vector<Etiqueta> etiquetas = Etiquetas(ventana);
  for (QWidget* w : sinNombre) {
    QString nombre = EtiquetaCercana(etiquetas, ventana, w);
    if (nombre.isEmpty()) nombre = w->toolTip().simplified();
    // "[*]" is Qt's placeholder for the unsaved-changes mark, so it must not be read out.
    if (nombre.isEmpty() && qobject_cast<QAbstractItemView*>(w))
      nombre = ventana->windowTitle().remove("[*]").simplified();
    // From here on TieneNombre is true for this control, so a later show keeps the name even if
    // the caption has changed.
    if (!nombre.isEmpty()) w->setAccessibleName(nombre);
  }
}

bool NombresAccesibles::eventFilter(QObject* objeto, QEvent* evento) {
  // Objects that are not widgets, such as QWindow, get Show events too, so the cast depends on
  // isWidgetType.
  if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
    auto* w = static_cast<QWidget*>(objeto);
    if (w->isWindow()) Nombrar(w);
  }
  return false;
}

}  // namespace tornelo
