// "FOTO": one picture on a white background, zoomed with the mouse (left click larger, right
// click smaller).
#pragma once

#include <QImage>
#include <QWidget>

namespace tornelo {

class PantLanzada : public QWidget {
  Q_OBJECT

 public:
  explicit PantLanzada(QWidget* padre = nullptr);

  // Loads the picture and shows the viewer at zoom 1. A picture that cannot be read is
  // ignored and the previous one stays.
  void MostrarFoto(const QString& ruta);

  float EscalaFoto() const { return escalaFoto_; }
  const QImage& FotoGuardada() const { return fotoGuardada_; }
  // The picture's painted size in pixels at the current zoom.
  QSize TamanoPintado() const;

 protected:
  void mouseReleaseEvent(QMouseEvent* ev) override;
  void paintEvent(QPaintEvent* ev) override;

 private:
  float escalaFoto_ = 1;
  QImage fotoGuardada_;
};

}  // namespace tornelo
