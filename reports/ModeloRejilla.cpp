#include "reports/ModeloRejilla.h"

#include <QBrush>
#include <QIcon>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/Iconos.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

namespace {

// Whether two grids show the same in row `f`: its cells, as drawn, and what it stands for.
bool MismaFila(const Rejilla& a, const Rejilla& b, int f) {
  if (!(a.Clave(f) == b.Clave(f))) return false;
  for (int c = 0; c < a.Columnas(); ++c)
    if (!(a.En(f, c) == b.En(f, c)) || a.FondoVisible(f, c) != b.FondoVisible(f, c) ||
        a.FuenteDe(a.En(f, c)) != b.FuenteDe(b.En(f, c)) ||
        ModeloRejilla::EsFija(a, f, c) != ModeloRejilla::EsFija(b, f, c))
      return false;
  return true;
}

}  // namespace

Qt::Alignment AlineacionDe(Alineacion a) {
  switch (a) {
    case Alineacion::Centro:
      return Qt::AlignCenter;
    case Alineacion::Derecha:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alineacion::Izquierda:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

ModeloRejilla::ModeloRejilla(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloRejilla::Mostrar(Rejilla rejilla) {
  const bool mismaForma =
      rejilla.Filas() == rejilla_.Filas() && rejilla.Columnas() == rejilla_.Columnas();
  if (!mismaForma) {
    beginResetModel();
    rejilla_ = std::move(rejilla);
    endResetModel();
    return;
  }
  // Each run of changed rows is reported on its own: the view repaints those rows, not every
  // row between the first change and the last.
  std::vector<std::pair<int, int>> tramos;
  for (int f = 0; f < rejilla.Filas(); ++f) {
    if (MismaFila(rejilla_, rejilla, f)) continue;
    if (!tramos.empty() && tramos.back().second == f - 1)
      tramos.back().second = f;
    else
      tramos.emplace_back(f, f);
  }
  rejilla_ = std::move(rejilla);
  if (rejilla_.Columnas() == 0) return;
  for (const auto& [primera, ultima] : tramos)
    emit dataChanged(index(primera, 0), index(ultima, rejilla_.Columnas() - 1));
}

const QFont& ModeloRejilla::FuenteDe(const Celda& celda) const {
  const std::string& familia = rejilla_.FuenteDe(celda);
  for (const FuenteGuardada& g : fuentes_)
    if (g.negrita == celda.Negrita && g.familia == familia) return g.fuente;
  QFont f(QString::fromStdString(familia));
  f.setPointSizeF(kPuntos);
  f.setBold(celda.Negrita);
  fuentes_.push_back({familia, celda.Negrita, f});
  return fuentes_.back().fuente;
}

const QBrush& ModeloRejilla::Pincel(int32_t color) const {
  auto it = pinceles_.find(color);
  if (it == pinceles_.end()) it = pinceles_.insert(color, QBrush(ColorQt(color)));
  return *it;
}

int ModeloRejilla::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : rejilla_.Filas();
}

int ModeloRejilla::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : rejilla_.Columnas();
}

QVariant ModeloRejilla::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= rejilla_.Filas() ||
      indice.column() >= rejilla_.Columnas())
    return {};
  const int f = indice.row(), c = indice.column();
  const Celda& celda = rejilla_.En(f, c);
  switch (rol) {
    case Qt::DisplayRole:
      return QString::fromStdString(celda.Texto);
    case Qt::BackgroundRole:
      return Pincel(rejilla_.FondoVisible(f, c));
    case Qt::ForegroundRole:
      return Pincel(celda.ColorTexto);
    case Qt::FontRole:
      return FuenteDe(celda);
    case Qt::TextAlignmentRole:
      return AlineacionDe(celda.Alinear).toInt();
    case Qt::DecorationRole:
      if (celda.Imagen.empty()) return {};
      return IconoDe(QString::fromStdString(celda.Imagen));
    case Qt::ToolTipRole: {
      // A name wider than its column is elided as it is drawn; its tooltip holds it whole.
      // Headings are never elided (their columns widen for them), so a cut one stays visible
      // as a fault instead of hiding behind a tooltip.
      const QString visible = QString::fromStdString(celda.Texto).trimmed();
      if (f < rejilla_.FilasFijas || visible.isEmpty() || !cabe_ ||
          cabe_(indice, visible, FuenteDe(celda), !celda.Imagen.empty()))
        return {};
      return visible;
    }
    case kRolClave:
      return QVariant::fromValue(rejilla_.Clave(f));
    default:
      return {};
  }
}

Qt::ItemFlags ModeloRejilla::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  // Fixed cells are headings: they can be double-clicked but not selected.
  if (EsFija(rejilla_, indice.row(), indice.column())) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tornelo
