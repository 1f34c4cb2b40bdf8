#include "reports/SalidaInformes.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "reports/ExportacionHTML.h"
#include "reports/Informes.h"
#include "reports/PaginaImpresora.h"

namespace tornelo {

namespace {

// The hourglass pointer for the whole of a print or an export, reset on every path.
class PunteroEspera {
 public:
  PunteroEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~PunteroEspera() { QGuiApplication::restoreOverrideCursor(); }
  PunteroEspera(const PunteroEspera&) = delete;
  PunteroEspera& operator=(const PunteroEspera&) = delete;
};

std::filesystem::path Ruta(const QString& texto) {
  return std::filesystem::path(texto.toStdU16String());
}

}  // namespace

QString SalidaInformes::Texto(const std::filesystem::path& ruta) {
  return QDir::toNativeSeparators(QString::fromStdU16String(ruta.u16string()));
}

std::filesystem::path SalidaInformes::CarpetaBase() {
  const QString programa = QCoreApplication::applicationDirPath();
  if (QFileInfo(programa).isWritable()) return Ruta(programa);
  return Ruta(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool SalidaInformes::GuardarComoBmp(const std::string& origen,
                                    const std::filesystem::path& destino) {
  const QImage imagen(QString::fromStdString(origen));
  return !imagen.isNull() && imagen.save(Texto(destino), "BMP");
}

SalidaInformes::Resultado SalidaInformes::ImprimirJornada(const EstadoLiga& estado, int jornada) {
  const PunteroEspera espera;
  if (!QPrinterInfo::defaultPrinter().isNull()) {
    PaginaImpresora impresora(QString(), PaginaImpresora::Destino::Predeterminado);
    return {tornelo::ImprimirJornada(estado, jornada, impresora), QString()};
  }
  // No printer: the page becomes a PDF in the export folder. Without a folder to write into
  // the print fails silently, as printer failures of the round do.
  const std::optional<std::filesystem::path> carpeta =
      CarpetaExtraccion(CarpetaBase(), estado.TituloFichero);
  if (!carpeta) return {};
  const std::filesystem::path pdf = RutaEn(*carpeta, "Jornada " + std::to_string(jornada) + ".pdf");
  Resultado r;
  {
    PaginaImpresora pagina(Texto(pdf), PaginaImpresora::Destino::Pdf);
    r.papel = tornelo::ImprimirJornada(estado, jornada, pagina);
  }
  std::error_code ec;
  if (r.papel == ResultadoPapel::Correcto && std::filesystem::exists(pdf, ec)) {
    r.estado = "Jornada guardada en " + Texto(pdf);
  }
  return r;
}

QString SalidaInformes::ExportarJornada(const EstadoLiga& estado, int jornada) {
  const PunteroEspera espera;
  const std::optional<std::filesystem::path> fichero =
      tornelo::ExportarJornada(estado, jornada, CarpetaBase());
  if (!fichero) return QString();
  return "HTML guardado en " + Texto(fichero->parent_path());
}

}  // namespace tornelo
