// The base of the window tests: scripted dialogs, a temporary folder and the main window, with
// the check after every test that no expected dialog was left unasked.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "DialogosGuion.h"
#include "Ligas.h"
#include "shell/PantallaPrincipal.h"

namespace tornelo {

class PruebaVentana : public QObject {
  Q_OBJECT

 protected:
  // A fresh main window, shown; with `numEquipos` > 0 a new league of that many teams (names
  // "Equipo 1" ...) is written into the temporary folder and opened in it.
  void AbrirPrincipal(int numEquipos = 0);
  // Fails the test when an expected dialog was not asked; closes the main window.
  void Terminar();

  // The open league. (Inside a derived test the type is then spelt tornelo::Liga.)
  EstadoLiga& Liga() { return ventana_->Estado(); }
  QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }
  // The league's file name: one per test program, because printed pages and exports go to a
  // folder named after it beside the program, which the test programs running at the same
  // time share.
  static QString NombreLiga() { return QCoreApplication::applicationName() + ".mpw"; }

  QTemporaryDir dir_;
  DialogosGuion guion_;
  std::unique_ptr<PantallaPrincipal> ventana_;

 protected slots:
  // Run after every test; a test class with more to tidy defines its own and calls Terminar().
  void cleanup() { Terminar(); }
};

}  // namespace tornelo
