// The results list "Partidos": the matches behind a number the user double-clicked, one per
// row, with "Imprimir" and "HTML". One window shared by every list.
#pragma once

#include <QMainWindow>

#include "league/Liga.h"
#include "league/ListaPartidos.h"
#include "reports/VistaRejilla.h"

namespace tornelo {

class Dialogos;

class PantallaResultados : public QMainWindow {
  Q_OBJECT

 public:
  PantallaResultados(const EstadoLiga& estado, Dialogos& dialogos, QWidget* padre = nullptr);

  // Fills the grid from `lista`, sets the caption, shows the window and gives it the focus.
  void MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo);

  const ListaPartidos& Lista() const { return lista_; }

  void Imprimir();
  void ExportarHTML();

 private:
  const EstadoLiga& estado_;
  Dialogos& dialogos_;
  VistaRejilla* tabla_;
  ListaPartidos lista_;
};

}  // namespace tornelo
