// The league evolution window "Evolución de la Liga": one league-wide series charted round by
// round over the standings' round range. Opened from the standings window, which computes what
// it shows.
#pragma once

#include <QComboBox>
#include <memory>

#include "competition/BaseEvolucion.h"

namespace tornelo {

class PantEvolLiga : public BaseEvolucion {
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

  void ElegirPunto(int punto);
  void Tecla(TeclaGrafico tecla) override;
  void Imprimir() override;

 signals:
  void AyudaPedida(int tema);

 protected:
  void resizeEvent(QResizeEvent* ev) override;
  void MostrarSeleccion() override;

 private:
  void CrearControles();

  std::unique_ptr<EvolucionLiga> evolucion_;
  QPushButton* ayuda_ = nullptr;
  QComboBox* lista_ = nullptr;
};

}  // namespace tornelo
