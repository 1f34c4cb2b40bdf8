// The league evolution window "Evolución de la Liga": one league-wide series charted round by
// round over the standings' round range. Opened from the standings window, which computes what
// it shows.
#pragma once

#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <memory>

#include "competition/Evolucion.h"
#include "competition/VistaEvolucion.h"

namespace tornelo {

class Dialogos;

class PantEvolLiga : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kTemaAyuda = 1027;

  PantEvolLiga(const EstadoLiga& liga, Dialogos& dialogos, QWidget* padre);

  // A new opening: the series the league offers, none chosen, no chart.
  void Preparar();
  // The summaries of a fresh computation (`CalcularEvolucionLiga`).
  void Calcular(EvolucionLiga evolucion);
  // Draws the chosen series, or hides the chart when none is chosen.
  void DibujarEvolucionLiga();

  // The code of the chosen series; -1 when none is.
  int SerieElegida() const;
  SeleccionGrafico Seleccion() const { return seleccion_; }
  const GraficoEvolucion& Grafico() const { return grafico_; }
  VistaEvolucion* Barras() const { return barras_; }
  QComboBox* ListaEquipos() const { return lista_; }
  QPushButton* Boton(const char* nombre) const;

  void ElegirPunto(int punto);
  void Tecla(TeclaGrafico tecla);
  void ClicFuera();
  void Imprimir();
  void CopiarPortaPapeles();

 signals:
  // "Actualiza": the standings window computes again, as its "Evolución Liga" button does.
  void ActualizarPedido();
  void AyudaPedida(int tema);
  void Cerrada();

 protected:
  void resizeEvent(QResizeEvent* ev) override;
  void closeEvent(QCloseEvent* ev) override;

 private:
  void CrearControles();
  void MostrarSeleccion();
  int Px(int twips) const;

  const EstadoLiga& liga_;
  Dialogos& dialogos_;
  std::unique_ptr<EvolucionLiga> evolucion_;
  GraficoEvolucion grafico_;
  SeleccionGrafico seleccion_;
  QPushButton* actualizar_ = nullptr;
  QPushButton* imprimir_ = nullptr;
  QPushButton* portapapeles_ = nullptr;
  QPushButton* ayuda_ = nullptr;
  QComboBox* lista_ = nullptr;
  VistaEvolucion* barras_ = nullptr;
};

}  // namespace tornelo
