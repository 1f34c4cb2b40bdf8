// A Rejilla as a table model: the view asks for the text, colours, font, alignment and picture
// of the cells it paints, and nothing is built for a row until then. Each row answers kRolClave
// with what it stands for (ClaveFila): a window finds its team, player or match there, never in
// a text it shows.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>
#include <QFont>
#include <QHash>
#include <deque>
#include <functional>
#include <string>

#include "reports/Rejilla.h"

Q_DECLARE_METATYPE(tornelo::ClaveFila)

namespace tornelo {

// How a grid cell's alignment is drawn on screen.
Qt::Alignment AlineacionDe(Alineacion a);

class ModeloRejilla : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kRolClave = Qt::UserRole + 1;
  // The screen's grid text, in points.
  static constexpr double kPuntos = 8.25;

  explicit ModeloRejilla(QObject* padre = nullptr);

  // Shows `rejilla`. A grid of the same shape as the one shown (the standings after a result)
  // only reports the rows that changed; any other is a new model.
  void Mostrar(Rejilla rejilla);
  const Rejilla& Contenido() const { return rejilla_; }

  // Whether the text of a cell fits its column as shown; one that does not has its whole text as
  // tooltip. Given by the view, which knows the columns' widths.
  using Cabe = std::function<bool(const QModelIndex&, const QString& texto, const QFont& fuente,
                                  bool conImagen)>;
  void FijarCabe(Cabe cabe) { cabe_ = std::move(cabe); }

  // The font `celda` is drawn with on screen (one QFont kept per family and weight).
  const QFont& FuenteDe(const Celda& celda) const;
  static bool EsFija(const Rejilla& r, int fila, int columna) {
    return fila < r.FilasFijas || columna < r.ColumnasFijas;
  }

  int rowCount(const QModelIndex& padre = QModelIndex()) const override;
  int columnCount(const QModelIndex& padre = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

 private:
  // What each cell asks for again at every paint, made once: a font per family and weight, a
  // brush per colour.
  struct FuenteGuardada {
    std::string familia;
    bool negrita;
    QFont fuente;
  };
  const QBrush& Pincel(int32_t color) const;

  Rejilla rejilla_;
  Cabe cabe_;
  mutable std::deque<FuenteGuardada> fuentes_;  // references stay valid as it grows
  mutable QHash<int32_t, QBrush> pinceles_;
};

}  // namespace tornelo
