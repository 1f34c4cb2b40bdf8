// "Nombres de los equipos": the names of the teams of a new league, in two columns of 13 boxes.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVector>
#include <string>
#include <vector>

namespace tornelo {

class Dialogos;

class PantallaNombres : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kColumna = 13;  // box of the first team of the right column

  PantallaNombres(Dialogos& dialogos, QWidget* padre);

  // Opens for `numEquipos` teams with their default names.
  void Abrir(int numEquipos);
  int NumEquipos() const { return numEquipos_; }

  void Aceptar();
  void Cancelar();
  void Restaurar();
  void CambiarNumero();

  QLineEdit* NomEquipos(int i) const { return cajas_.value(i); }

 signals:
  // The names (Windows-1252, trimmed), team by team.
  void Aceptado(const std::vector<std::string>& nombres);
  void NumeroACambiar();
  void Cancelado();

 public slots:
  void reject() override { Cancelar(); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void NombresPorDefecto();
  void ComprobarRepetido(int caja);
  int Equipo(int caja) const;
  std::vector<std::string> TextosEnUso() const;

  Dialogos& dialogos_;
  int numEquipos_ = 0;
  QVector<QLineEdit*> cajas_;
};

}  // namespace tornelo
