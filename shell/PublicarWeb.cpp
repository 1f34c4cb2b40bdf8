/*
 * Collects what a site publication needs and hands it to PublicarSitio. The folder dialog and the
 * replacement question come first, and either can end the call before anything is written. The
 * options then take the decimal separator from the locale, the league's folder from its file path
 * and the time from the clock. The result decides which message closes the call.
 */
#include "shell/PublicarWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <chrono>
#include <filesystem>

#include "site/SitioWeb.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"

namespace tornelo {
namespace {

const QString kTitulo = QStringLiteral("Publicar Web");

// Goes through UTF-16, so accented folder names do not depend on the platform's narrow encoding.
std::filesystem::path Ruta(const QString& texto) {
  return std::filesystem::path(texto.toStdU16String());
}

}  // namespace

void PublicarWeb(const EstadoLiga& estado, Dialogos& dialogos) {
  const QFileInfo liga(QFile::decodeName(estado.RutaFichero.c_str()));
  const QString carpeta =
      dialogos.Carpeta(QStringLiteral("Carpeta del sitio web"), liga.absolutePath());
  if (carpeta.isEmpty()) return;
  const QString nativa = QDir::toNativeSeparators(carpeta);
  // An index.html is what marks a folder as holding a site; without one, other files there raise
  // no question.
  if (QFileInfo::exists(QDir(carpeta).filePath("index.html")) &&
      dialogos.Pregunta(
          "La carpeta " + nativa + " ya tiene un sitio web.\n¿Quieres reemplazar sus páginas?",
          kTitulo, Botones::SiNo, Respuesta::No) != Respuesta::Si)
    return;

  OpcionesSitio opciones;
  opciones.separador = QLocale().decimalPoint().toStdString();
  opciones.carpetaLiga = Ruta(liga.absolutePath());
  opciones.ahora = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  ResultadoSitio r;
  {
    // The block ends `espera` before either message box opens.
    const PunteroEspera espera;
    r = PublicarSitio(estado, Ruta(carpeta), opciones);
  }
  if (!r.hecho) {
    dialogos.Mensaje(Q(r.error), QStringLiteral("Error"));
    return;
  }
  dialogos.Mensaje(
      "Sitio web publicado en " + nativa + ".\nAbre index.html con el navegador para verlo.",
      kTitulo);
}

}  // namespace tornelo
