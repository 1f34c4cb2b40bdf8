// The dialog of "Importar Temporada…": the league's name, the teams' short names, the points for
// a win and the head-to-head tie-break, as proposed from the season, to change before it opens.
#pragma once

#include <QDialog>

#include "ui/Dialogos.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace tornelo {

class DialogoImportar : public QDialog {
  Q_OBJECT

 public:
  DialogoImportar(const OpcionesImportar& opciones, QWidget* padre);
  // What the user left in the dialog.
  OpcionesImportar Elegidas() const;

 private:
  OpcionesImportar opciones_;
  QLineEdit* nombre_;
  QTableWidget* tabla_;
  QRadioButton* tres_;
  QCheckBox* particulares_;
};

}  // namespace tornelo
