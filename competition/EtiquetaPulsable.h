// A number label that the user steps with the mouse: left button up, right button down.
#pragma once

#include <QLabel>
#include <QMouseEvent>

#include "competition/ControlesClasificacion.h"

namespace tornelo {

class EtiquetaPulsable : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // As if the user released `boton` over the label.
  void Pulsar(BotonRaton boton) {
    if (isEnabled()) emit Soltado(boton);
  }

 signals:
  void Soltado(BotonRaton boton);

 protected:
  void mouseReleaseEvent(QMouseEvent* ev) override {
    if (ev->button() == Qt::LeftButton) Pulsar(BotonRaton::Izquierdo);
    if (ev->button() == Qt::RightButton) Pulsar(BotonRaton::Derecho);
  }
};

}  // namespace tornelo
