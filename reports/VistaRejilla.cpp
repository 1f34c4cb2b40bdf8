/*
 * Shows a Rejilla in a table view and paints one on any QPainter, which is how printed grids are
 * drawn. Mostrar passes the grid to the model, then sets row height, column widths and background
 * from it; AnchosColumnas widens columns for texts that must not be cut and remembers measured
 * widths in medidos_. CongelarColumnasFijas lays a second view over the first, sharing its model
 * and selection, and ColocarCongeladas keeps the two aligned after resizes, resets and layout
 * changes. PintarRejilla uses none of this state: it works from the grid and the target rectangle
 * it is given.
 */
#include "reports/VistaRejilla.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "reports/DelegadoRejilla.h"
#include "ui/Encaje.h"
#include "ui/Iconos.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

namespace {

QFont FuenteImpresa(const Rejilla& r, const Celda& celda) {
  QFont f(QString::fromStdString(r.FuenteDe(celda)));
  // PintarRejilla replaces this size with one in pixels before drawing.
  f.setPointSizeF(ModeloRejilla::kPuntos);
  f.setBold(celda.Negrita);
  return f;
}

// A cell's picture on paper: square, as high as the cell allows; beside a text it goes to the
// cell's right end, alone it follows the cell's alignment.
void PintarImagen(QPainter& pintor, const Celda& celda, const QRectF& caja) {
  // One unit stays free above and below: a box 20 high gives a side of 18. A very low box still
  // gets 1.
  const double lado = qMax(1.0, caja.height() - 2);
  QRectF sitio(0, 0, lado, lado);
  // Centred first; this position stands when the cell has no text and is aligned neither left nor
  // right.
  sitio.moveCenter(caja.center());
  if (!celda.Texto.empty() || celda.Alinear == Alineacion::Derecha)
    sitio.moveRight(caja.right() - 1);
  else if (celda.Alinear == Alineacion::Izquierda)
    sitio.moveLeft(caja.left() + 1);
  IconoDe(QString::fromStdString(celda.Imagen)).paint(&pintor, sitio.toRect());
}

// Whether a text can be a number at all (figures, signs, separators, brackets, "%"): a quick
// test before the exact one, since most cells of a long list hold names.
bool PuedeSerNumero(const std::string& t) {
  // Bytes of accented letters lie above 127, and isdigit accepts them only as unsigned values.
  for (unsigned char ch : t)
    if (!std::isdigit(ch) && !std::strchr(" \t.,:'/-+%[]()", ch)) return false;
  return !t.empty();
}

}  // namespace

VistaRejilla::VistaRejilla(QWidget* padre) : QTableView(padre), modelo_(new ModeloRejilla(this)) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTextElideMode(Qt::ElideRight);
  setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move in it
  setModel(modelo_);
  setItemDelegate(new DelegadoRejilla(this));
  // The model asks through this function whether a text, with or without a picture, fits its
  // column; the width is read at the time of asking, so later resizes count.
  modelo_->FijarCabe(
      [this](const QModelIndex& i, const QString& texto, const QFont& fuente, bool conImagen) {
        return AnchoCeldaPara(this, fuente, texto, conImagen) <= columnWidth(i.column());
      });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { emit DobleClic(i.row(), i.column()); });
  // setModel gives the view a new selection model, so this connection has to come after it.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) { emit CeldaElegida(actual.row(), actual.column()); });
}

void VistaRejilla::keyPressEvent(QKeyEvent* ev) {
  const QModelIndex actual = currentIndex();
  const bool intro = ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter;
  // Return without modifiers on a current cell acts as a double click and does not reach the base
  // class; with Ctrl or Shift it takes the table's usual course.
  if (intro && ev->modifiers() == Qt::NoModifier && actual.isValid()) {
    emit DobleClic(actual.row(), actual.column());
    return;
  }
  QTableView::keyPressEvent(ev);
}

ClaveFila VistaRejilla::Clave(int fila) const {
  // When the model has no value to give, the conversion yields a default ClaveFila, with -1 in
  // each field.
  return modelo_->index(fila, 0).data(ModeloRejilla::kRolClave).value<ClaveFila>();
}

void VistaRejilla::ElegirCelda(int fila, int columna) {
  setCurrentIndex(modelo_->index(fila, columna));
}

