/*
 * Builds the common frame of an evolution window and routes its controls: button clicks and chart
 * events either raise a signal or reach a handler, some of them supplied by the derived window.
 * The selection is kept here, while drawing it is left to the derived class.
 */
#include "competition/BaseEvolucion.h"

#include <QCloseEvent>
#include <QStyle>

#include "ui/Iconos.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

BaseEvolucion::BaseEvolucion(const EstadoLiga& liga, Dialogos& dialogos, const char* nombre,
                             const QString& titulo, const QString& actualizar, QWidget* padre)
    : QMainWindow(padre, Qt::Window), liga_(liga), dialogos_(dialogos) {
  setObjectName(nombre);
  // Closing this window must not count as closing the application's last one.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(titulo);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  actualizar_ = new QPushButton(actualizar, central);
  actualizar_->setObjectName("BotonActualizar");
  imprimir_ = new QPushButton(central);
  imprimir_->setObjectName("BotonImprimir");
  imprimir_->setToolTip("Imprimir");
  imprimir_->setIcon(VistaGraficoEvolucion::IconoImprimir());
  portapapeles_ = new QPushButton(central);
  portapapeles_->setObjectName("BotonPortaPapeles");
  portapapeles_->setToolTip("Copiar al PortaPapeles");
  portapapeles_->setIcon(IconoEstandar(QStyle::SP_FileDialogDetailedView));
  barras_ = new VistaGraficoEvolucion(central);
  barras_->setObjectName("Barras");
  // Hidden explicitly, because CopiarPortaPapeles reads this state to tell whether there is a
  // chart to copy.
  barras_->hide();

  connect(actualizar_, &QPushButton::clicked, this, &BaseEvolucion::ActualizarPedido);
  connect(imprimir_, &QPushButton::clicked, this, [this] { Imprimir(); });
  connect(portapapeles_, &QPushButton::clicked, this, &BaseEvolucion::CopiarPortaPapeles);
  connect(barras_, &VistaGraficoEvolucion::ClicFuera, this, &BaseEvolucion::ClicFuera);
  connect(barras_, &VistaGraficoEvolucion::Tecla, this, [this](TeclaGrafico t) { Tecla(t); });
}

// Searches by the object names set in the constructor; an unknown name gives nullptr.
QPushButton* BaseEvolucion::Boton(const char* nombre) const {
  return findChild<QPushButton*>(nombre);
}

void BaseEvolucion::ClicFuera() {
  // Cleared first, since MostrarSeleccion shows whatever seleccion_ holds.
  seleccion_ = {};
  MostrarSeleccion();
}

void BaseEvolucion::CopiarPortaPapeles() {
  if (!barras_->isHidden()) barras_->CopiarPortaPapeles();
}

void BaseEvolucion::closeEvent(QCloseEvent* ev) {
  QMainWindow::closeEvent(ev);
  // Sent after the base class has handled the event.
  emit Cerrada();
}

}  // namespace tornelo
