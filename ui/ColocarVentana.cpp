#include "ui/ColocarVentana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace tornelo {

namespace {

constexpr const char* kDesplazable = "tornelo_desplazable";
constexpr const char* kMarcoMedido = "tornelo_marco_medido";
constexpr const char* kFilaBotones = "tornelo_fila_botones";
constexpr const char* kColumnaBotones = "tornelo_columna_botones";
constexpr const char* kArea = "tornelo_desplazamiento";
constexpr int kEsperaMarcoMs = 250;

// One axis of MarcoDentro: the start and length of a span kept inside [desde, desde + largo).
std::pair<int, int> Tramo(int inicio, int longitud, int desde, int largo) {
  longitud = std::min(longitud, largo);
  inicio = std::clamp(inicio, desde, desde + largo - longitud);
  return {inicio, longitud};
}

// Windows a person moves and sizes; menus, tooltips and the like place themselves.
bool SeColoca(const QWidget* w) {
  if (!w->isWindow() || w->isMaximized() || w->isFullScreen()) return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
      return true;
    default:
      return false;
  }
}

QMargins MargenesPropios(const QWidget* w) {
  const QRect f = w->frameGeometry();
  const QRect g = w->geometry();
  return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                  f.bottom() - g.bottom());
}

// The frame's margins: the window's own once the window manager has framed it, before that
// those of the window it belongs to (or none without one).
QMargins Margenes(const QWidget* w) {
  if (w->windowFlags() & Qt::FramelessWindowHint) return {};
  const QMargins propios = MargenesPropios(w);
  if (!propios.isNull()) return propios;
  const QWidget* opener = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  if (opener && opener->isVisible()) return MargenesPropios(opener);
  return {};
}

QRect AreaDe(const QWidget* w, const QRect& marco) {
  const QScreen* pantalla = QGuiApplication::screenAt(marco.center());
  if (!pantalla) pantalla = w->screen();
  if (!pantalla) pantalla = QGuiApplication::primaryScreen();
  return pantalla ? pantalla->availableGeometry() : marco;
}

// Where a window that was never placed opens: centred on the window it belongs to, or on the
// screen.
QPoint CentroDeApertura(const QWidget* w) {
  const QWidget* opener = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  if (opener && opener->isVisible()) return opener->frameGeometry().center();
  const QScreen* pantalla = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return pantalla ? pantalla->availableGeometry().center() : QPoint();
}

// What scrolls inside a window made scrollable: its controls, and what the window paints itself
// (a pitch, a picture) painted again here, since the scroll area now covers the window.
class Interior : public QWidget {
 public:
  explicit Interior(QWidget* ventana) : ventana_(ventana) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!ventana_) return;
    QPainter pintor(this);
    ventana_->render(&pintor, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  }

 private:
  QPointer<QWidget> ventana_;
};

// What a layout item holds, for telling a row of buttons: buttons (with, perhaps, captions and
// pictures beside them, such as the bin a player is dropped on), only captions, or other controls.
enum class Contenido { Botones, Rotulos, Otros };

Contenido Juntar(Contenido a, Contenido b) {
  if (a == Contenido::Otros || b == Contenido::Otros) return Contenido::Otros;
  if (a == Contenido::Botones || b == Contenido::Botones) return Contenido::Botones;
  return Contenido::Rotulos;
}

Contenido ContenidoDe(QLayoutItem* item) {
  if (item->spacerItem()) return Contenido::Rotulos;
  if (QWidget* w = item->widget()) {
    if (qobject_cast<QAbstractButton*>(w)) return Contenido::Botones;
    if (qobject_cast<QLabel*>(w)) return Contenido::Rotulos;
    const auto hijos = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (hijos.isEmpty()) return Contenido::Otros;
    Contenido todo = Contenido::Rotulos;
    for (QWidget* h : hijos) {
      if (h->isWindow()) continue;
      QWidgetItem dentro(h);
      todo = Juntar(todo, ContenidoDe(&dentro));
    }
    return todo;
  }
  if (QLayout* capa = item->layout()) {
    Contenido todo = Contenido::Rotulos;
    for (int i = 0; i < capa->count(); ++i) todo = Juntar(todo, ContenidoDe(capa->itemAt(i)));
    return todo;
  }
  return Contenido::Otros;
}

