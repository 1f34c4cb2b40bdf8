// "Liga Nueva": the number of teams of a new league.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace tornelo {

class Dialogos;

class PantallaEquipos : public QDialog {
  Q_OBJECT

 public:
  PantallaEquipos(Dialogos& dialogos, QWidget* padre);

  // Shown again with no number chosen.
  void Reiniciar();

  void Aceptar();
  void Cancelar();

 signals:
  void Elegido(int numEquipos);
  void Cancelado();

 public slots:
  void reject() override { Cancelar(); }

 private:
  Dialogos& dialogos_;
  QListWidget* listaNumero_;
  QPushButton* aceptar_;
  QPushButton* cancelar_;
};

}  // namespace tornelo
