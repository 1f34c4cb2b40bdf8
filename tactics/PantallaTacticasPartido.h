// "Táctica en el Partido": one side's formation in the match on the sheet. The starters are
// numbered labels on a pitch, placed line by line from the four line lists and dragged where
// the user wants them. Only the sheet's working copy changes.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>

#include "tactics/TacticaPartido.h"

namespace tornelo {

class EtiquetaCampo;

class PantallaTacticasPartido : public QWidget {
  Q_OBJECT

 public:
  // `partido` (its `Tactica` [lado]) and `posiciones` belong to the sheet and outlive the window.
  PantallaTacticasPartido(Partido& partido, int lado, PosicionesLado& posiciones, QWidget* padre);

  QComboBox* Linea(int i) const { return lineas_[i]; }
  // Label of position 0-15: defence 0-4, midfield 5-9, third line 10-12, fourth line 13-15.
  QLabel* Etiqueta(int posicion) const;
  // Twips of the pitch to pixels and back: the pitch is drawn at twice its size.
  int PixelesCampo(int twips) const;
  int TwipsCampo(int px) const;

  void ColocarAlineacion();
  // A label dragged and dropped by (dx, dy) pixels; `izquierdo` when the left button moved it.
  void Soltar(int posicion, QPoint desplazamiento, bool izquierdo);

 protected:
  void paintEvent(QPaintEvent* ev) override;

 private:
  void Mostrar();

  Partido& partido_;
  int lado_;
  PosicionesLado& posiciones_;
  EtiquetasCampo estado_{};
  std::array<QComboBox*, kLineasTactica> lineas_{};
  std::array<EtiquetaCampo*, kPosicionesLado> etiquetas_{};
  QLabel* portero_ = nullptr;
};

}  // namespace tornelo
