// The cells of a grid view as a test reads them: through the view's model, as the view paints
// them.
#pragma once

#include <QAbstractItemModel>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QTableView>

namespace tornelo {

// The view must have a model. An index the model rejects is invalid and its data is an empty
// value, so the readers below then return defaults.
inline QModelIndex Indice(const QTableView* t, int f, int c) {
  return t->model()->index(f, c);
}
inline QString TextoCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data().toString();
}
// Without a brush in the model this gives the colour of a default QBrush, black, so an unset
// background reads like a black one.
inline QColor FondoCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data(Qt::BackgroundRole).value<QBrush>().color();
}
inline QColor ColorTextoCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data(Qt::ForegroundRole).value<QBrush>().color();
}
inline QFont FuenteCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data(Qt::FontRole).value<QFont>();
}
inline QIcon IconoCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data(Qt::DecorationRole).value<QIcon>();
}
inline QString ConsejoCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data(Qt::ToolTipRole).toString();
}
inline int AlineacionDeCelda(const QTableView* t, int f, int c) {
  return Indice(t, f, c).data(Qt::TextAlignmentRole).toInt();
}
inline Qt::ItemFlags BanderasCelda(const QTableView* t, int f, int c) {
  return t->model()->flags(Indice(t, f, c));
}
// In viewport coordinates: send clicks to t->viewport(), with the cell scrolled into view and its
// row and column not hidden.
inline QPoint CentroCelda(const QTableView* t, int f, int c) {
  return t->visualRect(Indice(t, f, c)).center();
}

}  // namespace tornelo
