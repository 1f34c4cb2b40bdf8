// "Acerca de Tornelo": the program's name, version and purpose.
#pragma once

#include <QDialog>

namespace tornelo {

class AcercaDeTornelo : public QDialog {
  Q_OBJECT

 public:
  explicit AcercaDeTornelo(QWidget* padre);
};

}  // namespace tornelo