// A window's rows of buttons (Aceptar, Cancelar...), taken out of its vertical layout to stay in
// sight outside the scrolled content: those before any other control go above it, the others
// under it. A layout of nothing but buttons keeps them: they are all its content.
struct FilasFuera {
  QList<QLayoutItem*> arriba, abajo;
  bool Vacias() const { return arriba.isEmpty() && abajo.isEmpty(); }
};

FilasFuera SacarFilasDeBotones(QLayout* disposicion) {
  auto* vertical = qobject_cast<QVBoxLayout*>(disposicion);
  if (!vertical || vertical->count() < 2) return {};
  bool otros = false;
  for (int i = 0; i < vertical->count(); ++i)
    otros = otros || ContenidoDe(vertical->itemAt(i)) == Contenido::Otros;
  if (!otros) return {};
  FilasFuera filas;
  bool antes = true;
  for (int i = 0; i < vertical->count();) {
    QLayoutItem* item = vertical->itemAt(i);
    const Contenido c = item->spacerItem() ? Contenido::Rotulos : ContenidoDe(item);
    if (c == Contenido::Botones) {
      (antes ? filas.arriba : filas.abajo).append(vertical->takeAt(i));
      continue;
    }
    if (c == Contenido::Otros) antes = false;
    ++i;
  }
  return filas;
}

// The widgets a layout item places (a widget, or those of a layout).
QList<QWidget*> WidgetsDe(QLayoutItem* item) {
  if (!item) return {};
  if (QWidget* w = item->widget()) return {w};
  QList<QWidget*> widgets;
  if (QLayout* capa = item->layout())
    for (int i = 0; i < capa->count(); ++i) widgets += WidgetsDe(capa->itemAt(i));
  return widgets;
}

// The buttons (and captions beside them) of a row of buttons, in the order its layout shows them.
QList<QWidget*> ControlesEnOrden(QLayoutItem* item) {
  if (QWidget* w = item->widget()) {
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) return {w};
    if (w->layout()) return ControlesEnOrden(w->layout());
    QList<QWidget*> hijos;
    for (QWidget* h : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!h->isWindow()) hijos.append(h);
    return hijos;
  }
  QList<QWidget*> controles;
  if (QLayout* capa = item->layout())
    for (int i = 0; i < capa->count(); ++i) controles += ControlesEnOrden(capa->itemAt(i));
  return controles;
}

int AltoDe(const QList<QLayoutItem*>& filas, int separacion) {
  int alto = 0;
  for (QLayoutItem* fila : filas) alto += fila->sizeHint().height() + std::max(separacion, 0);
  return alto;
}

// A row of buttons in a widget of its own, in a grid that ReacomodarBotones folds into more rows
// where the window is narrow. What held the row before is left empty and hidden.
QWidget* FilaFuera(QWidget* padre, QLayoutItem* fila, const QMargins& margenes) {
  const QList<QWidget*> controles = ControlesEnOrden(fila);
  const QList<QWidget*> antes = WidgetsDe(fila);
  auto* widget = new QWidget(padre);
  widget->setObjectName(kFilaBotones);
  auto* rejilla = new QGridLayout(widget);
  rejilla->setContentsMargins(margenes);
  for (int i = 0; i < controles.size(); ++i) {
    QWidget* c = controles[i];
    const bool oculto = c->isHidden();
    c->setParent(widget);
    c->setHidden(oculto);
    rejilla->addWidget(c, 0, i);
  }
  for (QWidget* viejo : antes)
    if (!controles.contains(viejo)) viejo->hide();
  delete fila;
  return widget;
}

// Of a window laid out at fixed places: the controls standing right of all the others, when a
// button is among them and they take less than half the window (the match sheet's column of OK,
// NO, Imprimir...). `inicio` is where the rest ends.
struct Columna {
  QList<QWidget*> controles;
  int inicio = 0;
};

