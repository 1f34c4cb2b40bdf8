#include "reports/VistaRejilla.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <utility>

#include "ui/Encaje.h"
#include "ui/Iconos.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

namespace {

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

QFont FuenteDe(const Rejilla& r, const Celda& celda, double puntos) {
  QFont f(QString::fromStdString(r.FuenteDe(celda)));
  f.setPointSizeF(puntos);
  f.setBold(celda.Negrita);
  return f;
}

constexpr double kPuntosRejilla = 8.25;

// A cell's picture on paper: square, as high as the cell allows; beside a text it goes to the
// cell's right end, alone it follows the cell's alignment.
void PintarImagen(QPainter& pintor, const Celda& celda, const QRectF& caja) {
  const double lado = qMax(1.0, caja.height() - 2);
  QRectF sitio(0, 0, lado, lado);
  sitio.moveCenter(caja.center());
  if (!celda.Texto.empty() || celda.Alinear == Alineacion::Derecha)
    sitio.moveRight(caja.right() - 1);
  else if (celda.Alinear == Alineacion::Izquierda)
    sitio.moveLeft(caja.left() + 1);
  IconoDe(QString::fromStdString(celda.Imagen)).paint(&pintor, sitio.toRect());
}

}  // namespace

VistaRejilla::VistaRejilla(QWidget* padre) : QTableWidget(padre) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTextElideMode(Qt::ElideRight);
  setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
  connect(this, &QTableWidget::cellDoubleClicked, this, &VistaRejilla::DobleClic);
  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int fila, int columna) { emit CeldaElegida(fila, columna); });
}

void VistaRejilla::keyPressEvent(QKeyEvent* ev) {
  const bool intro = ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter;
  if (intro && ev->modifiers() == Qt::NoModifier && currentRow() >= 0 && currentColumn() >= 0) {
    emit DobleClic(currentRow(), currentColumn());
    return;
  }
  QTableWidget::keyPressEvent(ev);
}

QTableWidgetItem* VistaRejilla::Elemento(int fila, int columna) const {
  const Celda& celda = rejilla_.En(fila, columna);
  auto* e = new QTableWidgetItem(QString::fromStdString(celda.Texto));
  e->setBackground(ColorQt(rejilla_.FondoVisible(fila, columna)));
  e->setForeground(ColorQt(celda.ColorTexto));
  e->setFont(FuenteDe(rejilla_, celda, kPuntosRejilla));
  e->setTextAlignment(AlineacionDe(celda.Alinear));
  if (!celda.Imagen.empty()) e->setIcon(IconoDe(QString::fromStdString(celda.Imagen)));
  // A name wider than its column is elided as it is drawn; its tooltip holds it whole.
  const QString visible = e->text().trimmed();
  if (!visible.isEmpty() &&
      AnchoCeldaPara(this, e->font(), visible, !celda.Imagen.empty()) > columnWidth(columna))
    e->setToolTip(visible);
  // Fixed cells are headings: they can be double-clicked but not selected.
  if (fila < rejilla_.FilasFijas || columna < rejilla_.ColumnasFijas) {
    e->setFlags(Qt::ItemIsEnabled);
  }
  return e;
}

// A grid of the same shape as the one shown (the standings after a result, typically) only
// changes the cells that differ: building every item again cost more than the whole
// recalculation behind it.
void VistaRejilla::Mostrar(const Rejilla& rejilla) {
  const Rejilla anterior = std::exchange(rejilla_, rejilla);
  const QSignalBlocker bloqueo(this);
  const bool mismaForma = rowCount() == rejilla_.Filas() && columnCount() == rejilla_.Columnas() &&
                          anterior.Filas() == rejilla_.Filas() &&
                          anterior.Columnas() == rejilla_.Columnas();
  QList<int> anteriores;  // a column that changed width has its names' tooltips set again
  for (int c = 0; c < columnCount(); ++c) anteriores << columnWidth(c);
  if (!mismaForma) {
    clear();
    setRowCount(rejilla_.Filas());
    setColumnCount(rejilla_.Columnas());
  }
  const std::vector<int> anchos = AnchosColumnas();
  for (int c = 0; c < rejilla_.Columnas(); ++c)
    if (columnWidth(c) != anchos[c]) setColumnWidth(c, anchos[c]);
  const auto igual = [&](int f, int c) {
    return anterior.En(f, c) == rejilla_.En(f, c) &&
           anterior.FondoVisible(f, c) == rejilla_.FondoVisible(f, c) &&
           anterior.FuenteDe(anterior.En(f, c)) == rejilla_.FuenteDe(rejilla_.En(f, c)) &&
           (f < anterior.FilasFijas || c < anterior.ColumnasFijas) ==
               (f < rejilla_.FilasFijas || c < rejilla_.ColumnasFijas);
  };
  for (int f = 0; f < rejilla_.Filas(); ++f) {
    if (!mismaForma || anterior.AltoFila != rejilla_.AltoFila)
      setRowHeight(f, Pixeles(this, rejilla_.AltoFila));
    for (int c = 0; c < rejilla_.Columnas(); ++c)
      if (!mismaForma || !igual(f, c) || columnWidth(c) != anteriores.value(c))
        setItem(f, c, Elemento(f, c));
  }
  const QColor fondo = ColorQt(rejilla_.ColorFondo);
  if (palette().color(QPalette::Base) != fondo) {
    QPalette p = palette();
    p.setColor(QPalette::Base, fondo);
    setPalette(p);
  }
  if (rejilla_.Filas() > 0 && rejilla_.Columnas() > 0) setCurrentCell(0, 0);
}

