/*
 * Chooses where printed pages and exports are written and runs the drawing or export into that
 * place. ImprimirPagina hands the caller's drawing function a page on the default printer or,
 * without one, a page that writes a PDF under a free name in the export folder. CarpetaBase picks
 * the folder that the export folder hangs from, for printing and HTML alike. Failures come back as
 * an unset impreso or an empty text, for the caller to report.
 */
#include "reports/SalidaInformes.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "league/NombresFichero.h"
#include "reports/ExportacionHTML.h"
#include "reports/Informes.h"
#include "reports/PaginaImpresora.h"
#include "ui/ImagenFichero.h"
#include "ui/PunteroEspera.h"

namespace tornelo {

namespace {

// UTF-16 carries the text into the path without a detour through a local 8-bit encoding, so
// accented names survive; Texto goes the same way back.
std::filesystem::path Ruta(const QString& texto) {
  return std::filesystem::path(texto.toStdU16String());
}

}  // namespace

QString SalidaInformes::Texto(const std::filesystem::path& ruta) {
  return QDir::toNativeSeparators(QString::fromStdU16String(ruta.u16string()));
}

std::filesystem::path SalidaInformes::CarpetaBase(const EstadoLiga& estado) {
  const std::filesystem::path liga =
      std::filesystem::path(estado.RutaFichero).parent_path();
  std::error_code ec;
  // A league without a file has an empty parent path and falls through. With the error code, a
  // folder that cannot be examined counts as missing instead of throwing.
  if (!liga.empty() && std::filesystem::is_directory(liga, ec)) return liga;
  const QString programa = QCoreApplication::applicationDirPath();
  if (QFileInfo(programa).isWritable()) return Ruta(programa);
  return Ruta(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::filesystem::path SalidaInformes::FicheroLibre(const std::filesystem::path& carpeta,
                                                   const std::string& nombre,
                                                   const std::string& extension) {
  std::filesystem::path ruta = RutaEn(carpeta, nombre + extension);
  std::error_code ec;
  // With "Jornada 3.pdf" and "Jornada 3 (2).pdf" present, the loop stops at "Jornada 3 (3).pdf".
  // The name is only found, not reserved, and a failed check ends the search as if the name were
  // free.
  for (int n = 2; std::filesystem::exists(ruta, ec); ++n)
    ruta = RutaEn(carpeta, nombre + " (" + std::to_string(n) + ")" + extension);
  return ruta;
}

bool SalidaInformes::GuardarComoBmp(const std::string& origen,
                                    const std::filesystem::path& destino) {
  const QImage imagen = LeerImagen(QString::fromStdString(origen));
  return !imagen.isNull() && imagen.save(Texto(destino), "BMP");
}

SalidaInformes::Resultado SalidaInformes::ImprimirPagina(const EstadoLiga& estado,
                                                         const std::string& nombrePdf,
                                                         const Dibujo& dibujar,
                                                         const QString& avisoPdf) {
  const PunteroEspera espera;
  Resultado r;
  if (!QPrinterInfo::defaultPrinter().isNull()) {
    PaginaImpresora impresora(QString(), PaginaImpresora::Destino::Predeterminado);
    r.papel = dibujar(impresora, r.impreso);
    return r;
  }
  // No printer: the page becomes a PDF in the export folder. Without a folder to write into
  // the print fails silently, as printer failures do.
  const auto carpeta = CarpetaExtraccion(CarpetaBase(estado), estado.TituloFichero);
  // The result goes back with impreso still false, which is how the caller learns that nothing was
  // printed.
  if (!carpeta || !NombreFicheroSeguro(nombrePdf + ".pdf")) return r;
  const std::filesystem::path pdf = FicheroLibre(*carpeta, nombrePdf, ".pdf");
  {
    // The block ends the page's life before the file is looked for, so a document still open has
    // been closed by the destructor.
    PaginaImpresora pagina(Texto(pdf), PaginaImpresora::Destino::Pdf);
    r.papel = dibujar(pagina, r.impreso);
  }
  std::error_code ec;
  // Success needs both the drawing function's word and a file on disk; only then does the status
  // text name it.
  r.impreso = r.impreso && std::filesystem::exists(pdf, ec);
  if (r.impreso) r.estado = avisoPdf + Texto(pdf);
  return r;
}

SalidaInformes::Resultado SalidaInformes::ImprimirJornada(const EstadoLiga& estado, int jornada) {
  return ImprimirPagina(
      estado, "Jornada " + std::to_string(jornada),
      [&](Pagina& pagina, bool& impreso) {
        // The qualified name reaches the free function; without it the call would find this
        // class's own ImprimirJornada.
        const ResultadoPapel papel = tornelo::ImprimirJornada(estado, jornada, pagina);
        impreso = papel == ResultadoPapel::Correcto;
        return papel;
      },
      "Jornada guardada en ");
}

QString SalidaInformes::ExportarJornada(const EstadoLiga& estado, int jornada) {
  const PunteroEspera espera;
  const std::optional<std::filesystem::path> fichero =
      tornelo::ExportarJornada(estado, jornada, CarpetaBase(estado));
  if (!fichero) return QString();
  return "HTML guardado en " + Texto(*fichero);
}

}  // namespace tornelo
