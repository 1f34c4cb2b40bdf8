/*
 * Draws report pages with a QPainter on a QPrinter, which is either the system's default printer
 * or a PDF writer. Callers give positions and sizes in twips, which the printer's resolution turns
 * into device pixels; measurements go back the other way. The first drawing call opens the painter
 * through Preparar, so the sheet can be turned only before that. A failed start or page change is
 * kept in fallo_ and comes out as false from Terminar.
 */
#include "reports/PaginaImpresora.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <algorithm>

#include "reports/Rejilla.h"
#include "reports/RejillaImpresa.h"
#include "reports/VistaRejilla.h"
#include "ui/ImagenFichero.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

namespace {

constexpr double kTwipsPorPulgada = 1440;

}  // namespace

PaginaImpresora::PaginaImpresora(const QString& rutaPdf, Destino destino) : rutaPdf_(rutaPdf) {
  const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
  pdf_ = destino == Destino::Pdf || predeterminada.isNull();
  if (pdf_) {
    impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impresora_->setOutputFormat(QPrinter::PdfFormat);
    impresora_->setOutputFileName(rutaPdf_);
    impresora_->setPageSize(QPageSize(QPageSize::A4));
    // A PDF has no unprintable border; the whole sheet is the page.
    impresora_->setFullPage(true);
    // With zero margins the sheet keeps nothing free by itself, so Margen() returns the whole
    // kMargenMinimoHoja.
    impresora_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  } else {
    impresora_ = std::make_unique<QPrinter>(predeterminada, QPrinter::HighResolution);
  }
  // Texts can be measured before anything is drawn, so fuente_ must be ready now; the painter is
  // not open yet and is left alone.
  AplicarFuente();
}

PaginaImpresora::~PaginaImpresora() {
  if (pintor_.isActive()) pintor_.end();
}

// At 600 dots per inch, 720 twips become 720 * 600 / 1440 = 300 pixels.
double PaginaImpresora::Dispositivo(double twips) const {
  return twips * impresora_->resolution() / kTwipsPorPulgada;
}

double PaginaImpresora::Twips(double dispositivo) const {
  return dispositivo * kTwipsPorPulgada / impresora_->resolution();
}

QRect PaginaImpresora::AreaImprimible() const {
  return impresora_->pageLayout().paintRectPixels(impresora_->resolution());
}

// The cast drops the fraction, so the result does not pass the printable width.
int PaginaImpresora::Ancho() const {
  return static_cast<int>(Twips(AreaImprimible().width()));
}

int PaginaImpresora::Alto() const {
  return static_cast<int>(Twips(AreaImprimible().height()));
}

// Measured for the printer, not the screen, with the same fuente_ that DibujarTexto draws with.
double PaginaImpresora::AnchoTexto(std::string_view texto) const {
  return Twips(QFontMetricsF(fuente_, impresora_.get()).horizontalAdvance(Q(texto)));
}

double PaginaImpresora::AltoLinea() const {
  return Twips(QFontMetricsF(fuente_, impresora_.get()).height());
}

void PaginaImpresora::AplicarFuente() {
  fuente_ = QFont(Q(Fuente()));
  fuente_.setPointSizeF(Puntos());
  fuente_.setBold(Negrita());
  if (pintor_.isActive()) pintor_.setFont(fuente_);
}

bool PaginaImpresora::Preparar() {
  if (pintor_.isActive()) return true;
  // A start that failed is not tried again; later drawing calls return at once.
  if (fallo_ || !pintor_.begin(impresora_.get())) {
    fallo_ = true;
    return false;
  }
  return true;
}

QRectF PaginaImpresora::Rectangulo(int x, int y, int ancho, int alto) const {
  return QRectF(Dispositivo(x), Dispositivo(y), Dispositivo(ancho), Dispositivo(alto));
}

void PaginaImpresora::DibujarTexto(std::string_view texto, double x, double y) {
  if (!Preparar()) return;
  pintor_.setPen(ColorQt(Color()));
  pintor_.setFont(fuente_);
  // The position is the top of the line; QPainter wants the baseline.
  const QFontMetricsF metricas(fuente_, impresora_.get());
  pintor_.drawText(QPointF(Dispositivo(x), Dispositivo(y) + metricas.ascent()), Q(texto));
}

void PaginaImpresora::DibujarImagen(const std::string& ruta, int x, int y, int ancho, int alto) {
  // The picture is read before Preparar, so an unreadable one does not start the document.
  const QImage imagen = LeerImagen(Q(ruta));
  if (imagen.isNull() || !Preparar()) return;
  pintor_.drawImage(Rectangulo(x, y, ancho, alto), imagen);
}

void PaginaImpresora::DibujarRejilla(const Rejilla& rejilla, int x, int y, int ancho, int alto,
                                     double puntos) {
  if (!Preparar()) return;
  // A point is 20 twips. A grid laid out for the page keeps the room its layout measured.
  if (puntos > 0)
    VistaRejilla::PintarRejilla(pintor_, rejilla, Rectangulo(x, y, ancho, alto),
                                Dispositivo(puntos * 20), Dispositivo(kMargenCeldaImpresa));
  else
    VistaRejilla::PintarRejilla(pintor_, rejilla, Rectangulo(x, y, ancho, alto));
}

bool PaginaImpresora::Apaisar() {
  // The orientation is settled once painting has begun; on false, ImprimirRejilla plans the grid
  // again without turning.
  if (pintor_.isActive()) return false;
  return impresora_->setPageOrientation(QPageLayout::Landscape);
}

// The page's origin is the printable area's corner: a PDF's is the sheet's own, a printer's lies
// its own margin inside. The report keeps what is missing to 10 mm on its widest side.
int PaginaImpresora::Margen() const {
  const QMarginsF propios = impresora_->pageLayout().marginsPoints();
  // The narrowest of the four margins decides. If it is 12.5 points, 250 twips come off
  // kMargenMinimoHoja, and a margin beyond the minimum gives 0.
  const double menor = std::min({propios.left(), propios.right(), propios.top(), propios.bottom()});
  return std::max(0, kMargenMinimoHoja - static_cast<int>(menor * 20));  // 20 twips a point
}

void PaginaImpresora::DibujarRecuadro(int x, int y, int ancho, int alto) {
  if (!Preparar()) return;
  pintor_.setPen(ColorQt(Color()));
  pintor_.setBrush(Qt::NoBrush);
  pintor_.drawRect(Rectangulo(x, y, ancho, alto));
}

void PaginaImpresora::NuevaPagina() {
  if (!Preparar()) return;
  // A failed page change does not stop later drawing; it is only remembered for Terminar.
  if (!impresora_->newPage()) fallo_ = true;
}

bool PaginaImpresora::Terminar() {
  if (!Preparar()) return false;  // an empty page is still a page
  // The painter is ended before fallo_ is looked at, so the document is closed even after a failed
  // page.
  return pintor_.end() && !fallo_;
}

}  // namespace tornelo
