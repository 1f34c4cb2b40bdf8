/*
 * Plays the user in window tests by answering each dialog from a queue filled beforehand. The
 * Espera calls append expectations and return the object, so they can be chained. Each dialog
 * method then builds a Peticion and passes it to Siguiente, which records it and compares it with
 * the front of the queue, so dialogs must come in the order they were expected. On a mismatch the
 * test is marked failed and the dialog method returns a refusing or empty answer.
 */
#include "DialogosGuion.h"

#include <QTest>

namespace tornelo {
namespace {

// These names appear only in the failure messages.
const char* Nombre(DialogosGuion::Tipo t) {
  switch (t) {
    case DialogosGuion::Tipo::Mensaje:
      return "mensaje";
    case DialogosGuion::Tipo::Pregunta:
      return "pregunta";
    case DialogosGuion::Tipo::Entrada:
      return "entrada";
    case DialogosGuion::Tipo::Abrir:
      return "abrir fichero";
    case DialogosGuion::Tipo::Guardar:
      return "guardar fichero";
    case DialogosGuion::Tipo::Carpeta:
      return "elegir carpeta";
    case DialogosGuion::Tipo::Importacion:
      return "importar temporada";
  }
  return "?";
}

}  // namespace

DialogosGuion& DialogosGuion::EsperaMensaje(const QString& texto, const QString& titulo) {
  // The answer is a filler here, since a message returns nothing to its caller.
  esperadas_.append({Tipo::Mensaje, texto, titulo, Respuesta::Cancelar, std::nullopt});
  return *this;
}

DialogosGuion& DialogosGuion::EsperaPregunta(const QString& texto, const QString& titulo,
                                             Respuesta respuesta) {
  esperadas_.append({Tipo::Pregunta, texto, titulo, respuesta, std::nullopt});
  return *this;
}

DialogosGuion& DialogosGuion::EsperaEntrada(std::optional<QString> respuesta) {
  esperadas_.append({Tipo::Entrada, {}, {}, Respuesta::Cancelar, std::move(respuesta)});
  return *this;
}

DialogosGuion& DialogosGuion::EsperaAbrir(const QString& ruta) {
  esperadas_.append({Tipo::Abrir, {}, {}, Respuesta::Cancelar, ruta});
  return *this;
}

DialogosGuion& DialogosGuion::EsperaGuardar(const QString& ruta) {
  esperadas_.append({Tipo::Guardar, {}, {}, Respuesta::Cancelar, ruta});
  return *this;
}

DialogosGuion& DialogosGuion::EsperaCarpeta(const QString& ruta) {
  esperadas_.append({Tipo::Carpeta, {}, {}, Respuesta::Cancelar, ruta});
  return *this;
}

DialogosGuion& DialogosGuion::EsperaImportacion(std::function<bool(OpcionesImportar&)> respuesta) {
  // Two queues grow together: this entry keeps the place among the other dialogs and the function
  // waits in its own list. An empty function is stored too, so that later answers stay matched to
  // their dialogs.
  esperadas_.append({Tipo::Importacion, {}, {}, Respuesta::Cancelar, std::nullopt});
  importaciones_.append(std::move(respuesta));
  return *this;
}

std::optional<DialogosGuion::Esperada> DialogosGuion::Siguiente(const Peticion& p,
                                                                bool comparaTextos) {
  // Recorded before any check, so Hechas() also holds the requests that failed.
  hechas_.append(p);
  QString fallo;
  if (esperadas_.isEmpty()) {
    fallo = QString("%1 inesperado: \"%2\" (%3)").arg(Nombre(p.tipo), p.texto, p.titulo);
  } else {
    const Esperada& e = esperadas_.first();
    // Null and empty differ here: a null text matches anything, while "" matches only an empty
    // text. The title has no such wildcard.
    const bool otroTexto = !e.texto.isNull() && e.texto != p.texto;
    if (e.tipo != p.tipo || (comparaTextos && (otroTexto || e.titulo != p.titulo)))
      fallo = QString("se esperaba %1 \"%2\" (%3) y llegó %4 \"%5\" (%6)")
                  .arg(Nombre(e.tipo), e.texto, e.titulo, Nombre(p.tipo), p.texto, p.titulo);
  }
  if (!fallo.isEmpty()) {
    // qFail marks the test as failed but does not leave the test function, so the callers still
    // need a value to return. The unmatched expectation stays at the front and is compared again
    // with the next dialog.
    QTest::qFail(qPrintable(fallo), __FILE__, __LINE__);
    return std::nullopt;
  }
  return esperadas_.takeFirst();
}

void DialogosGuion::Mensaje(const QString& texto, const QString& titulo) {
  Siguiente({Tipo::Mensaje, texto, titulo}, true);
}

Respuesta DialogosGuion::Pregunta(const QString& texto, const QString& titulo, Botones botones,
                                  Respuesta porDefecto) {
  // The buttons and the default answer are recorded but not compared; a test that cares reads them
  // from Hechas().
  const auto e = Siguiente({Tipo::Pregunta, texto, titulo, botones, porDefecto}, true);
  if (!e) return botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
  return e->respuesta;
}

std::optional<QString> DialogosGuion::Entrada(const QString& texto, const QString& titulo,
                                              const QString& inicial) {
  inicialEntrada_ = inicial;
  const auto e = Siguiente({Tipo::Entrada, texto, titulo}, false);
  // No value means the user cancelled, which differs from accepting an empty text.
  return e ? e->valor : std::nullopt;
}

QString DialogosGuion::FicheroAbrir(const QString& filtro) {
  const auto e = Siguiente({Tipo::Abrir, filtro, {}}, false);
  // An empty path, queued as a cancel, and a failed match both reach the caller as an empty
  // string.
  return e && e->valor ? *e->valor : QString();
}

QString DialogosGuion::FicheroGuardar(const QString& filtro, const QString& extension) {
  const auto e = Siguiente({Tipo::Guardar, filtro, extension}, false);
  return e && e->valor ? *e->valor : QString();
}

// The title is the text; the folder it opens at, the second.
QString DialogosGuion::Carpeta(const QString& titulo, const QString& inicial) {
  const auto e = Siguiente({Tipo::Carpeta, titulo, inicial}, false);
  return e && e->valor ? *e->valor : QString();
}

bool DialogosGuion::Importacion(OpcionesImportar& opciones) {
  // Copied before the answer runs, because the answer may change `opciones` in place.
  propuesta_ = opciones;
  const auto e = Siguiente({Tipo::Importacion, opciones.nombre, {}}, false);
  if (!e || importaciones_.isEmpty()) return false;
  const auto respuesta = importaciones_.takeFirst();
  // Calling an empty std::function would throw, so it is tested first and counts as accepting the
  // proposal unchanged.
  return respuesta ? respuesta(opciones) : true;
}

}  // namespace tornelo
