// The player statistics list window: one of the five league-wide lists of "Estadísticas" →
// "Jugadores", re-sortable, in colour or black and white, widened with the contract columns,
// printed page by page and exported as HTML. Its rows lead to the matches behind a total and
// to the player card.
#pragma once

#include <QAction>
#include <QMainWindow>

#include "people/ListasJugadores.h"
#include "reports/VistaRejilla.h"

namespace tornelo {

class Aplicacion;

class PantGoles : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the list and opens it, the main window's controls waiting until it closes; nothing
  // (and no message) when the list's condition is not met.
  static PantGoles* Abrir(Aplicacion& app, TipoLista tipo);

  PantGoles(Aplicacion& app, ListaGoles lista, QWidget* padre);

  const ListaGoles& Lista() const { return lista_; }
  QAction* Accion(const QString& nombre) const;

  // The menu commands.
  void OrdenarPor(int etiqueta);
  void CambiarAscendente();
  void CambiarColor();
  void CambiarExpandidas();
  void Imprimir();
  void ExportarHTML();
  // A double click on a cell.
  void DobleClic(int fila, int columna);
  // After the player card of row `fila` saved: the row shows the stored player again.
  void RefrescarFila(int fila);
  // The player card of row `fila` (origin: the statistics lists).
  void AbrirFicha(int fila);

 signals:
  // A double click on a player or team cell: the card of player `jugador` (his position in the
  // squad) of team `equipo`, which the list opens and waits for.
  void JugadorPedido(int equipo, int jugador);

 private:
  void CrearMenus();
  QAction* NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto);
  void Mostrar();
  void Rellenar();
  void Dimensionar();
  bool EnColor() const;
  // The contract columns are shown (`EstadisticasExpandidas`, shared by every list).
  bool Expandidas() const;
  std::string Separador() const;

  Aplicacion& app_;
  ListaGoles lista_;
  VistaRejilla* tabla_;
  QAction* ascendente_ = nullptr;
  QAction* color_ = nullptr;
  QAction* agrandar_ = nullptr;
  QList<QAction*> contrato_;
};

}  // namespace tornelo
