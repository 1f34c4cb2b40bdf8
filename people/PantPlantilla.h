// The squad window "Plantilla de ...": one row per player in shirt-number order and the summary
// row. Double click opens a player's card, changes a year of birth or lists the matches behind
// a total; "Añadir Jugador" opens a new player's card; dragging a row onto the bin deletes the
// player. Opened from the team card; destroyed when it closes.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "people/PantJugador.h"
#include "reports/VistaRejilla.h"

namespace tornelo {

class Aplicacion;

class PantPlantilla : public QWidget {
  Q_OBJECT

 public:
  PantPlantilla(Aplicacion& app, int equipo, QWidget* padre = nullptr);

  int Equipo() const { return equipo_; }
  bool ModoColor() const { return modoColor_; }
  // The contract columns are shown (`PlantillaExpandida`, kept between openings).
  bool Expandida() const;
  // The squad position shown on grid row `fila` (1-based), -1 for the header, the summary and
  // rows beyond.
  int JugadorDeFila(int fila) const;
  // The player card while it is open.
  PantJugador* VentanaJugador() const { return ficha_; }

  // Draws the grid again, keeping its top row.
  void Redibujar();

  // The buttons and the grid's double click.
  void CambiarColor();
  void CambiarExpansion();
  void AnadirJugador();
  void Imprimir();
  void ExportarHTML();
  void DobleClic(int fila, int columna);
  // The drag onto the bin: a press on a player row starts it, a release over the bin deletes.
  void EmpezarArrastre(int fila);
  void SoltarEn(const QPoint& global);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;  // Escape closes the window

 private:
  void Dibujar();
  void AjustarTamano();
  void AbrirFicha(int jugador);
  void CambiarNacimiento(int jugador);
  void ListarPartidos(int jugador, int columna);
  void Eliminar(int jugador);

  Aplicacion& app_;
  const int equipo_;
  VistaRejilla* tabla_;
  QLabel* basura_;
  QPushButton* botonColor_;
  QPushButton* botonMas_;
  bool modoColor_ = true;
  std::vector<int> orden_;
  int arrastre_ = -1;  // squad position being dragged, -1 none (the grid's tag)
  QPointer<PantJugador> ficha_;
};

}  // namespace tornelo
