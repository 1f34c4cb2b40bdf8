// What the two evolution windows ("Evolución" and "Evolución de la Liga") share: the league and
// dialogs they work on, the chart with its selection, the "Actualizar", print and clipboard
// buttons, and the signals the standings window listens to.
#pragma once

#include <QMainWindow>
#include <QPushButton>

#include "competition/Evolucion.h"
#include "competition/VistaGraficoEvolucion.h"

namespace tornelo {

class Dialogos;

class BaseEvolucion : public QMainWindow {
  Q_OBJECT

 public:
  SeleccionGrafico Seleccion() const { return seleccion_; }
  const GraficoEvolucion& Grafico() const { return grafico_; }
  QPushButton* Boton(const char* nombre) const;

  // The chart's answers to the mouse and the keys.
  virtual void Tecla(TeclaGrafico tecla) = 0;
  void ClicFuera();
  virtual void Imprimir() = 0;
  void CopiarPortaPapeles();

 signals:
  // "Actualizar": the standings window computes again, then the chart is redrawn.
  void ActualizarPedido();
  void Cerrada();

 protected:
  // `nombre` is the window's object name, `titulo` its caption; `actualizar` the caption of the
  // button that asks for a new computation.
  BaseEvolucion(const EstadoLiga& liga, Dialogos& dialogos, const char* nombre,
                const QString& titulo, const QString& actualizar, QWidget* padre);

  // Shows the selection on the chart, in the caption and in the status line.
  virtual void MostrarSeleccion() = 0;
  void closeEvent(QCloseEvent* ev) override;

  const EstadoLiga& liga_;
  Dialogos& dialogos_;
  GraficoEvolucion grafico_;
  SeleccionGrafico seleccion_;
  QPushButton* actualizar_ = nullptr;
  QPushButton* imprimir_ = nullptr;
  QPushButton* portapapeles_ = nullptr;
  VistaGraficoEvolucion* barras_ = nullptr;  // hidden until there is something to chart
};

}  // namespace tornelo
