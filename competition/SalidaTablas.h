// Printing and HTML export of the competition windows' grids, on this machine: the default
// printer, or a PDF in the league's export folder when there is no printer.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "league/Liga.h"
#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

class SalidaTablas {
 public:
  struct Impresion {
    ResultadoPapel papel = ResultadoPapel::Correcto;
    bool impreso = false;  // false: the printer (or the PDF file) failed
    QString estado;        // for the status bar
  };

  // Draws one page with `dibujar`, which returns the page check's result and sets whether the
  // document was sent. `nombrePdf` names the PDF written when there is no printer.
  using Dibujo = std::function<ResultadoPapel(Pagina& pagina, bool& impreso)>;
  static Impresion Imprimir(const EstadoLiga& estado, const std::string& nombrePdf,
                            const Dibujo& dibujar);

  // Writes the grid as grid name + ".htm" into the export folder; the status bar text, or an
  // empty text when nothing could be written.
  static QString ExportarHTML(const EstadoLiga& estado, const Rejilla& rejilla);
};

}  // namespace tornelo
