// A table view that shows a Rejilla through its model (ModeloRejilla): fixed rows and columns in
// their own colour, per-cell colours, fonts, alignment and icons, only the rows it paints built,
// and the picture of what it shows for the clipboard and the printer. Every grid window shows
// its Rejilla through one of these. Columns widen for their headings and numbers; names too
// wide are elided with the whole name as tooltip (ui/Encaje.h).
#pragma once

#include <QPixmap>
#include <QTableView>
#include <string>
#include <unordered_map>
#include <vector>

#include "reports/ModeloRejilla.h"
#include "reports/Rejilla.h"

class QPainter;

namespace tornelo {

class VistaRejilla : public QTableView {
  Q_OBJECT

 public:
  explicit VistaRejilla(QWidget* padre = nullptr);

  // Shows `rejilla` (a copy is kept); the current cell goes back to the first one.
  void Mostrar(const Rejilla& rejilla);
  const Rejilla& Contenido() const { return modelo_->Contenido(); }
  ModeloRejilla* Modelo() const { return modelo_; }
  // What row `fila` stands for (its key role); an empty key outside the grid.
  ClaveFila Clave(int fila) const;

  // The cell the keyboard is on (-1 for none), and moving it there.
  int FilaActual() const { return currentIndex().row(); }
  int ColumnaActual() const { return currentIndex().column(); }
  void ElegirCelda(int fila, int columna);

  // The width of all columns as shown, in pixels: wider than the grid's own where a heading or
  // a number needed more room.
  int AnchoColumnas() const;
  // With `todos`, every column is at least as wide as its widest text needs, names included
  // (the player lists); from the next Mostrar on.
  void AnchoSegunTextos(bool todos) { anchoSegunTextos_ = todos; }

  // The position and name columns (the grid's fixed columns) stay in place while the rest
  // scroll sideways beneath them.
  void CongelarColumnasFijas();

  // The visible part of the grid from its first row, as the printer and the clipboard get it.
  // The scroll position is left as it was.
  QPixmap Imagen();
  void CopiarPortapapeles();

  // Draws every cell of `rejilla` stretched into `destino`, for printing; the text `pixeles`
  // high and `margen` from its cell's sides (in the painter's units), or scaled with the rows
  // when `pixeles` is 0. A text wider than its cell is clipped at the cell's edges.
  static void PintarRejilla(QPainter& pintor, const Rejilla& rejilla, const QRectF& destino,
                            double pixeles = 0, double margen = 2);

 signals:
  void CeldaElegida(int fila, int columna);
  void DobleClic(int fila, int columna);

 protected:
  void changeEvent(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void updateGeometries() override;
  // Intro on a cell is its double click, for the keyboard.
  void keyPressEvent(QKeyEvent* ev) override;

 private:
  std::vector<int> AnchosColumnas(bool nombres) const;
  void ColocarCongeladas();

  ModeloRejilla* modelo_;
  QTableView* congeladas_ = nullptr;  // the fixed columns, over the left of the grid
  bool anchoSegunTextos_ = false;
  // The width each text needs, by font, picture and text: a grid shown again (the standings
  // after every result) repeats them.
  mutable std::unordered_map<std::string, int> medidos_;
};

}  // namespace tornelo
