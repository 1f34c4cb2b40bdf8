// The dialogs of the window benches: nobody answers, every question takes its default.
#pragma once

#include <optional>

#include "ui/Dialogos.h"

namespace tornelo {

class SinDialogos : public Dialogos {
 public:
  void Mensaje(const QString&, const QString&) override {}
  Respuesta Pregunta(const QString&, const QString&, Botones, Respuesta r) override { return r; }
  std::optional<QString> Entrada(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  QString FicheroAbrir(const QString&) override { return {}; }
  QString FicheroGuardar(const QString&, const QString&) override { return {}; }
};

}  // namespace tornelo
