#include "ui/Encaje.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <type_traits>

namespace tornelo {

namespace {

// What a fitted box keeps: the whole text, the font it was given and its own tooltip.
constexpr const char* kTexto = "tornelo_encaje_texto";
constexpr const char* kMostrado = "tornelo_encaje_mostrado";
constexpr const char* kFuente = "tornelo_encaje_fuente";
constexpr const char* kConsejo = "tornelo_encaje_consejo";
constexpr const char* kConsejoFijo = "tornelo_encaje_consejo_fijo";
constexpr const char* kEspacio = "tornelo_encaje_espacio";

// Measuring and fitting are kept per font and text (and room): a board or a list shows the same
// names again and again, and laying a text out costs far more than looking it up. A run sees a
// few thousand texts; the stores start again if a run ever sees many more.
constexpr qsizetype kMaximoGuardados = 50000;

template <class Valor>
void Guardar(QHash<QString, Valor>& guardados, const QString& clave, const Valor& valor) {
  if (guardados.size() >= kMaximoGuardados) guardados.clear();
  guardados.insert(clave, valor);
}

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
    if (AnchoTexto(base, texto) <= espacio) {
      *cabe = true;
      return base;
    }
  }
  if (hasta > 0) base.setPointSizeF(hasta);
  *cabe = false;
  return base;
}

}  // namespace

TextoEncajado EncajarPintado(const QFont& fuente, const QString& texto, int espacio) {
  if (AnchoTexto(fuente, texto) <= espacio) return {fuente, texto, true};
  static QHash<QString, TextoEncajado> encajados;
  const QString clave = fuente.key() + QChar(0x1f) + QString::number(espacio) + QChar(0x1f) + texto;
  if (const auto it = encajados.constFind(clave); it != encajados.constEnd()) return *it;
  bool cabe = true;
  const QFont menor = FuenteQueCabe(fuente, texto, espacio, &cabe);
  const TextoEncajado r =
      cabe ? TextoEncajado{menor, texto, true}
           : TextoEncajado{menor, QFontMetrics(menor).elidedText(texto, Qt::ElideRight, espacio),
                           false};
  Guardar(encajados, clave, r);
  return r;
}

namespace {

void PonerFuente(QWidget* w, const QFont& f) {
  if (w->font() != f) w->setFont(f);
}

void PonerConsejo(QWidget* w, const QString& consejo) {
  if (w->toolTip() != consejo) w->setToolTip(consejo);
}

template <class Caja>
void AplicarTexto(Caja* w, const QString& texto, const QString& visible) {
  const QFont base = FuenteBase(w);
  const int espacio = EspacioTexto(w);
  // The same text in the same room is fitted already: only a change is fitted again.
  if (w->property(kEspacio).toInt() == espacio && w->property(kTexto).toString() == texto &&
      w->property(kMostrado).toString() == w->text())
    return;
  w->setProperty(kTexto, texto);
  w->setProperty(kEspacio, espacio);
  const TextoEncajado encajado =
      espacio >= 0 ? EncajarPintado(base, visible, espacio) : TextoEncajado{base, visible, true};
  const bool cabe = encajado.entero;
  PonerFuente(w, encajado.fuente);
  QString mostrado = texto;
  if (!cabe) {
    // The elided text is the shown one: no shortcut mark is left in it.
    mostrado = encajado.texto;
    if constexpr (std::is_base_of_v<QAbstractButton, Caja>) mostrado.replace("&", "&&");
  }
  w->setProperty(kMostrado, mostrado);
  if (w->text() != mostrado) w->setText(mostrado);
  // A tooltip that says more than the text (a team's full name) stays, elided or not.
  const QString fijo = w->property(kConsejoFijo).toString();
  PonerConsejo(w, !fijo.isEmpty() ? fijo : cabe ? w->property(kConsejo).toString() : visible);
}

// A list box's chosen entry too wide for it has its whole text as tooltip.
void ConsejoDeElegido(QComboBox* lista) {
  const QString t = lista->currentText();
  const bool ancho = AnchoTexto(lista->font(), t) > EspacioTexto(lista);
  PonerConsejo(lista, ancho ? t : lista->property(kConsejo).toString());
}

// A list box's font fits its widest entry, so that it does not change size with the choice.
void EncajarLista(QComboBox* lista) {
  const QFont base = FuenteBase(lista);
  QString ancha;
  for (int i = 0; i < lista->count(); ++i)
    if (AnchoTexto(base, lista->itemText(i)) > AnchoTexto(base, ancha)) ancha = lista->itemText(i);
  const int espacio = EspacioTexto(lista);
  bool cabe = true;
  PonerFuente(lista, espacio >= 0 && AnchoTexto(base, ancha) > espacio
                         ? FuenteQueCabe(base, ancha, espacio, &cabe)
                         : base);
  ConsejoDeElegido(lista);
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
    else if (auto* c = qobject_cast<QComboBox*>(o))
      EncajarLista(c);
    else if (auto* v = qobject_cast<QAbstractItemView*>(o))
      EncajarElementos(v);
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

void EncajarTextos(const QList<TextoDeEtiqueta>& textos, const QFont& fuente,
                   const QStringList& todos) {
  if (textos.isEmpty()) return;
  const int espacio = EspacioTexto(textos.front().etiqueta);
  QString ancho;
  for (const QString& t : todos)
    if (AnchoTexto(fuente, t) > AnchoTexto(fuente, ancho)) ancho = t;
  bool cabe = true;
  const QFont comun = espacio >= 0 ? FuenteQueCabe(fuente, ancho, espacio, &cabe) : fuente;
  for (const TextoDeEtiqueta& t : textos) {
    // The label's own font and tooltip, from which the label rule starts whenever it refits.
    // A new common font is fitted again even where the label's text and room stay the same.
    if (t.etiqueta->property(kFuente).value<QFont>() != comun)
      t.etiqueta->setProperty(kEspacio, {});
    t.etiqueta->setProperty(kFuente, comun);
    t.etiqueta->setProperty(kConsejoFijo, t.consejo);
    EncajarTexto(t.etiqueta, t.texto);
  }
}

void EncajarTexto(QLabel* etiqueta, const QString& texto) {
  // A name is shown as typed: "<" or "&" in it is never read as markup.
  etiqueta->setTextFormat(Qt::PlainText);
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
  if (espacio >= 0 && AnchoTexto(base, texto) > espacio)
    PonerFuente(caja, FuenteQueCabe(base, texto, espacio, &cabe));
  else
    PonerFuente(caja, base);
  caja->setCursorPosition(0);  // the beginning shows, not the end
  PonerConsejo(caja, cabe ? caja->property(kConsejo).toString() : texto);
  if (nueva) {
    // What is typed later keeps the tooltip true; the font stays as it is while typing.
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja](const QString& t) {
      const bool ancho = AnchoTexto(caja->font(), t) > EspacioTexto(caja);
      PonerConsejo(caja, ancho ? t : caja->property(kConsejo).toString());
    });
  }
}

