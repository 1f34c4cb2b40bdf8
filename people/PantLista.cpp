#include "people/PantLista.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/TextoQt.h"

namespace tornelo {

void ComboPlantilla::hidePopup() {
  QComboBox::hidePopup();
  // A click on an entry is reported after the popup hides: look once events have settled.
  QTimer::singleShot(0, this, &ComboPlantilla::Cerrada);
}

PantLista::PantLista(const std::vector<EntradaLista>& entradas, QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("PantLista");
  setWindowTitle("Plantilla");
  setAttribute(Qt::WA_QuitOnClose, false);
  combo_ = new ComboPlantilla(this);
  combo_->setObjectName("ComboPlant");
  QFont fijo("Courier New");
  fijo.setStyleHint(QFont::Monospace);
  fijo.setPointSizeF(9);
  combo_->setFont(fijo);
  for (const EntradaLista& e : entradas) combo_->addItem(Q(e.texto));
  combo_->setMaxVisibleItems(20);
  combo_->setMinimumWidth(combo_->sizeHint().width() + 20);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(combo_);
  connect(combo_, &QComboBox::activated, this, &PantLista::Elegir);
  connect(combo_, &ComboPlantilla::Cerrada, this, [this] {
    if (!elegida_) Elegir(-1);
  });
}

void PantLista::Mostrar() {
  show();
  raise();
  activateWindow();
  combo_->setFocus();
  AbrirCuandoSuelte();
}

// The double click that opens the chooser ends with a release of the button, which would close
// a list opened under it: the list opens once the mouse is free.
void PantLista::AbrirCuandoSuelte() {
  if (elegida_ || !isVisible()) return;
  if (QGuiApplication::mouseButtons() != Qt::NoButton) {
    QTimer::singleShot(20, this, &PantLista::AbrirCuandoSuelte);
    return;
  }
  combo_->showPopup();
}

void PantLista::closeEvent(QCloseEvent* ev) {
  Elegir(-1);
  QWidget::closeEvent(ev);
}

void PantLista::Elegir(int posicion) {
  if (elegida_) return;
  elegida_ = true;
  emit Elegida(posicion);
}

}  // namespace tornelo
