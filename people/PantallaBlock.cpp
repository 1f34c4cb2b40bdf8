#include "people/PantallaBlock.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/Texto.h"
#include "people/TextoTecleado.h"
#include "ui/Companera.h"
#include "ui/TextoQt.h"

namespace tornelo {

QString NotasParaMostrar(const std::string& notas) {
  return Q(SaltosDeCaja(Utf8DesdeCp1252(Recortar(notas))));
}

std::string NotasDeTexto(const QString& texto) {
  return Recortar(Cp1252DesdeUtf8(SaltosAlmacenados(texto.toStdString())));
}

PantallaBlock* PantallaBlock::Abrir(std::string& notas, QWidget* hoja, QWidget* botonOK) {
  auto* ventana = new PantallaBlock(notas, botonOK);
  // However the window goes (its buttons or the window system), the sheet comes back.
  Companera::Abrir(ventana, {hoja}, hoja);
  ventana->texto_->setFocus();
  return ventana;
}

PantallaBlock::PantallaBlock(std::string& notas, QWidget* botonOK)
    // Not a child of the sheet: disabling the sheet would disable its child windows as well.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      notas_(notas),
      botonOK_(botonOK) {
  setObjectName("PantallaBlock");
  setWindowTitle("Block");
  setAttribute(Qt::WA_DeleteOnClose);
  texto_ = new QPlainTextEdit(this);
  texto_->setObjectName("TextoBlock");
  texto_->setAccessibleName("Notas del partido");
  texto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont letra("MS Sans Serif");
  letra.setPointSizeF(9.75);
  texto_->setFont(letra);
  texto_->setPlainText(NotasParaMostrar(notas));
  aceptar_ = new QPushButton("Aceptar", this);
  aceptar_->setObjectName("BotonAceptar");
  cancelar_ = new QPushButton("Cancelar", this);
  cancelar_->setObjectName("BotonCancelar");
  // Intro presses the button Tab reached from the text, as in a dialog (Intro in the text is a
  // new line).
  for (QPushButton* b : {aceptar_, cancelar_}) b->setAutoDefault(true);
  connect(aceptar_, &QPushButton::clicked, this, [this] { Terminar(true); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { Terminar(false); });
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(texto_);
  todo->addLayout(botones);
}

void PantallaBlock::Terminar(bool guardar) {
  if (guardar) notas_ = NotasDeTexto(texto_->toPlainText());
  close();
  if (botonOK_) botonOK_->setFocus();
}

}  // namespace tornelo
