// The team card "Datos de ...": club data, names, penalty points, qualification, memo and the
// four pictures of one team; from it the squad, the team file, printing and help. Opened by a
// double click on a team name of the round board; destroyed when it closes.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "people/DatosEquipo.h"
#include "people/PantPlantilla.h"

namespace tornelo {

class Aplicacion;
class CajaFoto;

class PantallaInfo : public QDialog {
  Q_OBJECT

 public:
  PantallaInfo(Aplicacion& app, int equipo, QWidget* padre = nullptr);
  ~PantallaInfo() override;

  int Equipo() const { return equipo_; }
  // What the boxes hold now.
  CamposEquipo Campos() const;

  QLineEdit* Nombre(FotoEquipo f) const { return nombres_[f]; }
  CajaFoto* Caja(FotoEquipo f) const { return cajas_[f]; }
  // The squad window while it is open.
  PantPlantilla* Plantilla() const { return plantilla_; }

  // The buttons.
  void Aceptar();
  void Cancelar();
  void Imprimir();
  void AbrirPlantilla();
  void GrabarEquipo();
  void CargarEquipo();

 signals:
  // "Estadísticas" and "Tácticas": the team chart and the team's tactics window, opened by
  // whoever owns them; they disable this card while they are open
  // (Companera::Abrir(ventana, {card}, card)).
  void EstadisticasPedidas(int equipo);
  void TacticasPedidas(int equipo);

 protected:
  void reject() override;  // Escape: "Cancelar"
  void closeEvent(QCloseEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  QWidget* CrearDatos();
  QWidget* CrearFotos();
  QWidget* CrearBotones();
  QLineEdit* NuevaCaja(const char* nombre, int longitud);
  QPushButton* NuevoBoton(const char* nombre, const QString& texto, const QString& consejo = {});
  void Mostrar(const CamposEquipo& c);

  Aplicacion& app_;
  const int equipo_;
  QLineEdit *completo_, *parcial_, *ciudad_, *anio_, *socios_, *aforo_, *sancion_;
  QComboBox* clas_;
  QPlainTextEdit* memo_;
  std::array<QLineEdit*, kFotosEquipo> nombres_{};
  std::array<CajaFoto*, kFotosEquipo> cajas_{};
  QPushButton* aceptar_ = nullptr;
  QPointer<PantPlantilla> plantilla_;
};

}  // namespace tornelo
