/*
 * Runs a drawing function against the default printer, or against a PDF in the league's export
 * folder when there is none, and exports grids as HTML to that same folder. Both operations show
 * the wait cursor while they run and report success through a text for the status bar.
 */
#include "competition/SalidaTablas.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPrinterInfo>

#include "reports/ExportacionHTML.h"
#include "reports/PaginaImpresora.h"
#include "reports/SalidaInformes.h"

namespace tornelo {
namespace {

// Ties the wait cursor to a scope, so every early return restores it. Copying is disabled because
// a copy would restore it twice.
class PunteroEspera {
 public:
  PunteroEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~PunteroEspera() { QGuiApplication::restoreOverrideCursor(); }
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;
};

}  // namespace

SalidaTablas::Impresion SalidaTablas::Imprimir(const EstadoLiga& estado,
                                               const std::string& nombrePdf,
                                               const Dibujo& dibujar) {
  const PunteroEspera espera;
  Impresion r;
  if (!QPrinterInfo::defaultPrinter().isNull()) {
    PaginaImpresora impresora(QString(), PaginaImpresora::Destino::Predeterminado);
    r.papel = dibujar(impresora, r.impreso);
    return r;
  }
  const auto carpeta = CarpetaExtraccion(SalidaInformes::CarpetaBase(), estado.TituloFichero);
  // `papel` stays Correcto and `impreso` false, which callers read as a failure rather than a
  // paper problem.
  if (!carpeta) return r;  // nowhere to write the page: a failed print
  const std::filesystem::path pdf = RutaEn(*carpeta, nombrePdf + ".pdf");
  {
    // The inner block destroys the page before the file is looked for below.
    PaginaImpresora pagina(SalidaInformes::Texto(pdf), PaginaImpresora::Destino::Pdf);
    r.papel = dibujar(pagina, r.impreso);
  }
  std::error_code ec;
  // The drawing's own success is not enough: the PDF must also exist. The error code keeps
  // exists() from throwing.
  r.impreso = r.impreso && std::filesystem::exists(pdf, ec);
  if (r.impreso) r.estado = "Impresión guardada en " + SalidaInformes::Texto(pdf);
  return r;
}

QString SalidaTablas::ExportarHTML(const EstadoLiga& estado, const Rejilla& rejilla) {
  const PunteroEspera espera;
  const auto carpeta = CarpetaExtraccion(SalidaInformes::CarpetaBase(), estado.TituloFichero);
  if (!carpeta || !ExportarTablaHTML(rejilla, *carpeta, &SalidaInformes::GuardarComoBmp))
    return QString();
  return "HTML guardado en " + SalidaInformes::Texto(*carpeta);
}

}  // namespace tornelo
