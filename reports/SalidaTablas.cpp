/*
 * Writes a grid as an HTML table in the league's export folder, with GuardarComoBmp handed over
 * for its pictures, and returns the status text, empty on failure.
 */
#include "reports/SalidaTablas.h"

#include "reports/ExportacionHTML.h"
#include "reports/SalidaInformes.h"
#include "ui/PunteroEspera.h"

namespace tornelo {

QString SalidaTablas::ExportarHTML(const EstadoLiga& estado, const Rejilla& rejilla) {
  const PunteroEspera espera;
  const auto carpeta = CarpetaExtraccion(SalidaInformes::CarpetaBase(estado), estado.TituloFichero);
  if (!carpeta || !ExportarTablaHTML(rejilla, *carpeta, &SalidaInformes::GuardarComoBmp))
    return QString();
  return "HTML guardado en " + SalidaInformes::Texto(*carpeta / (rejilla.Nombre() + ".htm"));
}

}  // namespace tornelo
