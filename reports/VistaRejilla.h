// A table widget that shows a Rejilla: fixed rows and columns in their own colour, per-cell
// colours, fonts, alignment and icons, and the picture of what it shows for the clipboard and
// the printer. Every grid window shows its Rejilla through one of these. Columns widen for
// their headings and numbers; names too wide are elided with the whole name as tooltip
// (ui/Encaje.h).
#pragma once

#include <QPixmap>
#include <QTableWidget>
#include <vector>

#include "reports/Rejilla.h"

class QPainter;

namespace tornelo {

class VistaRejilla : public QTableWidget {
  Q_OBJECT

 public:
  explicit VistaRejilla(QWidget* padre = nullptr);

  // Shows `rejilla` (a copy is kept); the current cell goes back to the first one.
  void Mostrar(const Rejilla& rejilla);
  const Rejilla& Contenido() const { return rejilla_; }
  // The width of all columns as shown, in pixels: wider than the grid's own where a heading or
  // a number needed more room.
  int AnchoColumnas() const;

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
  // Intro on a cell is its double click, for the keyboard.
  void keyPressEvent(QKeyEvent* ev) override;

 private:
  QTableWidgetItem* Elemento(int fila, int columna) const;
  std::vector<int> AnchosColumnas() const;

  Rejilla rejilla_;
};

}  // namespace tornelo
