// Paints a grid's cells as the style's own item painting does, with each text shaped once for
// the whole program: the grids draw the same names and figures again on every result, scroll,
// resize and opening, and shaping them was most of the cost of showing a grid. A cell with a
// picture, or whose text does not fit on one line, is left to the style's own painting.
#pragma once

#include <QStyledItemDelegate>

namespace tornelo {

class DelegadoRejilla : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;
};

}  // namespace tornelo
