// The player card: one player's data and season totals, or a new player. Opened from the squad
// (origin 0), from the match sheet (origins 1 and 2) and from the player statistics lists
// (origin 5); destroyed when it closes. It reports how it ended with Aceptada or Cancelada.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "people/FichaJugador.h"

namespace tornelo {

class Aplicacion;
class CajaFoto;

class PantJugador : public QDialog {
  Q_OBJECT

 public:
  // The card of `ficha.jugador` of `ficha.equipo` (-1: a new player). Parent it to the main
  // window (Aplicacion::Ventana()).
  PantJugador(Aplicacion& app, const Ficha& ficha, QWidget* padre = nullptr);

  // Opens a card in one call: made, shown, and `espera` (the opener) disabled until it closes
  // and then focused again. For the match sheet and the statistics lists.
  static PantJugador* Abrir(Aplicacion& app, const Ficha& ficha, QWidget* espera);

  const Ficha& DatosFicha() const { return ficha_; }
  CamposFicha Campos() const;
  bool ContrasteTocado() const { return contrasteTocado_; }

  QLineEdit* Caja(const char* nombre) const;  // by control name: "TextoDorsal", ...

  // The buttons and the contrast box (as a left-button release on it does).
  void Aceptar();
  void Cancelar();
  void Imprimir();
  void GuardarJugador();
  void CargarJugador();
  void PulsarContraste();

 signals:
  // Saved: the player's squad position and shirt number (origin 2: the number written into the
  // line-up entry).
  void Aceptada(int jugador, int dorsal);
  // Closed without saving; origin 2 puts back the goals it had assigned.
  void Cancelada();

 protected:
  void reject() override;                     // Escape: "Cancelar"
  void closeEvent(QCloseEvent* ev) override;  // closed by the window system: "Cancelar"
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  QLineEdit* NuevaCaja(const char* nombre, int longitud, const QString& consejo = {});
  QPushButton* NuevoBoton(const char* nombre, const QString& texto, const QString& consejo = {});
  void Mostrar(const CamposFicha& c);
  void MostrarTotales(const CamposFicha& c);
  void TotalesActivos(bool activos);
  void PonerImagenCampo(int demarcacion);

  Aplicacion& app_;
  Ficha ficha_;
  Jugador guardado_;  // `JugadorGuardado`
  bool contrasteTocado_ = false;
  bool terminada_ = false;  // "Aceptar" or "Cancelar" ended it
  int contadorPortero_ = 0;
  QComboBox *nacion_, *demarcacion_;
  QLabel* campo_;
  QCheckBox* contraste_;
  QPlainTextEdit* notas_;
  CajaFoto* foto_;
  QPushButton *guardar_, *cargar_;
};

}  // namespace tornelo
