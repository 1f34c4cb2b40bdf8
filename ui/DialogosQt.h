// The real dialogs: Qt message boxes, input boxes and file dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/Dialogos.h"

namespace tornelo {

class DialogosQt : public Dialogos {
 public:
  // Dialogs open over `padre` (over the active window when it is gone).
  explicit DialogosQt(QWidget* padre = nullptr) : padre_(padre) {}

  void Mensaje(const QString& texto, const QString& titulo) override;
  Respuesta Pregunta(const QString& texto, const QString& titulo, Botones botones,
                     Respuesta porDefecto) override;
  std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                 const QString& inicial) override;
  QString FicheroAbrir(const QString& filtro) override;
  QString FicheroGuardar(const QString& filtro, const QString& extension) override;
  QString Carpeta(const QString& titulo, const QString& inicial) override;
  bool Importacion(OpcionesImportar& opciones) override;

 private:
  QWidget* Padre() const;
  QPointer<QWidget> padre_;
};

}  // namespace tornelo
