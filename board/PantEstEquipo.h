// "Estadísticas" of the team card: one team's season as a bar chart of two or three columns,
// overall, at home or away, split by outcome or by place, or set against a second team.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <vector>

#include "board/EstadisticasEquipo.h"

namespace tornelo {

class Aplicacion;

// The bar chart: one bar per column, its value above it and its label below.
class GraficoBarras : public QWidget {
  Q_OBJECT

 public:
  explicit GraficoBarras(QWidget* padre);
  void Mostrar(const Grafico& grafico);
  const Grafico& Contenido() const { return grafico_; }

 protected:
  void paintEvent(QPaintEvent* ev) override;

 private:
  Grafico grafico_;
};

class PantEstEquipo : public QWidget {
  Q_OBJECT

 public:
  PantEstEquipo(Aplicacion& app, int equipo, QWidget* padre);

  // `Option1` … `Option12` by their number.
  QRadioButton* Opcion(int numero) const { return opciones_.at(numero - 1); }
  QComboBox* List1() const { return lista_; }
  GraficoBarras* Graph1() const { return grafico_; }
  const OpcionesGrafico& Opciones() const { return elegido_; }

  // Draws the chart for the current choices.
  void CalcularGrafico();
  // The comparison list's entry `indice` chosen.
  void ElegirComparado(int indice);

 protected:
  void paintEvent(QPaintEvent* ev) override;

 private:
  QWidget* Marco(const QString& titulo, const std::vector<int>& numeros);
  void Pulsada(int numero);
  void Sincronizar();

  Aplicacion& app_;
  int equipo_;
  std::vector<EstadisticaEquipo> estadisticas_;
  std::vector<EntradaComparacion> comparacion_;
  OpcionesGrafico elegido_;
  std::array<QRadioButton*, 12> opciones_{};
  QComboBox* lista_;
  GraficoBarras* grafico_;
};

}  // namespace tornelo
