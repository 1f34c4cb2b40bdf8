/*
 * Common base of the evolution chart windows: it creates the buttons and the hidden chart view and
 * routes their signals to methods of the window. Selection state lives here, and MostrarSeleccion
 * puts it on screen.
 */
#include "competition/VentanaEvolucion.h"

#include <QCloseEvent>
#include <QStyle>

namespace tornelo {

VentanaEvolucion::VentanaEvolucion(const EstadoLiga& liga, Dialogos& dialogos, const char* nombre,
                                   const QString& titulo, const QString& actualizar, QWidget* padre)
    : QMainWindow(padre, Qt::Window), liga_(liga), dialogos_(dialogos) {
  setObjectName(nombre);
  // Closing this window must not end the application, even if it is the last one open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(titulo);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  actualizar_ = new QPushButton(actualizar, central);
  actualizar_->setObjectName("BotonActualizar");
  imprimir_ = new QPushButton(central);
  imprimir_->setObjectName("BotonImprimir");
  imprimir_->setToolTip("Imprimir");
  imprimir_->setIcon(VistaEvolucion::IconoImprimir());
  portapapeles_ = new QPushButton(central);
  portapapeles_->setObjectName("BotonPortaPapeles");
  portapapeles_->setToolTip("Copiar al PortaPapeles");
  portapapeles_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  barras_ = new VistaEvolucion(central);
  // The chart starts hidden, and copying does nothing while it stays so.
  barras_->hide();

  connect(actualizar_, &QPushButton::clicked, this, &VentanaEvolucion::ActualizarPedido);
  connect(imprimir_, &QPushButton::clicked, this, [this] { Imprimir(); });
  connect(portapapeles_, &QPushButton::clicked, this, &VentanaEvolucion::CopiarPortaPapeles);
  connect(barras_, &VistaEvolucion::ClicFuera, this, &VentanaEvolucion::ClicFuera);
  connect(barras_, &VistaEvolucion::Tecla, this, [this](TeclaGrafico t) { Tecla(t); });
}

// There are 1440 twips to an inch, so at 96 dpi 15 twips make one pixel.
int VentanaEvolucion::Px(int twips) const {
  return qRound(twips * logicalDpiX() / 1440.0);
}

// Looks the button up by the object name given in the constructor; an unknown name gives null.
QPushButton* VentanaEvolucion::Boton(const char* nombre) const {
  return findChild<QPushButton*>(nombre);
}

// The selection is emptied first, so that MostrarSeleccion shows the cleared state.
void VentanaEvolucion::ClicFuera() {
  seleccion_ = {};
  MostrarSeleccion();
}

void VentanaEvolucion::CopiarPortaPapeles() {
  if (!barras_->isHidden()) barras_->CopiarPortaPapeles();
}

void VentanaEvolucion::closeEvent(QCloseEvent* ev) {
  QMainWindow::closeEvent(ev);
  // Sent after the base class has handled the event.
  emit Cerrada();
}

}  // namespace tornelo
