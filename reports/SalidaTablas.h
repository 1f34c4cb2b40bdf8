// HTML export of the competition windows' grids into the league's export folder. (Their
// printing goes through SalidaInformes::ImprimirPagina.)
#pragma once

#include <QString>
#include <string>

#include "league/Liga.h"
#include "reports/Rejilla.h"

namespace tornelo {

class SalidaTablas {
 public:
  // Writes the grid as grid name + ".htm" into the export folder; the status bar text, or an
  // empty text when nothing could be written.
  static QString ExportarHTML(const EstadoLiga& estado, const Rejilla& rejilla);
};

}  // namespace tornelo
