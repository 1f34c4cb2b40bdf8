// Every message box, question, input box and file dialog of the program goes through this
// interface, so that a test can stand in for the person answering them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "league/TextoAviso.h"
#include "ui/TextoQt.h"

namespace tornelo {

enum class Botones { SiNo, SiNoCancelar, ReintentarCancelar };
enum class Respuesta { Si, No, Cancelar, Reintentar };

// What "Importar Temporada…" proposes before the league opens; the user may change the name,
// the short names, the points for a win and the head-to-head tie-break.
struct OpcionesImportar {
  QString nombre;       // the league's name
  QStringList equipos;  // full names, shown
  QStringList cortos;   // short names, one per team
  int puntos = 3;       // for a win: 2 or 3
  bool particulares = false;
  QString desempate;  // which tie-break the competition uses, said plainly
  QString resumen;    // what comes in and what is left out
};

class Dialogos {
 public:
  virtual ~Dialogos() = default;

  // A message with an OK button. An empty title shows the program's name.
  virtual void Mensaje(const QString& texto, const QString& titulo) = 0;

  // A question; `porDefecto` is the button that Enter presses.
  virtual Respuesta Pregunta(const QString& texto, const QString& titulo, Botones botones,
                             Respuesta porDefecto) = 0;

  // An input box; nothing when the user cancelled.
  virtual std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                         const QString& inicial) = 0;

  // File dialogs with a filter in Qt's form ("Ligas (*.mpw);;Todos (*.*)"). The chosen path,
  // or an empty text when the user cancelled.
  virtual QString FicheroAbrir(const QString& filtro) = 0;
  virtual QString FicheroGuardar(const QString& filtro, const QString& extension) = 0;

  // A folder chooser opening at `inicial`: the chosen folder, or an empty text when the user
  // cancelled. Stand-ins that never publish anything need not answer it.
  virtual QString Carpeta(const QString& titulo, const QString& inicial) {
    (void)titulo;
    (void)inicial;
    return {};
  }

  // The import dialog: false when the user cancelled; `opciones` holds the choice. Stand-ins
  // that never import accept the proposal as it is.
  virtual bool Importacion(OpcionesImportar& opciones) {
    (void)opciones;
    return true;
  }
};

// Shows a message the core asked for.
inline void Avisar(Dialogos& dialogos, const TextoAviso& aviso) {
  dialogos.Mensaje(Q(aviso.mensaje), Q(aviso.titulo));
}

}  // namespace tornelo
