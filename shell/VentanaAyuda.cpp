/*
 * Shows HTML pages from the resources in a text browser with a contents button and a back button.
 * Callers go through MostrarTema, which asks PaginaDe for the page and brings the window forward;
 * the contents button takes the same path with topic 0.
 */
#include "shell/VentanaAyuda.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tornelo {

VentanaAyuda::VentanaAyuda(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("VentanaAyuda");
  setWindowTitle("Ayuda de Tornelo");
  // A help window left open does not keep the program running once the other windows are closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  navegador_ = new QTextBrowser(this);
  navegador_->setObjectName("Navegador");
  navegador_->setSearchPaths({":/ayuda"});
  navegador_->setAccessibleName("Página de ayuda");
  auto* contenidos = new QPushButton("Contenidos", this);
  auto* atras = new QPushButton("Atrás", this);
  connect(contenidos, &QPushButton::clicked, this, [this] { MostrarTema(0); });
  connect(atras, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
  connect(navegador_, &QTextBrowser::backwardAvailable, atras, &QPushButton::setEnabled);
  // The signal above only reports changes, so the button needs its starting state set here.
  atras->setEnabled(false);
  auto* barra = new QHBoxLayout;
  barra->addWidget(contenidos);
  barra->addWidget(atras);
  barra->addStretch();
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(barra);
  todo->addWidget(navegador_);
  resize(560, 460);
}

QString VentanaAyuda::PaginaDe(int tema) {
  const QString pagina = QString(":/ayuda/%1.html").arg(tema);
  if (tema != 0 && QFile::exists(pagina)) return pagina;
  return ":/ayuda/contenidos.html";
}

void VentanaAyuda::MostrarTema(int tema) {
  // QFile takes ":/ayuda/3.html", but a URL needs the scheme: "qrc:/ayuda/3.html".
  navegador_->setSource(QUrl("qrc" + PaginaDe(tema)));
  show();
  raise();
  activateWindow();
}

}  // namespace tornelo
