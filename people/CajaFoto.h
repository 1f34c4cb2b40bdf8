// A picture box of the team and player cards: the picture stretched to the box (the program's
// placeholder when there is none or it cannot be read); double click chooses a picture file,
// Shift + right click clears it, right click shows it enlarged in the picture viewer.
#pragma once

#include <QLabel>
#include <QPointer>

#include "ui/PantLanzada.h"

namespace tornelo {

class Aplicacion;

class CajaFoto : public QLabel {
  Q_OBJECT

 public:
  CajaFoto(Aplicacion& app, const QString& consejo, QWidget* padre = nullptr);

  // Shows the picture at `ruta` (trimmed); a file that cannot be read shows the placeholder
  // without a word. The path is kept either way.
  void PonerRuta(const QString& ruta);
  const QString& Ruta() const { return ruta_; }
  // True while a real picture (not the placeholder) is shown.
  bool ConFoto() const { return conFoto_; }

  // What the mouse does, callable from tests.
  void Elegir();
  void Quitar();
  void Ampliar();
  // The viewer opened by Ampliar (null before).
  PantLanzada* Visor() const { return visor_; }

  static const char* const kFiltroImagenes;
  static const char* const kPlaceholder;

 signals:
  void Cambiada();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* ev) override;
  void mouseReleaseEvent(QMouseEvent* ev) override;
  void resizeEvent(QResizeEvent* ev) override;

 private:
  void Pintar();

  Aplicacion& app_;
  QString ruta_;     // as stored
  QString fichero_;  // the file it names
  QPixmap foto_;
  bool conFoto_ = false;
  QPointer<PantLanzada> visor_;
};

}  // namespace tornelo