// Each column as wide as the grid says, or wider where a heading or a number needs it: those
// are never elided. A column the grid gives no width stays hidden.
std::vector<int> VistaRejilla::AnchosColumnas() const {
  std::vector<int> anchos(rejilla_.Columnas());
  QHash<QString, int> medidos;  // by font and text: a grid repeats both a lot
  for (int c = 0; c < rejilla_.Columnas(); ++c) {
    anchos[c] = Pixeles(this, rejilla_.AnchoColumna(c));
    if (anchos[c] == 0) continue;  // a column of no width is hidden on purpose
    for (int f = 0; f < rejilla_.Filas(); ++f) {
      const Celda& celda = rejilla_.En(f, c);
      const QString texto = QString::fromStdString(celda.Texto);
      const bool cabecera = f < rejilla_.FilasFijas;
      if (texto.isEmpty() || (!cabecera && !EsNumero(texto))) continue;
      const QString clave = QString::fromStdString(rejilla_.FuenteDe(celda)) +
                            (celda.Negrita ? "*" : "") + (celda.Imagen.empty() ? "" : "#") + texto;
      auto it = medidos.find(clave);
      if (it == medidos.end())
        it = medidos.insert(clave, AnchoCeldaPara(this, FuenteDe(rejilla_, celda, kPuntosRejilla),
                                                  texto, !celda.Imagen.empty()));
      anchos[c] = std::max(anchos[c], *it);
    }
  }
  return anchos;
}

int VistaRejilla::AnchoColumnas() const {
  int ancho = 0;
  for (int c = 0; c < columnCount(); ++c) ancho += columnWidth(c);
  return ancho;
}

QPixmap VistaRejilla::Imagen() {
  const int vertical = verticalScrollBar()->value();
  const int horizontal = horizontalScrollBar()->value();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  const QPixmap imagen = viewport()->grab();
  verticalScrollBar()->setValue(vertical);
  horizontalScrollBar()->setValue(horizontal);
  return imagen;
}

void VistaRejilla::CopiarPortapapeles() {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  if (!portapapeles) return;  // clipboard failures are ignored
  portapapeles->clear();
  portapapeles->setPixmap(Imagen());
}

void VistaRejilla::PintarRejilla(QPainter& pintor, const Rejilla& r, const QRectF& destino,
                                 double pixeles, double margen) {
  const double anchoTotal = r.AnchoTotal();
  const double altoTotal = static_cast<double>(r.AltoFila) * r.Filas();
  if (anchoTotal <= 0 || altoTotal <= 0) return;
  const double ex = destino.width() / anchoTotal;  // device units per twip
  const double ey = destino.height() / altoTotal;
  pintor.save();
  double y = destino.top();
  for (int f = 0; f < r.Filas(); ++f) {
    double x = destino.left();
    for (int c = 0; c < r.Columnas(); ++c) {
      const QRectF caja(x, y, r.AnchoColumna(c) * ex, r.AltoFila * ey);
      const Celda& celda = r.En(f, c);
      pintor.fillRect(caja, ColorQt(r.FondoVisible(f, c)));
      pintor.setPen(Qt::gray);
      pintor.drawRect(caja);
      // 8.25 points are 165 twips high; scaled like the cell.
      QFont fuente = FuenteDe(r, celda, kPuntosRejilla);
      fuente.setPixelSize(qMax(1, qRound(pixeles > 0 ? pixeles : 165 * ey)));
      pintor.setFont(fuente);
      pintor.setPen(ColorQt(celda.ColorTexto));
      pintor.drawText(caja.adjusted(margen, 0, -margen, 0), AlineacionDe(celda.Alinear),
                      QString::fromStdString(celda.Texto));
      if (!celda.Imagen.empty()) PintarImagen(pintor, celda, caja);
      x += caja.width();
    }
    y += r.AltoFila * ey;
  }
  pintor.restore();
}

}  // namespace tornelo
