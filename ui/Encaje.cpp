#include "ui/Encaje.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <algorithm>
#include <type_traits>

namespace tornelo {

namespace {

// What a fitted box keeps: the whole text, the font it was given and its own tooltip.
constexpr const char* kTexto = "tornelo_encaje_texto";
constexpr const char* kMostrado = "tornelo_encaje_mostrado";
constexpr const char* kFuente = "tornelo_encaje_fuente";
constexpr const char* kConsejo = "tornelo_encaje_consejo";

// The text a button shows: "&&" is one "&", a single "&" marks the shortcut and is not drawn.
QString TextoVisible(QString t) {
  t.replace("&&", QChar(0x1));
  t.remove('&');
  t.replace(QChar(0x1), "&");
  return t;
}

QFont FuenteBase(QWidget* w) {
  const QVariant guardada = w->property(kFuente);
  if (guardada.isValid()) return guardada.value<QFont>();
  w->setProperty(kFuente, w->font());
  w->setProperty(kConsejo, w->toolTip());
  return w->font();
}

// The largest font from `base` down to the floor in which `texto` fits `espacio`; the floor
// when none does.
QFont FuenteQueCabe(QFont base, const QString& texto, int espacio, bool* cabe) {
  const double desde = base.pointSizeF();
  const double hasta = std::min(desde, kPuntosMinimos);
  for (double puntos = desde; puntos >= hasta - 1e-9; puntos -= 0.25) {
    if (puntos <= 0) break;
    base.setPointSizeF(puntos);
    if (QFontMetrics(base).horizontalAdvance(texto) <= espacio) {
      *cabe = true;
      return base;
    }
  }
  if (hasta > 0) base.setPointSizeF(hasta);
  *cabe = false;
  return base;
}

void PonerFuente(QWidget* w, const QFont& f) {
  if (w->font() != f) w->setFont(f);
}

void PonerConsejo(QWidget* w, const QString& consejo) {
  if (w->toolTip() != consejo) w->setToolTip(consejo);
}

template <class Caja>
void AplicarTexto(Caja* w, const QString& texto, const QString& visible) {
  const QFont base = FuenteBase(w);
  w->setProperty(kTexto, texto);
  const int espacio = EspacioTexto(w);
  bool cabe = true;
  QFont fuente = base;
  if (espacio >= 0 && QFontMetrics(base).horizontalAdvance(visible) > espacio)
    fuente = FuenteQueCabe(base, visible, espacio, &cabe);
  PonerFuente(w, fuente);
  QString mostrado = texto;
  if (!cabe) {
    // The elided text is the shown one: no shortcut mark is left in it.
    mostrado = QFontMetrics(fuente).elidedText(visible, Qt::ElideRight, espacio);
    if constexpr (std::is_base_of_v<QAbstractButton, Caja>) mostrado.replace("&", "&&");
  }
  w->setProperty(kMostrado, mostrado);
  if (w->text() != mostrado) w->setText(mostrado);
  PonerConsejo(w, cabe ? w->property(kConsejo).toString() : visible);
}

// Fits a box again when its width changes, and a label whose text was set past us.
class Refiltro : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Resize || enCurso_) return false;
    enCurso_ = true;
    if (auto* l = qobject_cast<QLabel*>(o))
      Encajar(l);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
      Encajar(b);
    else if (auto* c = qobject_cast<QLineEdit*>(o))
      EncajarTexto(c, c->text());
    enCurso_ = false;
    return false;
  }

 private:
  bool enCurso_ = false;
};

void Vigilar(QWidget* w) {
  static Refiltro* filtro = new Refiltro;
  if (w->property(kTexto).isValid()) return;  // already watched
  w->installEventFilter(filtro);
}

// The text as it was last handed to us, unless the box's text was changed since.
template <class Caja>
QString TextoCompleto(const Caja* w) {
  if (w->property(kMostrado).toString() == w->text()) return w->property(kTexto).toString();
  return w->text();
}

}  // namespace

void EncajarTexto(QLabel* etiqueta, const QString& texto) {
  Vigilar(etiqueta);
  AplicarTexto(etiqueta, texto, texto);
}

void EncajarTexto(QAbstractButton* boton, const QString& texto) {
  Vigilar(boton);
  AplicarTexto(boton, texto, TextoVisible(texto));
}

void Encajar(QLabel* etiqueta) {
  EncajarTexto(etiqueta, TextoCompleto(etiqueta));
}

void Encajar(QAbstractButton* boton) {
  EncajarTexto(boton, TextoCompleto(boton));
}

void EncajarTexto(QLineEdit* caja, const QString& texto) {
  const bool nueva = !caja->property(kTexto).isValid();
  Vigilar(caja);
  const QFont base = FuenteBase(caja);
  caja->setProperty(kTexto, true);
  if (caja->text() != texto) caja->setText(texto);
  const int espacio = EspacioTexto(caja);
  bool cabe = true;
  if (espacio >= 0 && QFontMetrics(base).horizontalAdvance(texto) > espacio)
    PonerFuente(caja, FuenteQueCabe(base, texto, espacio, &cabe));
  else
    PonerFuente(caja, base);
  caja->setCursorPosition(0);  // the beginning shows, not the end
  PonerConsejo(caja, cabe ? caja->property(kConsejo).toString() : texto);
  if (nueva) {
    // What is typed later keeps the tooltip true; the font stays as it is while typing.
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja](const QString& t) {
      const bool ancho = QFontMetrics(caja->font()).horizontalAdvance(t) > EspacioTexto(caja);
      PonerConsejo(caja, ancho ? t : caja->property(kConsejo).toString());
    });
  }
}

