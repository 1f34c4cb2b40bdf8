/*
 * Builds the whole dialog in its constructor, one rich-text label above an OK button; no widget is
 * kept as a member because Qt's parent ownership frees them with the dialog.
 */
#include "shell/AcercaDeTornelo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tornelo {

AcercaDeTornelo::AcercaDeTornelo(QWidget* padre) : QDialog(padre) {
  setObjectName("AcercaDeTornelo");
  setWindowTitle("Acerca de Tornelo");
  // TORNELO_VERSION is joined to the neighbouring literals at compile time, so it has to expand to
  // a string literal.
  auto* texto = new QLabel(
      "<h2>Tornelo</h2>"
      "<p>Versión " TORNELO_VERSION
      "</p>"
      "<p>Lleva una temporada de liga de fútbol: calendario, resultados,<br>"
      "fichas de partido, plantillas, clasificación y estadísticas.</p>"
      "<p>Cada liga se guarda en un fichero <b>.mpw</b>; al guardar, el fichero<br>"
      "anterior queda como copia de seguridad <b>.mp$</b>.</p>"
      "<p>Tornelo es software libre: puede redistribuirlo y modificarlo según<br>"
      "la Licencia Pública General de GNU, versión 3 o (a su elección)<br>"
      "cualquier versión posterior (GPL-3.0-or-later). Se distribuye<br>"
      "sin ninguna garantía.</p>",
      this);
  texto->setTextFormat(Qt::RichText);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // The button box only emits accepted; this connection is what closes the dialog.
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(texto);
  todo->addWidget(botones);
}

}  // namespace tornelo
