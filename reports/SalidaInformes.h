// Where printed pages and exports go on this machine, and the round board's "Imprimir" and
// "HTML" as the windows call them. Messages are the caller's: these return what to show.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "league/Liga.h"
#include "reports/Pagina.h"

namespace tornelo {

class SalidaInformes {
 public:
  // The folder that holds the league's export folder: the league file's own folder, where a
  // person looks for it; for a league without a file, the program's folder when it is
  // writable, otherwise Tornelo's per-user data folder.
  static std::filesystem::path CarpetaBase(const EstadoLiga& estado);

  // `nombre` + `extension` in `carpeta`, or, when that file exists, the first free
  // `nombre` + " (2)", " (3)"... so that an earlier file is never overwritten.
  static std::filesystem::path FicheroLibre(const std::filesystem::path& carpeta,
                                            const std::string& nombre,
                                            const std::string& extension);

  // Saves a picture file (any format Qt reads) as a Windows bitmap; for the HTML writers.
  static bool GuardarComoBmp(const std::string& origen, const std::filesystem::path& destino);

  struct Resultado {
    ResultadoPapel papel = ResultadoPapel::Correcto;  // a failed check: show MensajeDe(papel)
    bool impreso = false;                             // false: the printer (or the PDF file) failed
    QString estado;  // for the status bar; empty when there is nothing to say
  };

  // Draws one page with `dibujar` (which returns the page check and sets whether the document
  // was sent) on the default printer, or, without a printer, into `nombrePdf` + ".pdf" in the
  // export folder (a free name beside an earlier one); then the status text is `avisoPdf`
  // followed by the PDF's path.
  using Dibujo = std::function<ResultadoPapel(Pagina& pagina, bool& impreso)>;
  static Resultado ImprimirPagina(const EstadoLiga& estado, const std::string& nombrePdf,
                                  const Dibujo& dibujar,
                                  const QString& avisoPdf = "Impresión guardada en ");

  // "Imprimir" of the round board: round `jornada` on the default printer, or as
  // "Jornada J.pdf" in the export folder when there is no printer (the status text names it).
  static Resultado ImprimirJornada(const EstadoLiga& estado, int jornada);

  // "HTML" of the round board; the status text names the file written, or is empty when
  // nothing could be written.
  static QString ExportarJornada(const EstadoLiga& estado, int jornada);

  // The text of a path as the status bar shows it.
  static QString Texto(const std::filesystem::path& ruta);
};

}  // namespace tornelo
