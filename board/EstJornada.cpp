#include "board/EstJornada.h"

#include <QLocale>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include "board/EstadisticasJornada.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

constexpr int kAncho = 4200;          // twips
constexpr int kAnchoEtiqueta = 2050;  // twips, for labels without a width of their own
constexpr int kAltoEtiqueta = 200;

}  // namespace

EstJornada::EstJornada(const EstadoLiga& estado, QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), estado_(estado) {
  setObjectName("EstJornada");
  setWindowTitle("Estadísticas");
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::black);
  setPalette(fondo);
  setAutoFillBackground(true);
  auto* area = new QScrollArea(this);
  area->setFrameShape(QFrame::NoFrame);
  // It takes the focus so the arrows scroll a box smaller than its figures.
  area->setAccessibleName("Estadísticas de la jornada");
  area->setPalette(fondo);
  interior_ = new QWidget;
  interior_->setPalette(fondo);
  interior_->setAutoFillBackground(true);
  area->setWidget(interior_);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(area);
  QFont fuente("Arial");
  fuente.setPointSizeF(9);
  fuente.setBold(true);
  for (int i = 0; i < kEtiquetas; ++i) {
    auto* e = new QLabel(interior_);
    e->setFont(fuente);
    etiquetas_.append(e);
  }
  altoTwips_ = kAltoSinJugadores;
  Ajustar();
}

int EstJornada::AlturaTwips() const {
  return altoTwips_;
}

QSize EstJornada::TamanoCompleto() const {
  return QSize(Pixeles(this, kAncho), Pixeles(this, altoTwips_));
}

void EstJornada::PonerTamanoMaximo(const QSize& maximo) {
  maximo_ = maximo;
  Ajustar();
}

void EstJornada::Ajustar() {
  interior_->setFixedSize(TamanoCompleto());
  setFixedSize(TamanoCompleto().boundedTo(maximo_));
}

// The box stands beside the main window, not over it: it is no transient window of the main
// window, which the window manager would keep above it. So a click on the main window brings it
// forward; the main window hides and shows the box when it is minimised and restored.
void EstJornada::showEvent(QShowEvent* ev) {
  QWidget::showEvent(ev);
  if (QWindow* ventana = windowHandle(); ventana && ventana->transientParent())
    ventana->setTransientParent(nullptr);
}

void EstJornada::CalculaEstadisticasJornada() {
  if (!estado_.LigaAbierta) return;
  const std::string separador = QLocale::system().decimalPoint().toStdString();
  const EstadisticasJornada est = tornelo::CalculaEstadisticasJornada(
      estado_.liga, estado_.NumEquipos, estado_.JornadaActual, separador);
  for (int i = 0; i < kEtiquetas; ++i) {
    const EtiquetaEstadistica& e = est.etiquetas[i];
    QLabel* l = etiquetas_[i];
    // Only what changed is set: a style sheet set again styles the label anew, and the box is
    // filled after every result.
    if (const QString nombre = Q(e.nombre); l->objectName() != nombre) l->setObjectName(nombre);
    const QString estilo =
        QString("color: %1; background: transparent;").arg(ColorQt(e.color).name());
    if (l->styleSheet() != estilo) l->setStyleSheet(estilo);
    const QRect sitio(Pixeles(this, e.izquierda), Pixeles(this, e.arriba),
                      Pixeles(this, e.ancho ? e.ancho : kAnchoEtiqueta),
                      Pixeles(this, kAltoEtiqueta));
    if (l->geometry() != sitio) l->setGeometry(sitio);
    EncajarTexto(l, Q(e.texto));
    // Without players only the first rows belong to the box; no half-cut row below them.
    const bool visible = i < est.EtiquetasVisibles();
    if (l->isVisibleTo(interior_) != visible) l->setVisible(visible);
  }
  altoTwips_ = est.alto;
  Ajustar();
}

}  // namespace tornelo
