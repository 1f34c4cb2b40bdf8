#include "ui/ColocarVentana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace tornelo {

namespace {

constexpr const char* kDesplazable = "tornelo_desplazable";
constexpr const char* kMarcoMedido = "tornelo_marco_medido";
constexpr const char* kFilaBotones = "tornelo_fila_botones";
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

// Whether the layout item holds nothing but buttons (and room between them).
bool SoloBotones(QLayoutItem* item) {
  if (QWidget* w = item->widget()) {
    const auto hijos = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (qobject_cast<QAbstractButton*>(w)) return true;
    return !hijos.isEmpty() && std::all_of(hijos.begin(), hijos.end(), [](QWidget* h) {
      return qobject_cast<QAbstractButton*>(h) != nullptr;
    });
  }
  if (QLayout* capa = item->layout()) {
    bool alguno = false;
    for (int i = 0; i < capa->count(); ++i) {
      QLayoutItem* dentro = capa->itemAt(i);
      if (dentro->spacerItem()) continue;
      if (!SoloBotones(dentro)) return false;
      alguno = true;
    }
    return alguno;
  }
  return false;
}

// A window's row of buttons (Aceptar, Cancelar...): the last item of its vertical layout when
// it holds only buttons. Taken out of the layout, to stay under the scrolled content.
QLayoutItem* SacarFilaDeBotones(QLayout* disposicion) {
  auto* vertical = qobject_cast<QVBoxLayout*>(disposicion);
  if (!vertical || vertical->count() < 2) return nullptr;
  QLayoutItem* ultima = vertical->itemAt(vertical->count() - 1);
  if (!SoloBotones(ultima)) return nullptr;
  return vertical->takeAt(vertical->count() - 1);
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

// The buttons of a row of buttons, in the order its layout shows them.
QList<QAbstractButton*> BotonesEnOrden(QLayoutItem* item) {
  QList<QAbstractButton*> botones;
  if (QWidget* w = item->widget()) {
    if (auto* boton = qobject_cast<QAbstractButton*>(w)) return {boton};
    if (w->layout()) return BotonesEnOrden(w->layout());
    return {};
  }
  if (QLayout* capa = item->layout())
    for (int i = 0; i < capa->count(); ++i) botones += BotonesEnOrden(capa->itemAt(i));
  return botones;
}

// The window's content goes into a scroll area of the window's size: the window can then be
// made smaller than its content and every control is still reached. Its row of buttons stays
// outside, under the scroll area, so that Aceptar and Cancelar never scroll out of sight.
void HacerDesplazable(QWidget* w) {
  if (w->property(kDesplazable).toBool()) return;
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  if (auto* principal = qobject_cast<QMainWindow*>(w)) {
    QWidget* central = principal->centralWidget();
    if (!central) return;
    central->setMinimumSize(central->size().expandedTo(central->minimumSizeHint()));
    principal->takeCentralWidget();
    area->setWidget(central);
    principal->setCentralWidget(area);
  } else {
    auto* interior = new Interior(w);
    interior->setPalette(w->palette());
    interior->setBackgroundRole(w->backgroundRole());
    QLayout* disposicion = w->layout();
    QLayoutItem* botones = disposicion ? SacarFilaDeBotones(disposicion) : nullptr;
    const QList<QWidget*> fuera = WidgetsDe(botones);
    const int altoBotones = botones ? botones->sizeHint().height() + disposicion->spacing() : 0;
    interior->setMinimumSize(w->size() - QSize(0, altoBotones));
    QList<QPair<QWidget*, bool>> hijos;  // and whether each was hidden
    for (QWidget* hijo : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!hijo->isWindow() && !fuera.contains(hijo)) hijos.append({hijo, hijo->isHidden()});
    // The layout takes the widgets it lays out along; the others keep their place.
    QMargins margenes;
    if (disposicion) {
      margenes = disposicion->contentsMargins();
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
    auto* capa = new QVBoxLayout(w);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(area, 1);
    if (botones) {
      // Under the content, with the margins the window's layout gave it, in a grid that
      // ReacomodarBotones folds into more rows where the window is narrow.
      const QList<QAbstractButton*> lista = BotonesEnOrden(botones);
      auto* fila = new QWidget(w);
      fila->setObjectName(kFilaBotones);
      auto* rejilla = new QGridLayout(fila);
      rejilla->setContentsMargins(margenes.left(), 0, margenes.right(), margenes.bottom());
      for (int i = 0; i < lista.size(); ++i) {
        QAbstractButton* b = lista[i];
        const bool oculto = b->isHidden();
        b->setParent(fila);
        b->setHidden(oculto);
        rejilla->addWidget(b, 0, i);
      }
      // What held the row before is empty now.
      for (QWidget* viejo : fuera)
        if (!qobject_cast<QAbstractButton*>(viejo)) viejo->hide();
      delete botones;
      capa->addWidget(fila);
    }
  }
  area->show();
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setProperty(kDesplazable, true);
}

// The window's content area made `cliente` large: by resizing where its minimum allows it,
// otherwise with its content scrolling.
// A row of buttons kept out of the scrolled content and wider than `ancho`: folded into as many
// rows as it needs, every button whole and in its order.
void ReacomodarBotones(QWidget* w, int ancho) {
  auto* fila = w->findChild<QWidget*>(kFilaBotones, Qt::FindDirectChildrenOnly);
  if (!fila) return;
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
  const QRect dentro = MarcoDentro(marco, AreaDe(ventana, marco));
  if (dentro.size() != marco.size()) Encoger(ventana, dentro.marginsRemoved(m).size());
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
