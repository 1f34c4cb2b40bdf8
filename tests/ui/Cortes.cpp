/*
 * Walks the visible widgets of one window, compares the pixel width of each text with the room it
 * has, and returns one line of text per problem found. TextosCortados picks the measurement by
 * widget class and hands labels and buttons to Medir, headers to MedirCabecera and item views to
 * MedirCeldas. They all append to the same list, so an empty list means nothing was found among
 * the widgets looked at. The window must already be shown and laid out, since hidden widgets are
 * skipped and the widths are the current ones.
 */
#include "Cortes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include "ui/Encaje.h"

namespace tornelo {

namespace {

// A label with object name "titulo" gives "QLabel titulo"; without an object name only the class
// is left to identify it.
QString Nombre(const QWidget* w) {
  QString n = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) n += " " + w->objectName();
  return n;
}

QString Falta(const QWidget* w, const QString& texto, int necesita, int tiene, const QString& por) {
  return QString("%1: \"%2\" needs %3 px, has %4 (%5)")
      .arg(Nombre(w), texto)
      .arg(necesita)
      .arg(tiene)
      .arg(por);
}

// A text shown elided with "…" must carry its whole text as tooltip.
// A blank the box pads its text with is not part of it.
bool ElisionConConsejo(const QString& mostrado, const QString& consejo) {
  // "Primera div…" leaves "Primera div", which the tooltip "Primera división" starts with and
  // exceeds. A tooltip of just "Primera div" fails, as it adds nothing to what is seen.
  const QString inicio = mostrado.chopped(1).trimmed();
  return consejo.size() > inicio.size() && consejo.startsWith(inicio);
}

// The text of a label or button in its font against its room.
void Medir(const QWidget* w, const QString& texto, int espacio, QStringList& faltas) {
  // A negative room is passed over like an empty text, but a room of zero is still measured and
  // reports any text with width.
  if (texto.isEmpty() || espacio < 0) return;
  const int necesita = AnchoTexto(w->font(), texto);
  if (necesita > espacio) {
    faltas << Falta(w, texto, necesita, espacio, "wider than its box");
    return;
  }
  if (texto.endsWith(QChar(0x2026)) && !ElisionConConsejo(texto, w->toolTip()))
    faltas << Falta(w, texto, necesita, espacio, "elided, whole text not in its tooltip");
}

QString TextoBoton(QString t) {
  // The doubled ampersand is parked as a control character while the single ones, which mark the
  // shortcut key, are removed: "&Guardar && salir" becomes "Guardar & salir". Without the parking
  // both halves of "&&" would go too.
  t.replace("&&", QChar(0x1));
  t.remove('&');
  t.replace(QChar(0x1), "&");
  return t;
}

void MedirCeldas(const QAbstractItemView* v, QStringList& faltas) {
  const QAbstractItemModel* modelo = v->model();
  if (!modelo) return;
  auto* tabla = qobject_cast<const QTableView*>(v);
  auto* lista = qobject_cast<const QListView*>(v);
  // A grid that cannot scroll sideways shows no column past its right edge.
  if (tabla && tabla->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
    // Three shown columns of 100 px in a viewport of 280 px add up to 300 and are reported once
    // for the whole grid, whatever their cells hold.
    int derecha = 0;
    for (int c = 0; c < modelo->columnCount(); ++c)
      if (!tabla->isColumnHidden(c)) derecha += tabla->columnWidth(c);
    if (derecha > tabla->viewport()->width())
      faltas << Falta(v, "(its columns)", derecha, tabla->viewport()->width(),
                      "wider than the grid, which does not scroll sideways");
  }
  for (int f = 0; f < modelo->rowCount(); ++f) {
    if ((tabla && (tabla->isRowHidden(f) || tabla->rowHeight(f) == 0)) ||
        (lista && lista->isRowHidden(f)))
      continue;
    for (int c = 0; c < modelo->columnCount(); ++c) {
      // A column of no width is hidden on purpose (data the window keeps beside what it shows).
      if (tabla && (tabla->isColumnHidden(c) || tabla->columnWidth(c) == 0)) continue;
      // No parent index is given, so only top-level rows are read.
      const QModelIndex i = modelo->index(f, c);
      const QString texto = i.data(Qt::DisplayRole).toString().trimmed();  // blanks are not seen
      if (texto.isEmpty()) continue;
      QFont fuente = v->font();
      // A font set by the model for this cell, such as a bold one, replaces the view's own,
      // because it changes the width needed.
      if (const QVariant fv = i.data(Qt::FontRole); fv.isValid()) fuente = fv.value<QFont>();
      const int necesita = AnchoTexto(fuente, texto);
      const int espacio = EspacioCelda(v, i);
      if (necesita <= espacio) continue;
      const QString donde = QString("cell %1,%2").arg(f).arg(c);
      // A cut number is reported even with a tooltip. Other text passes only if the view elides it
      // and the tooltip equals the trimmed text exactly; with ElideNone no "…" warns the reader,
      // so the tooltip does not excuse it.
      if (EsNumero(texto))
        faltas << Falta(v, texto, necesita, espacio, donde + ", a number cut");
      else if (v->textElideMode() == Qt::ElideNone || i.data(Qt::ToolTipRole).toString() != texto)
        faltas << Falta(v, texto, necesita, espacio, donde + ", cut without its tooltip");
    }
  }
}

void MedirCabecera(const QHeaderView* h, QStringList& faltas) {
  if (!h->isVisible() || !h->model()) return;
  const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
  for (int s = 0; s < h->count(); ++s) {
    if (h->isSectionHidden(s)) continue;
    const QString texto = h->model()->headerData(s, h->orientation()).toString();
    if (texto.isEmpty()) continue;
    const int necesita = AnchoTexto(h->font(), texto);
    // The margin is taken off both sides: a section of 80 px with a margin of 4 leaves 72.
    const int espacio = h->sectionSize(s) - 2 * margen;
    if (necesita > espacio)
      faltas << Falta(h, texto, necesita, espacio, QString("heading %1").arg(s));
  }
}

}  // namespace

