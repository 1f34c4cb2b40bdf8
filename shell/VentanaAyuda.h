// The help window: the program's help pages (HTML in the resources), one per topic number,
// with a contents page.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace tornelo {

class VentanaAyuda : public QWidget {
  Q_OBJECT

 public:
  explicit VentanaAyuda(QWidget* padre);

  // Shows topic `tema`; 0 shows the contents. A topic without a page shows the contents.
  void MostrarTema(int tema);

  static QString PaginaDe(int tema);

 private:
  QTextBrowser* navegador_;
};

}  // namespace tornelo