void VistaRejilla::Mostrar(const Rejilla& rejilla) {
  // Until the return this view emits no signals, so choosing the first cell below does not
  // announce CeldaElegida as if the user had picked it.
  const QSignalBlocker bloqueo(this);
  const bool mismaForma =
      modelo_->rowCount() == rejilla.Filas() && modelo_->columnCount() == rejilla.Columnas();
  // Shape and height are taken before the model receives the new grid; afterwards there would be
  // nothing to compare with.
  const int altoAntes = Contenido().AltoFila;
  modelo_->Mostrar(rejilla);
  const Rejilla& r = Contenido();
  // Every row is the grid's height: one default size, not one size per row.
  const int alto = Pixeles(this, r.AltoFila);
  if (!mismaForma || altoAntes != r.AltoFila || verticalHeader()->defaultSectionSize() != alto) {
    // A header raises a default size that is below its minimum, so the minimum has to come down
    // first.
    if (verticalHeader()->minimumSectionSize() > alto)
      verticalHeader()->setMinimumSectionSize(alto);
    verticalHeader()->setDefaultSectionSize(alto);
  }
  const std::vector<int> anchos = AnchosColumnas(anchoSegunTextos_);
  // Setting a width fires sectionResized, which places the frozen columns again; columns already
  // right are skipped.
  for (int c = 0; c < r.Columnas(); ++c)
    if (columnWidth(c) != anchos[c]) setColumnWidth(c, anchos[c]);
  const QColor fondo = ColorQt(r.ColorFondo);
  if (palette().color(QPalette::Base) != fondo) {
    QPalette p = palette();
    p.setColor(QPalette::Base, fondo);
    setPalette(p);
  }
  if (r.Filas() > 0 && r.Columnas() > 0) setCurrentIndex(modelo_->index(0, 0));
  // Last, because the frozen view copies the widths, row height and palette set above.
  if (congeladas_) ColocarCongeladas();
}

// Each column as wide as the grid says, or wider where a heading or a number needs it (or any
// text, with `nombres`): those are never elided. A column the grid gives no width stays hidden.
std::vector<int> VistaRejilla::AnchosColumnas(bool nombres) const {
  const Rejilla& r = Contenido();
  std::vector<int> anchos(r.Columnas());
  for (int c = 0; c < r.Columnas(); ++c) {
    anchos[c] = Pixeles(this, r.AnchoColumna(c));
    if (anchos[c] == 0) continue;  // a column of no width is hidden on purpose
    for (int f = 0; f < r.Filas(); ++f) {
      const Celda& celda = r.En(f, c);
      if (celda.Texto.empty()) continue;
      const bool cabecera = f < r.FilasFijas;
      if (!cabecera && !nombres && !PuedeSerNumero(celda.Texto)) continue;
      // Headings, and every text with nombres, are measured whatever they hold; other cells only
      // when EsNumero accepts them.
      const bool siempre = cabecera || nombres;
      // The key joins what the width depends on. A bold heading "Pts" in Arial without a picture
      // becomes "Arial*-!Pts". The '!' or '-' mark keeps a text stored as 0 in a plain cell from
      // being taken as the width of the same text in a heading.
      std::string clave = r.FuenteDe(celda);
      clave += celda.Negrita ? '*' : '-';
      clave += celda.Imagen.empty() ? '-' : '#';
      clave += siempre ? '!' : '-';
      clave += celda.Texto;
      auto it = medidos_.find(clave);
      if (it == medidos_.end()) {
        // Emptying the whole store keeps it bounded; the texts are simply measured again when they
        // come up.
        if (medidos_.size() > 20000) medidos_.clear();
        const QString texto = QString::fromStdString(celda.Texto);
        const bool medir = siempre || EsNumero(texto);
        // A text that looks numeric but is not a number is stored as 0, so it is not examined
        // again and does not widen its column.
        const int ancho =
            medir ? AnchoCeldaPara(this, modelo_->FuenteDe(celda), texto, !celda.Imagen.empty())
                  : 0;
        it = medidos_.emplace(std::move(clave), ancho).first;
      }
      anchos[c] = std::max(anchos[c], it->second);
    }
  }
  return anchos;
}

int VistaRejilla::AnchoColumnas() const {
  int ancho = 0;
  for (int c = 0; c < modelo_->columnCount(); ++c) ancho += columnWidth(c);
  return ancho;
}

// ---- Fixed columns that stay while the rest scroll ----

void VistaRejilla::CongelarColumnasFijas() {
  // The second view is built once; later calls leave it as it is.
  if (congeladas_) return;
  congeladas_ = new QTableView(this);
  congeladas_->setObjectName(objectName() + "Fijas");
  congeladas_->setModel(modelo_);
  congeladas_->setItemDelegate(itemDelegate());
  // This replaces the selection model that setModel has just installed, so it must follow it. A
  // cell chosen in either view is then current in both, and CeldaElegida comes from the connection
  // made in the constructor.
  congeladas_->setSelectionModel(selectionModel());
  // The keyboard stays with the main view, whose keyPressEvent handles Return.
  congeladas_->setFocusPolicy(Qt::NoFocus);
  congeladas_->horizontalHeader()->hide();
  congeladas_->verticalHeader()->hide();
  congeladas_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  congeladas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  congeladas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  congeladas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  congeladas_->setSelectionMode(selectionMode());
  congeladas_->setTextElideMode(textElideMode());
  congeladas_->setFrameShape(QFrame::NoFrame);
  congeladas_->setWordWrap(wordWrap());
  // The two vertical bars drive each other. This does not loop, because setting a bar to the value
  // it already has emits nothing.
  connect(congeladas_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, congeladas_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  // Double clicks belong to each view, so those on the frozen columns need their own connection.
  connect(congeladas_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { emit DobleClic(i.row(), i.column()); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int ancho) {
    congeladas_->setColumnWidth(c, ancho);
    ColocarCongeladas();
  });
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ColocarCongeladas(); });
  ColocarCongeladas();
  congeladas_->show();
}