QStringList TextosCortados(const QWidget* ventana) {
  QStringList faltas;
  QList<const QWidget*> widgets{ventana};
  for (const QWidget* w : ventana->findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    // Child dialogs and popups are found as children too, but their window() is another one. For
    // the same reason `ventana` must be a top-level window; for an embedded widget nothing would
    // match.
    if (!w->isVisible() || w->window() != ventana) continue;
    if (auto* l = qobject_cast<const QLabel*>(w)) {
      const bool rico = l->textFormat() == Qt::RichText ||
                        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
      // Rich text is left out because its markup would be measured as if it were shown.
      if (!l->wordWrap() && !rico && l->pixmap().isNull())
        Medir(l, l->text(), EspacioTexto(l), faltas);
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
      if (!qobject_cast<const QToolButton*>(b))
        Medir(b, TextoBoton(b->text()), EspacioTexto(b), faltas);
    } else if (auto* c = qobject_cast<const QLineEdit*>(w)) {
      // An editable box scrolls: a text wider than it must be whole in its tooltip.
      const int necesita = AnchoTexto(c->font(), c->text());
      if (necesita > EspacioTexto(c) && c->toolTip() != c->text())
        faltas << Falta(c, c->text(), necesita, EspacioTexto(c),
                        "scrolls, whole text not in its tooltip");
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
      // The chosen entry of a list box is not elided: one wider than it must be its tooltip.
      const int necesita = AnchoTexto(c->font(), c->currentText());
      if (necesita > EspacioTexto(c) && c->toolTip() != c->currentText())
        faltas << Falta(c, c->currentText(), necesita, EspacioTexto(c),
                        "cut, whole text not in its tooltip");
    } else if (auto* h = qobject_cast<const QHeaderView*>(w)) {
      // QHeaderView is itself a QAbstractItemView, so it has to be tested before the item views or
      // headers would be measured as cells.
      MedirCabecera(h, faltas);
    } else if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
      MedirCeldas(v, faltas);
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
      const int necesita = AnchoTexto(g->font(), g->title());
      if (!g->title().isEmpty() && necesita > g->width() - 16)
        faltas << Falta(g, g->title(), necesita, g->width() - 16, "group title");
    }
  }
  return faltas;
}

}  // namespace tornelo
