// The league statistics window: season totals and, for thirty figures, the team with the most
// or the fewest. It shows what it is given; the main window computes the figures and keeps
// its other windows waiting while this one is open.
#pragma once

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QVector>
#include <QWidget>
#include <memory>

#include "competition/Clasificacion.h"
#include "league/Liga.h"

namespace tornelo {

class Dialogos;
struct EstadisticasLiga;

class EstLiga : public QWidget {
  Q_OBJECT

 public:
  // The window's inside, under its menu, in twips.
  static constexpr int kAncho = 8610;
  static constexpr int kAlto = 4485;

  EstLiga(Dialogos& dialogos, QWidget* padre);
  ~EstLiga() override;

  // Computes the league statistics and fills the labels; false when no match counts, and then
  // the window is not to be shown (see MensajeSinPartidos).
  bool Rellenar(const EstadoLiga& liga, const EstadoClasificacion& clasificacion);
  static QString MensajeSinPartidos();

  // `Etiqueta1`, `etiqueta32`, then `Etiqueta2` … `etiqueta31`, as in EstadisticasLiga.
  QLabel* Etiqueta(int i) const { return etiquetas_.value(i); }
  // The menu "Imprimir" (`MenuImprimir`) and what it does: the texts on the printer, or in a
  // PDF named in the status line when there is no printer.
  void Imprimir();
  QStatusBar* Estado() const { return estado_; }

 signals:
  void Cerrada();

 protected:
  void closeEvent(QCloseEvent* ev) override;

 private:
  void Rellenar(const EstadisticasLiga& estadisticas);

  Dialogos& dialogos_;
  const EstadoLiga* liga_ = nullptr;
  std::unique_ptr<EstadisticasLiga> estadisticas_;
  QWidget* area_ = nullptr;
  QAction* menuImprimir_ = nullptr;
  QStatusBar* estado_ = nullptr;
  QVector<QLabel*> etiquetas_;
};

}  // namespace tornelo
