#include "ui/DialogosQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/DialogoImportar.h"

namespace tornelo {
namespace {

QString Titulo(const QString& titulo) {
  return titulo.isEmpty() ? QStringLiteral("Tornelo") : titulo;
}

QMessageBox::StandardButton BotonDe(Respuesta r) {
  switch (r) {
    case Respuesta::Si:
      return QMessageBox::Yes;
    case Respuesta::No:
      return QMessageBox::No;
    case Respuesta::Cancelar:
      return QMessageBox::Cancel;
    case Respuesta::Reintentar:
      return QMessageBox::Retry;
  }
  return QMessageBox::NoButton;
}

QMessageBox::StandardButtons BotonesDe(Botones b) {
  switch (b) {
    case Botones::SiNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::ReintentarCancelar:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// Closing the box with Esc or its close button counts as the last button of the row.
Respuesta RespuestaDe(int boton, Botones b) {
  switch (boton) {
    case QMessageBox::Yes:
      return Respuesta::Si;
    case QMessageBox::No:
      return Respuesta::No;
    case QMessageBox::Retry:
      return Respuesta::Reintentar;
    case QMessageBox::Cancel:
      return Respuesta::Cancelar;
  }
  return b == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
}

}  // namespace

QWidget* DialogosQt::Padre() const {
  if (padre_ && padre_->isVisible()) return padre_;
  return QApplication::activeWindow();
}

void DialogosQt::Mensaje(const QString& texto, const QString& titulo) {
  QMessageBox caja(QMessageBox::NoIcon, Titulo(titulo), texto, QMessageBox::Ok, Padre());
  caja.exec();
}

Respuesta DialogosQt::Pregunta(const QString& texto, const QString& titulo, Botones botones,
                               Respuesta porDefecto) {
  QMessageBox caja(QMessageBox::Question, Titulo(titulo), texto, BotonesDe(botones), Padre());
  caja.setDefaultButton(BotonDe(porDefecto));
  return RespuestaDe(caja.exec(), botones);
}

std::optional<QString> DialogosQt::Entrada(const QString& texto, const QString& titulo,
                                           const QString& inicial) {
  bool aceptado = false;
  const QString valor =
      QInputDialog::getText(Padre(), Titulo(titulo), texto, QLineEdit::Normal, inicial, &aceptado);
  if (!aceptado) return std::nullopt;
  return valor;
}

QString DialogosQt::FicheroAbrir(const QString& filtro) {
  return QFileDialog::getOpenFileName(Padre(), QString(), QString(), filtro);
}

QString DialogosQt::FicheroGuardar(const QString& filtro, const QString& extension) {
  QFileDialog dialogo(Padre(), QString(), QString(), filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setDefaultSuffix(extension);
  // The program asks its own overwrite question.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first();
}

QString DialogosQt::Carpeta(const QString& titulo, const QString& inicial) {
  return QFileDialog::getExistingDirectory(Padre(), titulo, inicial);
}

bool DialogosQt::Importacion(OpcionesImportar& opciones) {
  DialogoImportar dialogo(opciones, Padre());
  if (dialogo.exec() != QDialog::Accepted) return false;
  opciones = dialogo.Elegidas();
  return true;
}

}  // namespace tornelo