int EspacioTexto(const QWidget* w) {
  QStyle* estilo = w->style();
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QRect r = l->contentsRect();
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
      indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    int espacio = r.width() - 2 * l->margin();
    if (indent > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) espacio -= indent;
    return espacio;
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    QStyleOptionButton op;
    op.initFrom(b);
    op.text = b->text();
    op.icon = b->icon();
    op.iconSize = b->iconSize();
    QStyle::SubElement contenido = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
      contenido = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
      contenido = QStyle::SE_RadioButtonContents;
    else if (auto* p = qobject_cast<const QPushButton*>(b); p && p->isFlat())
      op.features |= QStyleOptionButton::Flat;
    int espacio = estilo->subElementRect(contenido, &op, b).width();
    if (!b->icon().isNull() && contenido == QStyle::SE_PushButtonContents)
      espacio -= b->iconSize().width() + 4;
    return espacio;
  }
  if (auto* c = qobject_cast<const QLineEdit*>(w)) {
    QStyleOptionFrame op;
    op.initFrom(c);
    op.lineWidth = c->hasFrame() ? estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, c) : 0;
    const QRect r = estilo->subElementRect(QStyle::SE_LineEditContents, &op, c);
    const QMargins m = c->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2;  // the box's own margin of 2 on each side
  }
  if (auto* c = qobject_cast<const QComboBox*>(w)) {
    QStyleOptionComboBox op;
    op.initFrom(c);
    op.editable = c->isEditable();
    op.frame = c->hasFrame();
    op.currentText = c->currentText();
    op.currentIcon = c->itemIcon(c->currentIndex());
    op.iconSize = c->iconSize();
    int espacio =
        estilo->subControlRect(QStyle::CC_ComboBox, &op, QStyle::SC_ComboBoxEditField, c).width();
    if (!op.currentIcon.isNull()) espacio -= c->iconSize().width() + 4;
    return espacio - 2;  // one pixel kept on each side of the text
  }
  return -1;
}

namespace {

QStyleOptionViewItem OpcionCelda(const QAbstractItemView* vista, const QModelIndex& indice) {
  QStyleOptionViewItem op;
  op.initFrom(vista);
  op.rect = vista->visualRect(indice);
  op.font = vista->font();
  if (const QVariant f = indice.data(Qt::FontRole); f.isValid()) op.font = f.value<QFont>();
  op.features = QStyleOptionViewItem::HasDisplay;
  const QVariant icono = indice.data(Qt::DecorationRole);
  if (icono.isValid() && !icono.isNull()) op.features |= QStyleOptionViewItem::HasDecoration;
  const int lado = vista->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, vista);
  op.decorationSize = vista->iconSize().isValid() ? vista->iconSize() : QSize(lado, lado);
  op.decorationPosition = QStyleOptionViewItem::Left;
  op.text = indice.data(Qt::DisplayRole).toString();
  return op;
}

int MargenTexto(const QAbstractItemView* vista) {
  return vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
}

}  // namespace

int EspacioCelda(const QAbstractItemView* vista, const QModelIndex& indice) {
  const QStyleOptionViewItem op = OpcionCelda(vista, indice);
  const QRect r = vista->style()->subElementRect(QStyle::SE_ItemViewItemText, &op, vista);
  return r.width() - 2 * MargenTexto(vista);
}

int AnchoCeldaPara(const QAbstractItemView* vista, const QFont& fuente, const QString& texto,
                   bool conIcono) {
  const int margen = MargenTexto(vista);
  int ancho = QFontMetrics(fuente).horizontalAdvance(texto) + 4 * margen;
  if (conIcono) {
    const int lado = vista->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, vista);
    ancho += (vista->iconSize().isValid() ? vista->iconSize().width() : lado) + 2 * margen;
  }
  if (auto* tabla = qobject_cast<const QTableView*>(vista); tabla && tabla->showGrid()) ++ancho;
  return ancho;
}

void EncajarElementos(QAbstractItemView* vista) {
  QAbstractItemModel* modelo = vista->model();
  if (!modelo) return;
  vista->setTextElideMode(Qt::ElideRight);
  for (int f = 0; f < modelo->rowCount(); ++f)
    for (int c = 0; c < modelo->columnCount(); ++c) {
      const QModelIndex i = modelo->index(f, c);
      const QString texto = i.data(Qt::DisplayRole).toString();
      if (texto.isEmpty()) continue;
      const QStyleOptionViewItem op = OpcionCelda(vista, i);
      const bool cabe =
          QFontMetrics(op.font).horizontalAdvance(texto) <= EspacioCelda(vista, i);
      const QVariant consejo = i.data(Qt::ToolTipRole);
      if (!cabe && consejo.toString() != texto)
        modelo->setData(i, texto, Qt::ToolTipRole);
      else if (cabe && consejo.toString() == texto)
        modelo->setData(i, QVariant(), Qt::ToolTipRole);
    }
}

bool EsNumero(const QString& texto) {
  static const QRegularExpression numero(
      QStringLiteral("^[\\s\\[\\(]*[-+]?[\\d.,:'/ -]*\\d[\\d.,:'/ -]*%?[\\]\\)\\s]*$"));
  return numero.match(texto).hasMatch();
}

}  // namespace tornelo
