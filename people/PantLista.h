// "Plantilla": the line-up chooser of the match sheet, a borderless drop-down list of the squad
// players not yet in the side's line-up, after "  (Cancelar)", "  (Ninguno)" and
// "  (Nuevo Jugador)".
#pragma once

#include <QComboBox>
#include <QWidget>
#include <vector>

#include "people/HojaPartido.h"

namespace tornelo {

// The list that tells when its popup closed without a choice.
class ComboPlantilla : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
  void hidePopup() override;

 signals:
  void Cerrada();
};

class PantLista : public QWidget {
  Q_OBJECT

 public:
  PantLista(const std::vector<EntradaLista>& entradas, QWidget* padre);

  // Shows the chooser with its list open.
  void Mostrar();
  // The user chose the entry at `posicion`; -1 when the list closed without a choice.
  void Elegir(int posicion);

 signals:
  void Elegida(int posicion);

 protected:
  // Closed by the window system: no choice.
  void closeEvent(QCloseEvent* ev) override;

 private:
  void AbrirCuandoSuelte();

  ComboPlantilla* combo_;
  bool elegida_ = false;
};

}  // namespace tornelo
