// The real dialogs: Qt message boxes, input boxes and file dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

class QFileDialog;

#include "ui/Dialogos.h"

namespace tornelo {

// Qt's own file dialog (the one drawn by Qt where the desktop offers none) shows the type,
// size and date of its files in the system's language, whatever translation is loaded: here
// they are shown in Spanish ("Carpeta", "15/12/26 9:30"). A native dialog is left as it is.
void FicherosEnEspanol(QFileDialog& dialogo);

class DialogosQt : public Dialogos {
 public:
  // Dialogs open over the window the person is working in: the active one, else `padre` (the
  // main window), else any window of the program that shows. Never parentless while a window
  // shows: a box without one opens wherever the window manager puts it, often a corner.
  explicit DialogosQt(QWidget* padre = nullptr) : padre_(padre) {}
  void PonerPadre(QWidget* padre) { padre_ = padre; }

  void Mensaje(const QString& texto, const QString& titulo) override;
  Respuesta Pregunta(const QString& texto, const QString& titulo, Botones botones,
                     Respuesta porDefecto) override;
  std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                 const QString& inicial) override;
  QString FicheroAbrir(const QString& filtro) override;
  QString FicheroGuardar(const QString& filtro, const QString& extension) override;
  QString Carpeta(const QString& titulo, const QString& inicial) override;
  bool Importacion(OpcionesImportar& opciones) override;

  // The window a dialog opens over (may be null when no window shows).
  QWidget* Padre() const;

 private:
  QPointer<QWidget> padre_;
};

}  // namespace tornelo
