// The printed page: paints on the system's default printer, or into a PDF file when the system
// has no printer. Twips are turned into the device's units by its resolution.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "reports/Pagina.h"

namespace tornelo {

class PaginaImpresora : public Pagina {
 public:
  enum class Destino { Predeterminado, Pdf };

  // Prints on the default printer; without one (or with Destino::Pdf), writes the page as an
  // A4 PDF at `rutaPdf`. Nothing is created until the first thing is drawn.
  explicit PaginaImpresora(const QString& rutaPdf, Destino destino = Destino::Predeterminado);
  ~PaginaImpresora() override;

  bool EsPdf() const { return pdf_; }
  QString RutaPdf() const { return rutaPdf_; }

  int Ancho() const override;
  int Alto() const override;
  double AnchoTexto(std::string_view texto) const override;
  double AltoLinea() const override;
  void DibujarImagen(const std::string& ruta, int x, int y, int ancho, int alto) override;
  void DibujarRejilla(const Rejilla& rejilla, int x, int y, int ancho, int alto,
                      double puntos = 0) override;
  void DibujarRecuadro(int x, int y, int ancho, int alto) override;
  void NuevaPagina() override;
  bool Apaisar() override;
  int Margen() const override;

 protected:
  void AplicarFuente() override;
  void DibujarTexto(std::string_view texto, double x, double y) override;
  bool Terminar() override;

 private:
  double Dispositivo(double twips) const;  // twips to device pixels
  double Twips(double dispositivo) const;
  QRect AreaImprimible() const;  // device pixels
  QRectF Rectangulo(int x, int y, int ancho, int alto) const;
  bool Preparar();  // starts the document on first use; false when the printer failed

  std::unique_ptr<QPrinter> impresora_;
  QPainter pintor_;
  QFont fuente_;
  QString rutaPdf_;
  bool pdf_ = false;
  bool fallo_ = false;
};

}  // namespace tornelo
