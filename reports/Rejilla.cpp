/*
 * Keeps a grid's cells in one vector, row after row, beside one key for each row and one width for
 * each column. Redimensionar sizes the three together with filas_ and columnas_, and the
 * constructor goes through it too. Resizing may move the storage, so references from En or Clave
 * must not be kept across it.
 */
#include "reports/Rejilla.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace tornelo {

Rejilla::Rejilla(std::string nombre, int filas, int columnas) : nombre_(std::move(nombre)) {
  Redimensionar(filas, columnas);
}

void Rejilla::Redimensionar(int filas, int columnas) {
  if (filas < 0 || columnas < 0) throw std::out_of_range("Rejilla: negative size");
  if (columnas == columnas_) {
    // Same columns: rows are added or dropped at the end, in place (growth is amortised).
    celdas_.resize(static_cast<std::size_t>(filas) * columnas);
    claves_.resize(filas);
    filas_ = filas;
    return;
  }
  // A cell's index depends on the column count: cell (1, 0) sits at 3 with three columns and at 5
  // with five, so the cells move to a new vector.
  std::vector<Celda> nuevas(static_cast<std::size_t>(filas) * columnas);
  for (int f = 0; f < std::min(filas, filas_); ++f) {
    for (int c = 0; c < std::min(columnas, columnas_); ++c) {
      // En still checks and indexes by the old size, which is why filas_ and columnas_ change only
      // after this loop.
      nuevas[static_cast<std::size_t>(f) * columnas + c] = std::move(En(f, c));
    }
  }
  celdas_ = std::move(nuevas);
  claves_.resize(filas);
  anchos_.resize(columnas, kAnchoInicial);
  filas_ = filas;
  columnas_ = columnas;
}

Celda& Rejilla::En(int fila, int columna) {
  return const_cast<Celda&>(std::as_const(*this).En(fila, columna));
}

const Celda& Rejilla::En(int fila, int columna) const {
  if (fila < 0 || fila >= filas_ || columna < 0 || columna >= columnas_) {
    throw std::out_of_range("Rejilla: cell outside the grid");
  }
  // Row 2, column 1 of a grid with four columns is 2 * 4 + 1 = 9.
  return celdas_[static_cast<std::size_t>(fila) * columnas_ + columna];
}

ClaveFila& Rejilla::Clave(int fila) {
  return const_cast<ClaveFila&>(std::as_const(*this).Clave(fila));
}

const ClaveFila& Rejilla::Clave(int fila) const {
  if (fila < 0 || fila >= filas_) throw std::out_of_range("Rejilla: row outside the grid");
  return claves_[fila];
}

int Rejilla::AnchoColumna(int columna) const {
  return anchos_.at(columna);
}

void Rejilla::FijarAnchoColumna(int columna, int twips) {
  anchos_.at(columna) = twips;
}

int Rejilla::AnchoTotal() const {
  return std::accumulate(anchos_.begin(), anchos_.end(), 0);
}

const std::string& Rejilla::FuenteDe(const Celda& celda) const {
  return celda.Fuente.empty() ? Fuente : celda.Fuente;
}

int32_t Rejilla::FondoVisible(int fila, int columna) const {
  const Celda& celda = En(fila, columna);
  // 0 means no colour set, so a cell given kNegro as its background shows the grid's colour
  // instead.
  if (celda.ColorFondo != 0) return celda.ColorFondo;
  return (fila < FilasFijas || columna < ColumnasFijas) ? ColorFondoFijo : ColorFondo;
}

}  // namespace tornelo
