// The team evolution window "Evolución": the teams picked in the list, charted round by round
// over the standings' round range in the series chosen (positions, the value of the standings
// order and, with squads, the series read from the line-ups). Opened from the standings window,
// which computes what it shows.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <memory>

#include "competition/BaseEvolucion.h"

namespace tornelo {

class PantallaEvolucion : public BaseEvolucion {
  Q_OBJECT

 public:
  PantallaEvolucion(const EstadoLiga& liga, Dialogos& dialogos, QWidget* padre);

  // A new opening: every team in the list (sorted, none selected), the series the league
  // offers, the first one chosen.
  void Preparar();
  // "Evolución" again while open: the chart hides and no team stays selected.
  void Reiniciar();
  // The stores of a fresh computation (`CalcularEvolucion`); the chart's tooltip is cleared.
  void Calcular(EvolucionEquipos evolucion);
  // Draws the selected teams in the chosen series, or hides the chart without teams.
  void DibujarEvolucion();

  int SerieElegida() const { return serieElegida_; }
  const EvolucionEquipos& Evolucion() const { return *evolucion_; }
  // Selects the teams with these numbers (and no other).
  void ElegirEquipos(const std::vector<int>& equipos);

  void ElegirLinea(int linea);
  void ElegirPunto(int linea, int punto);
  void Tecla(TeclaGrafico tecla) override;
  void Imprimir() override;

 protected:
  void resizeEvent(QResizeEvent* ev) override;
  void MostrarSeleccion() override;

 private:
  void CrearControles();

  std::unique_ptr<EvolucionEquipos> evolucion_;
  int serieElegida_ = 0;
  QComboBox* listaOpciones_ = nullptr;
  QListWidget* listaEquipos_ = nullptr;
};

}  // namespace tornelo
