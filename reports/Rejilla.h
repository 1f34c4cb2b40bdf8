// A plain grid: what a grid window shows, kept apart from the widget that shows it. Windows fill
// a Rejilla and hand it to VistaRejilla; printing and the HTML writers read the Rejilla.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/Alineacion.h"

namespace tornelo {

// Colours are 24-bit values with red in the low byte.
constexpr int32_t kBlanco = 0xFFFFFF;
constexpr int32_t kNegro = 0x000000;
constexpr int32_t kRojo = 0x0000FF;
constexpr int32_t kAzul = 0xFF0000;
constexpr int32_t kPlata = 0xC0C0C0;

struct Celda {
  std::string Texto;       // UTF-8
  int32_t ColorFondo = 0;  // 0: never set, the grid's background shows
  int32_t ColorTexto = kNegro;
  std::string Fuente;  // empty: the grid's font
  bool Negrita = false;
  Alineacion Alinear = Alineacion::Izquierda;
  std::string Imagen;  // path of a picture file (or a resource), empty for none

  bool operator==(const Celda&) const = default;
};

// What a row stands for, so that a window, a page or an export finds its team, player or match
// from the row and never from a text it shows. -1: the row does not name one (a heading).
struct ClaveFila {
  int Equipo = -1;   // team number
  int Jugador = -1;  // position in the team's squad
  int Jornada = -1;  // 0-based round
  int Hueco = -1;    // the match's slot in its round

  bool operator==(const ClaveFila&) const = default;
};

class Rejilla {
 public:
  explicit Rejilla(std::string nombre = {}, int filas = 0, int columnas = 0);

  const std::string& Nombre() const { return nombre_; }
  int Filas() const { return filas_; }
  int Columnas() const { return columnas_; }

  // Changes the size; cells and widths that stay inside keep their values.
  void Redimensionar(int filas, int columnas);

  // The cell at (fila, columna); out of range throws std::out_of_range.
  Celda& En(int fila, int columna);
  const Celda& En(int fila, int columna) const;

  // What row `fila` stands for; out of range throws std::out_of_range.
  ClaveFila& Clave(int fila);
  const ClaveFila& Clave(int fila) const;

  // A cell's width is the width of its column, in twips.
  int AnchoColumna(int columna) const;
  void FijarAnchoColumna(int columna, int twips);
  int AnchoTotal() const;

  int AltoFila = 240;  // twips, every row
  int FilasFijas = 0;
  int ColumnasFijas = 0;
  int32_t ColorFondo = kBlanco;  // background of cells without a colour of their own
  int32_t ColorFondoFijo = kPlata;
  std::string Fuente = "Arial";

  // The font a cell is drawn with: its own, or the grid's.
  const std::string& FuenteDe(const Celda& celda) const;
  // The background a cell is drawn with: its own, or the grid's (fixed or not).
  int32_t FondoVisible(int fila, int columna) const;

  static constexpr int kAnchoInicial = 960;

 private:
  std::string nombre_;
  int filas_ = 0;
  int columnas_ = 0;
  std::vector<Celda> celdas_;  // row by row
  std::vector<ClaveFila> claves_;
  std::vector<int> anchos_;
};

}  // namespace tornelo