void Encajar(QComboBox* lista) {
  if (!lista->property(kTexto).isValid()) {
    Vigilar(lista);
    lista->setProperty(kTexto, true);
    QObject::connect(lista, &QComboBox::currentTextChanged, lista,
                     [lista] { ConsejoDeElegido(lista); });
  }
  EncajarLista(lista);
}

int AnchoTexto(const QFont& fuente, const QString& texto) {
  if (texto.isEmpty()) return 0;
  // Kept per font, then per text: a lookup builds no key (a font's key is a long string).
  static QHash<QFont, QHash<QString, int>> anchos;
  static qsizetype guardados = 0;
  QHash<QString, int>& deFuente = anchos[fuente];
  if (const auto it = deFuente.constFind(texto); it != deFuente.constEnd()) return *it;
  // Laid out as labels and views lay it out: a font's advances alone can come out a pixel short.
  QTextLayout disposicion(texto, fuente);
  disposicion.beginLayout();
  QTextLine linea = disposicion.createLine();
  linea.setLineWidth(1e6);
  disposicion.endLayout();
  const int ancho = qCeil(linea.naturalTextWidth());
  if (++guardados > kMaximoGuardados) {
    anchos.clear();
    guardados = 1;
    anchos[fuente].insert(texto, ancho);
  } else {
    deFuente.insert(texto, ancho);
  }
  return ancho;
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

// A view's cell as its style lays it out: a margin on each side of the text, and the icon with a
// margin on each side of its own.
int MargenTexto(const QAbstractItemView* vista) {
  return vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
}

int AnchoIcono(const QAbstractItemView* vista) {
  const int lado = vista->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, vista);
  return (vista->iconSize().isValid() ? vista->iconSize().width() : lado) + 2 * MargenTexto(vista);
}

bool TieneIcono(const QModelIndex& indice) {
  const QVariant icono = indice.data(Qt::DecorationRole);
  return icono.isValid() && !icono.isNull();
}

QFont FuenteCelda(const QAbstractItemView* vista, const QModelIndex& indice) {
  const QVariant f = indice.data(Qt::FontRole);
  return f.isValid() ? f.value<QFont>() : vista->font();
}

}  // namespace

int EspacioCelda(const QAbstractItemView* vista, const QModelIndex& indice) {
  return vista->visualRect(indice).width() - 2 * MargenTexto(vista) -
         (TieneIcono(indice) ? AnchoIcono(vista) : 0);
}

int AnchoCeldaPara(const QAbstractItemView* vista, const QFont& fuente, const QString& texto,
                   bool conIcono) {
  int ancho = AnchoTexto(fuente, texto) + 2 * MargenTexto(vista);
  if (conIcono) ancho += AnchoIcono(vista);
  if (auto* tabla = qobject_cast<const QTableView*>(vista); tabla && tabla->showGrid()) ++ancho;
  return ancho;
}

void EncajarElementos(QAbstractItemView* vista) {
  QAbstractItemModel* modelo = vista->model();
  if (!modelo) return;
  if (!vista->property(kTexto).isValid()) {
    Vigilar(vista);
    vista->setProperty(kTexto, true);
  }
  vista->setTextElideMode(Qt::ElideRight);
  if (auto* lista = qobject_cast<QListView*>(vista);
      lista && lista->viewMode() == QListView::ListMode) {
    // Rows as wide as the list, not as their text: a long name is elided, not hidden past the
    // edge.
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista->setUniformItemSizes(true);
    lista->setResizeMode(QListView::Adjust);
  }
  for (int f = 0; f < modelo->rowCount(); ++f)
    for (int c = 0; c < modelo->columnCount(); ++c) {
      const QModelIndex i = modelo->index(f, c);
      const QString texto = i.data(Qt::DisplayRole).toString();
      if (texto.isEmpty()) continue;
      const bool cabe = AnchoTexto(FuenteCelda(vista, i), texto) <= EspacioCelda(vista, i);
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
