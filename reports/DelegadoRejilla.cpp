#include "reports/DelegadoRejilla.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>

namespace tornelo {

namespace {

QPalette::ColorGroup GrupoDe(const QStyleOptionViewItem& o) {
  if (!(o.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return o.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

struct TextoPreparado {
  std::shared_ptr<QTextLayout> linea;  // laid out once, on one line
  double ancho;                        // of that line's text
  int alto;                            // of that line
};

// `texto` in `fuente` laid out once, when it fits `ancho` pixels on one line; nothing otherwise
// (the style elides or wraps it). Kept for every grid of the program, up to a bound.
std::optional<TextoPreparado> Preparado(const QString& texto, const QFont& fuente, int ancho) {
  static QHash<QString, TextoPreparado> preparados;
  const QString clave = fuente.key() + QChar(0x1f) + texto;
  auto it = preparados.find(clave);
  if (it == preparados.end()) {
    if (preparados.size() > 20000) preparados.clear();
    auto linea = std::make_shared<QTextLayout>(texto, fuente);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::ManualWrap);
    linea->setTextOption(opcion);
    linea->beginLayout();
    QTextLine l = linea->createLine();
    l.setLineWidth(1e6);
    linea->endLayout();
    it = preparados.insert(clave,
                           {linea, l.naturalTextWidth(), static_cast<int>(std::ceil(l.height()))});
  }
  if (it->ancho > ancho) return std::nullopt;
  return *it;
}

// Where a text sits in `caja` with the cell's alignment: across, to the fraction of a
// pixel, as a line of text lays out; down, on whole pixels, as the style places a line's box.
QPointF Posicion(const TextoPreparado& t, const QRect& caja, Qt::Alignment alineacion) {
  double x = caja.left();
  if (alineacion & Qt::AlignRight)
    x = caja.left() + caja.width() - t.ancho;
  else if (alineacion & Qt::AlignHCenter)
    x = caja.left() + (caja.width() - t.ancho) / 2;
  const int alto = t.alto;
  int y = caja.top();
  if (alineacion & Qt::AlignBottom)
    y = caja.top() + caja.height() - alto;
  else if (alineacion & Qt::AlignVCenter)
    y = caja.top() + (caja.height() - alto) / 2;
  return {x, static_cast<double>(y)};
}

}  // namespace

void DelegadoRejilla::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                            const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcion;
  initStyleOption(&o, indice);
  const QWidget* vista = o.widget;
  QStyle* estilo = vista ? vista->style() : QApplication::style();
  const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
  const QRect caja = o.rect.adjusted(margen, 0, -margen, 0);
  std::optional<TextoPreparado> texto;
  if (!o.text.isEmpty()) texto = Preparado(o.text, o.font, caja.width());
  if (!o.icon.isNull() || (o.features & QStyleOptionViewItem::HasCheckIndicator) ||
      (!o.text.isEmpty() && !texto)) {
    QStyledItemDelegate::paint(pintor, opcion, indice);
    return;
  }
  pintor->save();
  pintor->setClipRect(o.rect);
  estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, pintor, vista);
  if (texto) {
    pintor->setPen(o.palette.color(
        GrupoDe(o), o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    pintor->setFont(o.font);
    texto->linea->draw(
        pintor, Posicion(*texto, caja, QStyle::visualAlignment(o.direction, o.displayAlignment)));
  }
  if (o.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect foco;
    foco.QStyleOption::operator=(o);
    foco.rect = estilo->subElementRect(QStyle::SE_ItemViewItemFocusRect, &o, vista);
    foco.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    foco.backgroundColor = o.palette.color(
        GrupoDe(o), o.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    estilo->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, pintor, vista);
  }
  pintor->restore();
}

}  // namespace tornelo
