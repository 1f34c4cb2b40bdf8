// "Tácticas": the named formations of one team, each four line choices drawn as a pitch. The
// team card opens it and waits until it closes.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <array>

namespace tornelo {

class Aplicacion;
struct Equipo;

class PantTacticas : public QMainWindow {
  Q_OBJECT

 public:
  PantTacticas(Aplicacion& app, int equipo, QWidget* padre);

  // Shows tactic `t`: its four line choices and their pitch pictures.
  void PintarTactica(int t);

  QComboBox* Linea(int k) const { return lineas_[k]; }
  QLabel* Campo(int k) const { return campos_[k]; }
  // The resource of the picture `Campo(k)` shows.
  QString ImagenCampo(int k) const { return campos_[k]->property("imagen").toString(); }

  void Nueva();
  void Eliminar();
  void Renombrar();

 private:
  Equipo& Elegido();
  int Tacticas();
  void RellenarLista(int seleccion);
  void TacticaElegida(int t);
  void LineaElegida(int linea, int entrada);
  void PintarCampo(int linea, int entrada);

  Aplicacion& app_;
  int equipo_;
  QComboBox* lista_;
  std::array<QComboBox*, 4> lineas_{};
  std::array<QLabel*, 4> campos_{};
  bool pintando_ = false;  // the lists are being set from the tactic, not by the user
};

}  // namespace tornelo
