// The referee list "Árbitros" of the Options menu: adds, renames and deletes the league's
// referees. The main window's controls wait while it is open.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace tornelo {

class Aplicacion;

class PantArbitros : public QWidget {
  Q_OBJECT

 public:
  // Opens the list over the main window.
  static PantArbitros* Abrir(Aplicacion& app);

  PantArbitros(Aplicacion& app, QWidget* padre);

  void Nuevo();
  void Cambiar();
  void Borrar();

 private:
  // Refills the list from the league and selects the referee at `posicion` (-1: none).
  void Rellenar(int posicion);
  int Seleccionado() const;  // position in the league's list, -1 when nothing is selected

  Aplicacion& app_;
  QListWidget* lista_;
  QPushButton* nuevo_;
  QPushButton* cambiar_;
  QPushButton* borrar_;
};

}  // namespace tornelo
