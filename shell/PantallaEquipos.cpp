/*
 * Asks for the number of teams of a new league, offered in steps of two. The constructor builds
 * the window and ends with Reiniciar, which leaves no number chosen. Aceptar and Cancelar both ask
 * for confirmation through Dialogos; after a yes they hide the window and emit Elegido with the
 * number, or Cancelado, and the receiver carries on from there.
 */
#include "shell/PantallaEquipos.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "league/Liga.h"
#include "ui/Dialogos.h"

namespace tornelo {

PantallaEquipos::PantallaEquipos(Dialogos& dialogos, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dialogos_(dialogos) {
  setObjectName("PantallaEquipos");
  setWindowTitle("Liga Nueva");
  setWindowModality(Qt::ApplicationModal);
  listaNumero_ = new QListWidget(this);
  listaNumero_->setObjectName("ListaNumero");
  for (int n = kMinEquipos; n <= kMaxEquipos; n += 2) listaNumero_->addItem(QString::number(n));
  // Room for six rows plus the frame. The row height can only be measured once the list has items,
  // so this comes after filling it.
  listaNumero_->setFixedSize(80,
                             6 * listaNumero_->sizeHintForRow(0) + 2 * listaNumero_->frameWidth());
  aceptar_ = new QPushButton("Aceptar", this);
  cancelar_ = new QPushButton("Cancelar", this);
  aceptar_->setObjectName("BotonAceptar");
  cancelar_->setObjectName("BotonCancelar");
  aceptar_->setDefault(true);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(new QLabel("Nº de equipos", this), 0, 0);
  rejilla->addWidget(listaNumero_, 1, 0, 2, 1);
  rejilla->addWidget(aceptar_, 1, 1);
  rejilla->addWidget(cancelar_, 2, 1, Qt::AlignTop);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(aceptar_, &QPushButton::clicked, this, &PantallaEquipos::Aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &PantallaEquipos::Cancelar);
  connect(listaNumero_, &QListWidget::itemDoubleClicked, this, &PantallaEquipos::Aceptar);
  // Scrolling the list chooses the number at the top of what it shows.
  connect(listaNumero_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
    // actionTriggered arrives before the list has moved, so the lookup waits for the next turn of
    // the event loop; the point (1, 1) then falls in the first visible row.
    QTimer::singleShot(0, this, [this] {
      const QModelIndex arriba = listaNumero_->indexAt(QPoint(1, 1));
      if (arriba.isValid()) listaNumero_->setCurrentRow(arriba.row());
    });
  });
  Reiniciar();
}

void PantallaEquipos::Reiniciar() {
  listaNumero_->clearSelection();
  listaNumero_->setCurrentRow(-1);
  listaNumero_->scrollToTop();
}

void PantallaEquipos::Aceptar() {
  QListWidgetItem* elegido = listaNumero_->currentItem();
  // An item can be current without being selected, so both are required.
  if (!elegido || !elegido->isSelected()) {
    dialogos_.Mensaje("No hay seleccionado un número de equipos", "Error");
    return;
  }
  const QString texto = "¿Estás seguro de que quieres " + elegido->text() + " equipos?";
  if (dialogos_.Pregunta(texto, "Aceptar equipos", Botones::SiNo, Respuesta::Si) != Respuesta::Si)
    return;
  hide();
  // The items were filled from plain numbers, so the text converts back directly.
  emit Elegido(elegido->text().toInt());
}

void PantallaEquipos::Cancelar() {
  if (dialogos_.Pregunta("¿Estás seguro?", "Cancelar Nueva Liga", Botones::SiNo, Respuesta::Si) !=
      Respuesta::Si)
    return;
  hide();
  emit Cancelado();
}

}  // namespace tornelo
