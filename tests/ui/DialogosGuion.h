// Scripted dialogs for window tests: each expected message, question or file dialog is queued
// with its answer; what was asked is recorded; anything nobody expected fails the test.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "ui/Dialogos.h"

namespace tornelo {

class DialogosGuion : public Dialogos {
 public:
  enum class Tipo { Mensaje, Pregunta, Entrada, Abrir, Guardar, Carpeta, Importacion };

  struct Peticion {
    Tipo tipo;
    QString texto;   // message or question; for file dialogs the filter
    QString titulo;  // title; for saving, the default extension
    Botones botones = Botones::SiNo;
    Respuesta porDefecto = Respuesta::Si;
  };

  // A null `texto` accepts any text (a system's error description).
  DialogosGuion& EsperaMensaje(const QString& texto, const QString& titulo);
  DialogosGuion& EsperaPregunta(const QString& texto, const QString& titulo, Respuesta respuesta);
  DialogosGuion& EsperaEntrada(std::optional<QString> respuesta);
  DialogosGuion& EsperaAbrir(const QString& ruta);    // empty: the user cancels
  DialogosGuion& EsperaGuardar(const QString& ruta);  // empty: the user cancels
  DialogosGuion& EsperaCarpeta(const QString& ruta);  // empty: the user cancels
  // The import dialog: `respuesta` sees the proposal, may change it, and says whether the user
  // pressed Aceptar; without one the proposal is accepted as it is.
  DialogosGuion& EsperaImportacion(std::function<bool(OpcionesImportar&)> respuesta = {});

  // Expected interactions not asked yet.
  int Pendientes() const { return static_cast<int>(esperadas_.size()); }
  const QList<Peticion>& Hechas() const { return hechas_; }
  // The text the last input box proposed.
  const QString& InicialDeEntrada() const { return inicialEntrada_; }
  // What the last import dialog proposed.
  const OpcionesImportar& PropuestaDeImportacion() const { return propuesta_; }
  void Olvidar() {
    esperadas_.clear();
    importaciones_.clear();
    hechas_.clear();
    inicialEntrada_.clear();
  }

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
  struct Esperada {
    Tipo tipo;
    QString texto, titulo;
    Respuesta respuesta = Respuesta::Cancelar;
    std::optional<QString> valor;
  };
  // The next expected interaction when it is of kind `tipo` (and has these texts); otherwise
  // the test fails and nothing is returned.
  std::optional<Esperada> Siguiente(const Peticion& p, bool comparaTextos);

  QList<Esperada> esperadas_;
  QList<Peticion> hechas_;
  QString inicialEntrada_;
  OpcionesImportar propuesta_;
  QList<std::function<bool(OpcionesImportar&)>> importaciones_;  // answers, in order
};

}  // namespace tornelo