Columna ColumnaDeBotones(QWidget* w) {
  QList<QWidget*> hijos;
  for (QWidget* h : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!h->isWindow()) hijos.append(h);
  std::sort(hijos.begin(), hijos.end(),
            [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  QList<int> derechaHasta;  // the rightmost edge of the controls up to each one
  for (const QWidget* h : hijos)
    derechaHasta.append(
        std::max(derechaHasta.isEmpty() ? h->geometry().right() : derechaHasta.last(),
                 h->geometry().right()));
  for (qsizetype i = hijos.size() - 1; i >= 1; --i) {
    const int inicio = derechaHasta[i - 1] + 1;
    if (inicio > hijos[i]->x() || 2 * (w->width() - inicio) > w->width()) continue;
    const QList<QWidget*> columna = hijos.mid(i);
    if (std::any_of(columna.begin(), columna.end(),
                    [](QWidget* h) { return qobject_cast<QAbstractButton*>(h) != nullptr; }))
      return {columna, inicio};
  }
  return {};
}

// The column in a widget of its own, as wide as it was beside the content, its controls where
// they stood.
QWidget* ColumnaFuera(QWidget* w, const Columna& columna) {
  auto* panel = new QWidget(w);
  panel->setObjectName(kColumnaBotones);
  int alto = 0;
  for (QWidget* c : columna.controles) {
    const QRect sitio = c->geometry().translated(-columna.inicio, 0);
    const bool oculto = c->isHidden();
    c->setParent(panel);
    c->setGeometry(sitio);
    c->setHidden(oculto);
    alto = std::max(alto, sitio.bottom() + 1);
  }
  panel->setFixedWidth(w->width() - columna.inicio);
  panel->setMinimumHeight(alto);
  return panel;
}

// The window's content goes into a scroll area of the window's size: the window can then be
// made smaller than its content and every control is still reached. Its rows of buttons (or,
// laid out at fixed places, its column of buttons at the right) stay outside the scroll area,
// so that Aceptar and Cancelar never scroll out of sight.
void HacerDesplazable(QWidget* w) {
  if (w->property(kDesplazable).toBool()) return;
  auto* area = new QScrollArea;
  area->setObjectName(kArea);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  QWidget* contenedor = w;  // what holds the scroll area and the buttons
  QLayout* disposicion = nullptr;
  FilasFuera filas;
  Columna columna;
  if (auto* principal = qobject_cast<QMainWindow*>(w)) {
    QWidget* central = principal->centralWidget();
    if (!central) {
      delete area;
      return;
    }
    disposicion = central->layout();
    filas = SacarFilasDeBotones(disposicion);
    const int altoFilas = AltoDe(filas.arriba + filas.abajo, disposicion->spacing());
    central->setMinimumSize(
        (central->size() - QSize(0, altoFilas)).expandedTo(central->minimumSizeHint()));
    principal->takeCentralWidget();
    area->setWidget(central);
    contenedor = new QWidget;
    principal->setCentralWidget(contenedor);
  } else {
    auto* interior = new Interior(w);
    interior->setPalette(w->palette());
    interior->setBackgroundRole(w->backgroundRole());
    disposicion = w->layout();
    filas = SacarFilasDeBotones(disposicion);
    if (!disposicion) columna = ColumnaDeBotones(w);
    QList<QWidget*> fuera = columna.controles;
    for (QLayoutItem* fila : filas.arriba + filas.abajo) fuera += WidgetsDe(fila);
    const int altoFilas =
        AltoDe(filas.arriba + filas.abajo, disposicion ? disposicion->spacing() : 0);
    const int anchoColumna = columna.controles.isEmpty() ? 0 : w->width() - columna.inicio;
    interior->setMinimumSize(w->size() - QSize(anchoColumna, altoFilas));
    QList<QPair<QWidget*, bool>> hijos;  // and whether each was hidden
    for (QWidget* hijo : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!hijo->isWindow() && !fuera.contains(hijo)) hijos.append({hijo, hijo->isHidden()});
    // The layout takes the widgets it lays out along; the others keep their place.
    if (disposicion) {
      // A layout that fixes the window's size now fixes the content's: the window may shrink.
      if (disposicion->sizeConstraint() == QLayout::SetFixedSize)
        disposicion->setSizeConstraint(QLayout::SetMinimumSize);
      interior->setLayout(disposicion);
    }
    for (const auto& [hijo, oculto] : hijos) {
      if (hijo->parentWidget() != interior) {
        const QRect sitio = hijo->geometry();
        hijo->setParent(interior);
        hijo->setGeometry(sitio);
      }
      // A widget given a new parent is hidden until shown again.
      hijo->setHidden(oculto);
    }
    area->setWidget(interior);
  }
  auto* capa = new QVBoxLayout(contenedor);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(disposicion ? disposicion->spacing() : 0);
  const QMargins m = disposicion ? disposicion->contentsMargins() : QMargins();
  // Over and under the content, with the margins the window's layout gave it.
  for (QLayoutItem* fila : filas.arriba)
    capa->addWidget(FilaFuera(contenedor, fila, QMargins(m.left(), m.top(), m.right(), 0)));
  if (!columna.controles.isEmpty()) {
    auto* lado = new QHBoxLayout;
    lado->setSpacing(0);
    lado->addWidget(area, 1);
    lado->addWidget(ColumnaFuera(w, columna));
    capa->addLayout(lado, 1);
  } else {
    capa->addWidget(area, 1);
  }
  for (QLayoutItem* fila : filas.abajo)
    capa->addWidget(FilaFuera(contenedor, fila, QMargins(m.left(), 0, m.right(), m.bottom())));
  // Shown now: the window may be showing already, and a widget added to a shown one waits.
  for (QWidget* fuera : contenedor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (fuera->objectName() == kFilaBotones || fuera->objectName() == kColumnaBotones)
      fuera->show();
  area->show();
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setProperty(kDesplazable, true);
}

// The rows of buttons kept out of the scrolled content, each wider than `ancho` folded into as
// many rows as it needs, every button whole and in its order.
void ReacomodarBotones(QWidget* w, int ancho) {
  for (QWidget* fila : w->findChildren<QWidget*>(kFilaBotones)) {
    if (fila->window() != w) continue;
    auto* rejilla = static_cast<QGridLayout*>(fila->layout());
    QList<QWidget*> botones;
    for (int i = 0; i < rejilla->count(); ++i) botones.append(rejilla->itemAt(i)->widget());
    int natural = 0;
    int anchoBoton = 0;
    for (QWidget* b : botones) {
      natural += b->sizeHint().width() + rejilla->horizontalSpacing();
      anchoBoton = std::max(anchoBoton, b->sizeHint().width());
    }
    const QMargins m = rejilla->contentsMargins();
    const int libre = ancho - m.left() - m.right();
    int columnas = static_cast<int>(botones.size());
    if (natural > libre)
      columnas = std::max(1, (libre + rejilla->horizontalSpacing()) /
                                 (anchoBoton + std::max(rejilla->horizontalSpacing(), 0)));
    for (QWidget* b : botones) rejilla->removeWidget(b);
    for (int i = 0; i < botones.size(); ++i)
      rejilla->addWidget(botones[i], i / columnas, i % columnas);
  }
}

// The column of buttons kept outside the scrolled content of `w` (not of a window it opened).
QWidget* ColumnaDe(const QWidget* w) {
  for (auto* columna : w->findChildren<QWidget*>(kColumnaBotones))
    if (columna->window() == w) return columna;
  return nullptr;
}

QScrollArea* Desplazamiento(const QWidget* w) {
  for (auto* area : w->findChildren<QScrollArea*>(kArea))
    if (area->window() == w && area->widget()) return area;
  return nullptr;
}

// What the rows of buttons kept outside take of a window's height, folded to `ancho`.
int AltoFilas(QWidget* w, int ancho) {
  ReacomodarBotones(w, ancho);
  int alto = 0;
  for (QWidget* fila : w->findChildren<QWidget*>(kFilaBotones))
    if (fila->window() == w && !fila->isHidden()) {
      const QLayout* capa = fila->parentWidget()->layout();
      alto += fila->sizeHint().height() + (capa ? std::max(capa->spacing(), 0) : 0);
    }
  return alto;
}

// The size a window made scrollable takes within `libre`, the room the screen leaves it: its
// content whole where it fits, with its buttons (the rows folded to the width it gets); where
// its content scrolls one way, that scroll bar's room too, so that it does not scroll both ways
// for want of a scroll bar's width.
QSize TamanoDesplazable(QWidget* w, const QSize& libre) {
  QScrollArea* area = Desplazamiento(w);
  if (!area) return w->size().boundedTo(libre);
  const QWidget* contenido = area->widget();
  const QSize minimo = contenido->minimumSize().expandedTo(contenido->minimumSizeHint());
  const QWidget* columna = ColumnaDe(w);
  const int anchoColumna = columna ? columna->width() : 0;
  const int altoColumna = columna ? columna->minimumHeight() : 0;
  const int barra = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
  const auto alto = [&](int ancho) {
    return std::max(minimo.height(), altoColumna) + AltoFilas(w, ancho);
  };
  const int ancho = minimo.width() + anchoColumna;
  const bool vertical = alto(std::min(ancho, libre.width())) > libre.height();
  const int conBarra = ancho + (vertical ? barra : 0);
  const int anchoFinal = std::min(conBarra, libre.width());
  const bool horizontal = conBarra > anchoFinal;
  return {anchoFinal, std::min(alto(anchoFinal) + (horizontal ? barra : 0), libre.height())};
}

// The room the screen's available area leaves the window's client.
QSize Libre(const QWidget* w, const QRect& area) {
  const QMargins m = Margenes(w);
  return area.size().shrunkBy(m);
}

// A window made scrollable whose own code fixes its size again (its content grew or shrank): the
// content takes that size, or what its layout needs, and the window as much of it as the screen
// holds, its buttons still outside.
void Reajustar(QWidget* w) {
  QScrollArea* area = Desplazamiento(w);
  // Asked for more than once before it ran: the first time took the size.
  if (!area || w->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) return;
  QWidget* contenido = area->widget();
  QSize fuera;
  if (const QWidget* columna = ColumnaDe(w)) fuera.rwidth() += columna->width();
  fuera.rheight() += AltoFilas(w, w->width());
  QSize pedido = w->minimumSize() - fuera;
  if (QLayout* capa = contenido->layout()) pedido = pedido.expandedTo(capa->minimumSize());
  contenido->setMinimumSize(pedido);
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->resize(TamanoDesplazable(w, Libre(w, AreaDe(w, ColocarVentana::Marco(w)))));
  ColocarVentana::Colocar(w);
}

void Encoger(QWidget* w, const QSize& cliente) {
  if (w->minimumWidth() > cliente.width() || w->minimumHeight() > cliente.height())
    HacerDesplazable(w);
  ReacomodarBotones(w, cliente.width());
  w->resize(cliente);
}

}  // namespace

QRect MarcoDentro(const QRect& marco, const QRect& area) {
  const auto [x, ancho] = Tramo(marco.x(), marco.width(), area.x(), area.width());
  const auto [y, alto] = Tramo(marco.y(), marco.height(), area.y(), area.height());
  return QRect(x, y, ancho, alto);
}

QRect MarcoJunto(const QRect& ancla, const QSize& tamano, const QRect& area) {
  const std::array<QRect, 4> sitios = {
      QRect(QPoint(ancla.left(), ancla.bottom() + 1), tamano),             // under
      QRect(QPoint(ancla.left(), ancla.top() - tamano.height()), tamano),  // above
      QRect(QPoint(ancla.right() + 1, ancla.top()), tamano),               // right
      QRect(QPoint(ancla.left() - tamano.width(), ancla.top()), tamano),   // left
  };
  QRect mejor;
  qint64 menosTapado = -1;
  for (const QRect& sitio : sitios) {
    const QRect dentro = MarcoDentro(sitio, area);
    const QRect tapado = dentro.intersected(ancla);
    const qint64 superficie = tapado.isEmpty() ? 0 : qint64(tapado.width()) * tapado.height();
    if (superficie == 0) return dentro;
    if (menosTapado < 0 || superficie < menosTapado) {
      menosTapado = superficie;
      mejor = dentro;
    }
  }
  return mejor;
}

SitiosJuntos SitiosJunto(const QRect& ancla, const QSize& tamano, const QRect& area) {
  const QRect donde = MarcoDentro(ancla, area);
  const QRect junto = MarcoJunto(donde, tamano, area);
  if (!junto.intersects(donde)) return {donde, junto};

  // Moved up (or left) just enough for the companion to fit under it (or to its right).
  const int libreAbajo = area.bottom() - donde.bottom();
  const int libreDerecha = area.right() - donde.right();
  if (donde.height() + tamano.height() <= area.height()) {
    const QRect subida = donde.translated(0, -(tamano.height() - libreAbajo));
    return {subida, QRect(QPoint(subida.left(), subida.bottom() + 1), tamano)};
  }
  if (donde.width() + tamano.width() <= area.width()) {
    const QRect izquierda = donde.translated(-(tamano.width() - libreDerecha), 0);
    return {izquierda, QRect(QPoint(izquierda.right() + 1, izquierda.top()), tamano)};
  }

  // Smaller, in the larger room the anchor leaves at an edge of the area.
  const QSize abajo(std::min(tamano.width(), area.width()), area.height() - donde.height());
  const QSize derecha(area.width() - donde.width(), std::min(tamano.height(), area.height()));
  const auto superficie = [](const QSize& s) {
    return s.isEmpty() ? 0 : qint64(s.width()) * s.height();
  };
  if (superficie(abajo) == 0 && superficie(derecha) == 0) return {donde, junto};
  if (superficie(abajo) >= superficie(derecha)) {
    const QRect arriba(QPoint(donde.left(), area.top()), donde.size());
    return {arriba, MarcoDentro(QRect(QPoint(arriba.left(), arriba.bottom() + 1), abajo), area)};
  }
  const QRect aLaIzquierda(QPoint(area.left(), donde.top()), donde.size());
  return {aLaIzquierda,
          MarcoDentro(QRect(QPoint(aLaIzquierda.right() + 1, aLaIzquierda.top()), derecha), area)};
}

void ColocarVentana::Instalar() {
  if (qApp->findChild<ColocarVentana*>(QString(), Qt::FindDirectChildrenOnly)) return;
  qApp->installEventFilter(new ColocarVentana(qApp));
}

// Whether the window manager has framed the window yet. Until it has, a window's position is
// where its content goes (the frame then grows round it, up and to the left); after, it is the
// frame's corner.
static bool Enmarcada(const QWidget* w) {
  return (w->windowFlags() & Qt::FramelessWindowHint) || !MargenesPropios(w).isNull();
}

QRect ColocarVentana::Marco(const QWidget* ventana) {
  const QMargins m = Margenes(ventana);
  QRect marco(ventana->pos(), ventana->size().grownBy(m));
  if (!Enmarcada(ventana)) marco.translate(-m.left(), -m.top());
  if (!ventana->testAttribute(Qt::WA_Moved)) marco.moveCenter(CentroDeApertura(ventana));
  return marco;
}

void ColocarVentana::Colocar(QWidget* ventana) {
  if (!SeColoca(ventana)) return;
  const QMargins m = Margenes(ventana);
  const QRect marco = Marco(ventana);
  const QRect area = AreaDe(ventana, marco);
  QRect dentro = MarcoDentro(marco, area);
  if (dentro.size() != marco.size()) {
    Encoger(ventana, dentro.marginsRemoved(m).size());
    if (ventana->property(kDesplazable).toBool()) {
      const QSize cliente = TamanoDesplazable(ventana, Libre(ventana, area));
      ventana->resize(cliente);
      dentro = MarcoDentro(QRect(marco.topLeft(), cliente.grownBy(m)), area);
    }
  }
  const QPoint destino =
      Enmarcada(ventana) ? dentro.topLeft() : dentro.topLeft() + QPoint(m.left(), m.top());

  // Moving also fixes where a window that was never placed opens.
  if (destino != ventana->pos() || !ventana->testAttribute(Qt::WA_Moved)) ventana->move(destino);
}

// When shown (and again a moment later, when the window manager has put its frame round it,
// which can only be measured then); when the program moves a shown window or it grows. Moves by the
// person (through the window manager) come as spontaneous events and are left alone.
bool ColocarVentana::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::Show && tipo != QEvent::Move && tipo != QEvent::Resize) return false;
  if (!objeto->isWidgetType()) return false;
  auto* ventana = static_cast<QWidget*>(objeto);
  if (!ventana->isVisible() || !SeColoca(ventana)) return false;
  const auto colocarLuego = [ventana](int ms = 0) {
    QTimer::singleShot(ms, ventana, [ventana] { Colocar(ventana); });
  };
  if (ventana->property(kDesplazable).toBool() &&
      ventana->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
    QTimer::singleShot(0, ventana, [ventana] { Reajustar(ventana); });
    return false;
  }
  if (!ventana->property(kMarcoMedido).toBool() && !MargenesPropios(ventana).isNull()) {
    ventana->setProperty(kMarcoMedido, true);
    colocarLuego();
  } else if (tipo == QEvent::Show && !evento->spontaneous()) {
    Colocar(ventana);
    colocarLuego();
    // The window manager frames a new window a moment later; Qt measures the frame when asked.
    colocarLuego(kEsperaMarcoMs);
  } else if (tipo == QEvent::Move && !evento->spontaneous()) {
    Colocar(ventana);
  } else if (tipo == QEvent::Resize) {
    // Grown by the program: on some platforms the new size comes back from the window system.
    const auto* cambio = static_cast<QResizeEvent*>(evento);
    const QSize antes = cambio->oldSize();
    if (antes.isValid() &&
        (cambio->size().width() > antes.width() || cambio->size().height() > antes.height()))
      colocarLuego();
  }
  return false;
}

}  // namespace tornelo
