// The results cross-table "Tabla de Resultados": every played result of the league, home teams
// down the side and away teams across, both alphabetical. A double click opens the match.
#pragma once

#include <QMainWindow>
#include <vector>

#include "competition/TablaX.h"
#include "league/Liga.h"
#include "reports/VistaRejilla.h"

namespace tornelo {

class Dialogos;

class PantallaTablaX : public QMainWindow {
  Q_OBJECT

 public:
  PantallaTablaX(EstadoLiga& estado, Dialogos& dialogos, QWidget* padre = nullptr);

  // Builds the table from the league as it is now and shows the window.
  void RellenarTablaX();

  const std::vector<int>& LNombres() const { return orden_; }

  void DobleClic(int fila, int columna);
  void Imprimir();
  void CopiarPortapapeles();
  void ExportarHTML();

 signals:
  // A played, unlocked match was double-clicked: round (1-based) and slot.
  void PartidoPedido(int jornada, int hueco);
  // The window closed; the round shown before it opened is back in `JornadaActual`.
  void Cerrada();

 protected:
  void closeEvent(QCloseEvent* ev) override;

 private:
  void Dimensionar(const ContenidoTablaX& contenido);
  EstadoLiga& estado_;
  Dialogos& dialogos_;
  VistaRejilla* tabla_;
  std::vector<int> orden_;
  int jornadaAlAbrir_ = 1;
};

}  // namespace tornelo
