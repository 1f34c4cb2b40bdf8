// One printed page, drawn with texts at absolute positions in twips (1/1440 inch) from the
// top-left corner of the printable area. The real page paints on the printer; tests record.
//
// The drawing state (font, colour, current position) lives here; a backend only draws and
// measures. Printing a text moves the current position to the start of the next line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "league/TextoAviso.h"

namespace tornelo {

class Rejilla;

enum class ResultadoPapel { Correcto, DemasiadoEstrecho, DemasiadoCorto };

// The message box a failed page check shows.
TextoAviso MensajeDe(ResultadoPapel resultado);

constexpr int kAnchoMinimoPapel = 11500;
constexpr int kMargenMinimoHoja = 567;  // 10 mm, in twips
constexpr int kAltoMinimoPapel = 10000;
inline constexpr std::string_view kFuenteInformes = "Times New Roman";

class Pagina {
 public:
  virtual ~Pagina() = default;

  // Page size in twips.
  virtual int Ancho() const = 0;
  virtual int Alto() const = 0;

  // Width of a text (UTF-8) in the current font, and the height of one line, in twips.
  virtual double AnchoTexto(std::string_view texto) const = 0;
  virtual double AltoLinea() const = 0;

  // A picture file stretched into a rectangle, and a grid drawn into one.
  virtual void DibujarImagen(const std::string& ruta, int x, int y, int ancho, int alto) = 0;
  // `puntos`: the size of the cells' text; 0 scales it with the rows.
  virtual void DibujarRejilla(const Rejilla& rejilla, int x, int y, int ancho, int alto,
                              double puntos = 0) = 0;
  // The outline of a rectangle, in the current colour.
  virtual void DibujarRecuadro(int x, int y, int ancho, int alto) = 0;
  // Ends the page drawn so far and starts a blank one (reports of more than one page).
  virtual void NuevaPagina() = 0;
  // Turns the sheet sideways (landscape) for the whole document; only before anything is drawn.
  // False when the page cannot be turned.
  virtual bool Apaisar() = 0;
  // The room a report keeps inside each side of the page so that nothing is printed nearer the
  // sheet's edge than kMargenMinimoHoja, whatever margins the printer has of its own.
  virtual int Margen() const = 0;

  void FijarFuente(const std::string& nombre, double puntos, bool negrita);
  void FijarColor(int32_t color);
  const std::string& Fuente() const { return fuente_; }
  double Puntos() const { return puntos_; }
  bool Negrita() const { return negrita_; }
  int32_t Color() const { return color_; }

  void FijarPosicion(double x, double y);
  double X() const { return x_; }
  double Y() const { return y_; }

  // Prints at the current position, then moves to the start of the next line.
  void Imprimir(std::string_view texto);

  // The common operations of every report.
  ResultadoPapel ComprobarPapel(bool conAltura) const;
  void TituloCentrado(std::string_view texto, double puntos, int32_t color, double y);
  void TextoDerecha(std::string_view texto, double borde, double y);
  void TextoIzquierda(std::string_view texto, double x, double y);
  void TextoCentrado(std::string_view texto, double centro, double y);
  // Ends the document and sends the page; false when the printer failed.
  bool FinDocumento() { return Terminar(); }

 protected:
  virtual void AplicarFuente() = 0;
  virtual void DibujarTexto(std::string_view texto, double x, double y) = 0;
  virtual bool Terminar() = 0;

 private:
  std::string fuente_ = std::string(kFuenteInformes);
  double puntos_ = 12;
  bool negrita_ = false;
  int32_t color_ = 0;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace tornelo
