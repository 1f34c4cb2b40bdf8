// The round statistics box: a small tool window under the main window with the figures of the
// round on the board. It is recomputed every time the board is drawn. Where the screen has
// less room beside the main window than the box needs, the box is made smaller and its figures
// scroll inside it.
#pragma once

#include <QLabel>
#include <QVector>
#include <QWidget>

#include "league/Liga.h"

namespace tornelo {

class EstJornada : public QWidget {
  Q_OBJECT

 public:
  // The eighteen labels, in reading order (left column, right column, row by row).
  static constexpr int kEtiquetas = 18;

  EstJornada(const EstadoLiga& estado, QWidget* padre);

  // Recomputes the figures of round JornadaActual and the box's height.
  void CalculaEstadisticasJornada();

  QLabel* Etiqueta(int i) const { return etiquetas_.value(i); }
  // The box's height in twips: every row when any team has players, the first four otherwise.
  int AlturaTwips() const;

  // The size the figures need, and the most the box may take (its figures then scroll).
  QSize TamanoCompleto() const;
  void PonerTamanoMaximo(const QSize& maximo);

 protected:
  void showEvent(QShowEvent* ev) override;

 private:
  void Ajustar();

  const EstadoLiga& estado_;
  QVector<QLabel*> etiquetas_;
  QWidget* interior_ = nullptr;
  QSize maximo_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  int altoTwips_ = 0;
};

}  // namespace tornelo
