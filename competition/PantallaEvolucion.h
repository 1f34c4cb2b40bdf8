// The team evolution window "Evolución": the teams picked in the list, charted round by round
// over the standings' round range in the series chosen (positions, the value of the standings
// order and, with squads, the series read from the line-ups). Opened from the standings window,
// which computes what it shows.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <memory>

#include "competition/Evolucion.h"
#include "competition/VistaEvolucion.h"

namespace tornelo {

class Dialogos;

class PantallaEvolucion : public QMainWindow {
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
  SeleccionGrafico Seleccion() const { return seleccion_; }
  const EvolucionEquipos& Evolucion() const { return *evolucion_; }
  const GraficoEvolucion& Grafico() const { return grafico_; }
  VistaEvolucion* Barras() const { return barras_; }
  QListWidget* ListaEquipos() const { return listaEquipos_; }
  QComboBox* ListaOpciones() const { return listaOpciones_; }
  QPushButton* Boton(const char* nombre) const;
  // Selects the teams with these numbers (and no other).
  void ElegirEquipos(const std::vector<int>& equipos);

  // The chart's answers to the mouse and the keys.
  void ElegirLinea(int linea);
  void ElegirPunto(int linea, int punto);
  void Tecla(TeclaGrafico tecla);
  void ClicFuera();
  void Imprimir();
  void CopiarPortaPapeles();

 signals:
  // "Actualizar": the standings window computes again, then the chart is redrawn.
  void ActualizarPedido();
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
  std::unique_ptr<EvolucionEquipos> evolucion_;
  GraficoEvolucion grafico_;
  int serieElegida_ = 0;
  SeleccionGrafico seleccion_;
  QPushButton* actualizar_ = nullptr;
  QPushButton* imprimir_ = nullptr;
  QPushButton* portapapeles_ = nullptr;
  QComboBox* listaOpciones_ = nullptr;
  QListWidget* listaEquipos_ = nullptr;
  VistaEvolucion* barras_ = nullptr;
};

}  // namespace tornelo
