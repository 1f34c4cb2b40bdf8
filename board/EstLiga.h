// The league statistics window: season totals and, for thirty figures, the team with the most
// or the fewest. It shows what it is given; the main window computes the figures and keeps
// its other windows waiting while this one is open.
#pragma once

#include <QLabel>
#include <QVector>
#include <QWidget>

#include "competition/Clasificacion.h"
#include "league/Liga.h"

namespace tornelo {

struct EstadisticasLiga;

class EstLiga : public QWidget {
  Q_OBJECT

 public:
  // The window's inside, in twips.
  static constexpr int kAncho = 8610;
  static constexpr int kAlto = 4485;

  explicit EstLiga(QWidget* padre);

  // Computes the league statistics and fills the labels; false when no match counts, and then
  // the window is not to be shown (see MensajeSinPartidos).
  bool Rellenar(const EstadoLiga& liga, const EstadoClasificacion& clasificacion);
  static QString MensajeSinPartidos();

  // `Etiqueta1`, `etiqueta32`, then `Etiqueta2` … `etiqueta31`, as in EstadisticasLiga.
  QLabel* Etiqueta(int i) const { return etiquetas_.value(i); }
  int Px(int twips) const;

 signals:
  void Cerrada();

 protected:
  void closeEvent(QCloseEvent* ev) override;

 private:
  void Rellenar(const EstadisticasLiga& estadisticas);
  QVector<QLabel*> etiquetas_;
};

}  // namespace tornelo
