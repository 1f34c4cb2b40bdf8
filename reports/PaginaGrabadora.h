// A page that records what is drawn on it instead of printing, for tests and for checking a
// layout without a printer. Text widths are a fixed advance per character and point.
#pragma once

#include <string>
#include <vector>

#include "reports/Pagina.h"
#include "reports/Rejilla.h"

namespace tornelo {

struct TextoGrabado {
  std::string texto;
  double x = 0;
  double y = 0;
  std::string fuente;
  double puntos = 0;
  bool negrita = false;
  int32_t color = 0;
  int pagina = 0;  // from 0
};

struct DibujoGrabado {
  std::string que;  // picture path or grid name
  int x = 0, y = 0, ancho = 0, alto = 0;
  int pagina = 0;
  Rejilla rejilla;    // the grid drawn, when it is one
  double puntos = 0;  // the size its cells' text was asked for (0: scaled with the rows)
};

class PaginaGrabadora : public Pagina {
 public:
  PaginaGrabadora(int ancho, int alto) : ancho_(ancho), alto_(alto) {}

  int Ancho() const override { return ancho_; }
  int Alto() const override { return alto_; }
  // Each character (UTF-8 code point) advances `kAvancePorPunto` twips per point of size.
  double AnchoTexto(std::string_view texto) const override;
  double AltoLinea() const override { return Puntos() * kAltoPorPunto; }
  void DibujarImagen(const std::string& ruta, int x, int y, int ancho, int alto) override;
  void DibujarRejilla(const Rejilla& rejilla, int x, int y, int ancho, int alto,
                      double puntos = 0) override;
  // Recorded as a drawing named "recuadro".
  void DibujarRecuadro(int x, int y, int ancho, int alto) override;
  void NuevaPagina() override { ++paginas_; }
  // Pages started so far (1 before any NuevaPagina).
  int Paginas() const { return paginas_ + 1; }
  // Swaps width and height, before anything is drawn.
  bool Apaisar() override;
  bool Apaisada() const { return apaisada_; }
  // None unless a test gives one.
  int Margen() const override { return margen_; }
  void FijarMargen(int twips) { margen_ = twips; }

  const std::vector<TextoGrabado>& Textos() const { return textos_; }
  const std::vector<DibujoGrabado>& Dibujos() const { return dibujos_; }
  int DocumentosTerminados() const { return terminados_; }

  static constexpr double kAvancePorPunto = 10;
  static constexpr double kAltoPorPunto = 23;

 protected:
  void AplicarFuente() override {}
  void DibujarTexto(std::string_view texto, double x, double y) override;
  bool Terminar() override;

 private:
  int ancho_;
  int alto_;
  std::vector<TextoGrabado> textos_;
  std::vector<DibujoGrabado> dibujos_;
  int terminados_ = 0;
  int paginas_ = 0;
  bool apaisada_ = false;
  int margen_ = 0;
};

}  // namespace tornelo