// Shows just the fixed columns in the second view and makes it as wide as they are: two fixed
// columns of 30 and 120 pixels give 150. It does nothing until CongelarColumnasFijas has run, so
// event handlers may call it at any time.
void VistaRejilla::ColocarCongeladas() {
  if (!congeladas_) return;
  const Rejilla& r = Contenido();
  int ancho = 0;
  for (int c = 0; c < r.Columnas(); ++c) {
    const bool fija = c < r.ColumnasFijas;
    congeladas_->setColumnHidden(c, !fija);
    if (!fija) continue;
    if (congeladas_->columnWidth(c) != columnWidth(c))
      congeladas_->setColumnWidth(c, columnWidth(c));
    ancho += columnWidth(c);
  }
  // As in Mostrar, the minimum goes before the default size, which would otherwise be held up by
  // it.
  congeladas_->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
  congeladas_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  congeladas_->setPalette(palette());
  congeladas_->setFont(font());
  // Only while the grid scrolls sideways do they cover anything.
  const bool hace = ancho > 0 && horizontalScrollBar()->maximum() > 0;
  congeladas_->setVisible(hace);
  // Offset by the frame so that it lies exactly over the viewport's left edge.
  congeladas_->setGeometry(frameWidth(), frameWidth(), ancho, viewport()->height());
  congeladas_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void VistaRejilla::changeEvent(QEvent* evento) {
  // The widths measured depend on the view's font and style.
  if (evento->type() == QEvent::StyleChange || evento->type() == QEvent::FontChange)
    medidos_.clear();
  QTableView::changeEvent(evento);
}

void VistaRejilla::resizeEvent(QResizeEvent* evento) {
  QTableView::resizeEvent(evento);
  ColocarCongeladas();
}

void VistaRejilla::updateGeometries() {
  // The base class first brings the scroll bars' ranges up to date; ColocarCongeladas reads the
  // horizontal maximum to decide whether to show the frozen columns.
  QTableView::updateGeometries();
  ColocarCongeladas();
}

// ---- Pictures ----

QPixmap VistaRejilla::Imagen() {
  const int vertical = verticalScrollBar()->value();
  const int horizontal = horizontalScrollBar()->value();
  // The picture begins at the first row and column and holds what the viewport has room for; the
  // user's scroll position is put back afterwards.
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
  // An empty grid, or one whose columns have no width, draws nothing; the divisions below need
  // both totals above zero.
  if (anchoTotal <= 0 || altoTotal <= 0) return;
  // Each direction has its own scale, so the grid fills the rectangle: 4800 twips over 2400 units
  // give 0.5, and a column of 960 takes 480.
  const double ex = destino.width() / anchoTotal;  // device units per twip
  const double ey = destino.height() / altoTotal;
  // The caller gets its pen and font back at the restore below.
  pintor.save();
  double y = destino.top();
  for (int f = 0; f < r.Filas(); ++f) {
    double x = destino.left();
    for (int c = 0; c < r.Columnas(); ++c) {
      const QRectF caja(x, y, r.AnchoColumna(c) * ex, r.AltoFila * ey);
      const Celda& celda = r.En(f, c);
      // The fill comes first, since it would cover the border, text and picture.
      pintor.fillRect(caja, ColorQt(r.FondoVisible(f, c)));
      pintor.setPen(Qt::gray);
      pintor.drawRect(caja);
      // 8.25 points are 165 twips high; scaled like the cell.
      QFont fuente = FuenteImpresa(r, celda);
      // A row of 240 twips drawn 100 units high gives 165 * 100 / 240 = 68.75, rounded to 69. A
      // size passed in pixeles wins over this, and at least 1 is kept because QFont refuses a
      // pixel size of zero.
      fuente.setPixelSize(qMax(1, qRound(pixeles > 0 ? pixeles : 165 * ey)));
      pintor.setFont(fuente);
      pintor.setPen(ColorQt(celda.ColorTexto));
      // The margin is taken off both sides; for a grid laid out for paper it is the same
      // kMargenCeldaImpresa that CabeCadaCelda counted when it tested the fit.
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
