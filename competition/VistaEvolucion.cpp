/*
 * Draws an evolution chart with Qt Charts, one line per series, and turns mouse presses and four
 * navigation keys into signals. Dibujar rebuilds the chart from scratch and fills `lineas_`, whose
 * indices are the line numbers used by Resaltar, Posicion and the press signals. The view does not
 * keep a selection: it reports what was pressed and highlights what it is told to. Imprimir passes
 * a picture of the view to the printing code through a temporary file.
 */
#include "competition/VistaEvolucion.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QPainter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QValueAxis>

#include "shell/Dialogos.h"

namespace tornelo {
namespace {

constexpr int kGrosorLinea = 3;         // pixels
constexpr int kGrosorSeleccionada = 6;  // pixels
constexpr int kMarcador = 11;           // pixels

// Red is in the low byte: 0x0000FF is pure red, the reverse of HTML order.
QColor ColorDe(uint32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// A round marker in the line's colour with a dark ring, so that the pale colours of the
// palette (yellow, cyan, light grey) still stand out on white.
QImage Marcador(const QColor& relleno, const QColor& borde, qreal grosorBorde) {
  const int lado = 4 * kMarcador;  // drawn large, scaled down sharp
  QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(borde, grosorBorde * 4));
  p.setBrush(relleno);
  // Half the pen's width plus one pixel, so the ring is not clipped at the image's edge: a border
  // of 1.5 is drawn 6 wide and gets a margin of 4.
  const qreal margen = grosorBorde * 2 + 1;
  p.drawEllipse(QRectF(margen, margen, lado - 2 * margen, lado - 2 * margen));
  return imagen;
}

QFont Fuente(int puntos, bool negrita = false) {
  QFont f("Arial");
  f.setPointSize(puntos);
  f.setBold(negrita);
  return f;
}

}  // namespace

QIcon VistaEvolucion::IconoImprimir() {
  QPixmap imagen(32, 32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(50, 50, 50), 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 3, 14, 10));  // the sheet going in
  p.setBrush(QColor(120, 120, 130));
  p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);  // the body
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9, 19, 14, 10));  // the printed sheet
  p.setPen(QPen(QColor(50, 50, 50), 1));
  p.drawLine(QPointF(12, 23), QPointF(20, 23));
  p.drawLine(QPointF(12, 26), QPointF(20, 26));
  return QIcon(imagen);
}

VistaEvolucion::VistaEvolucion(QWidget* padre) : QChartView(padre) {
  setObjectName("Barras");
  setRenderHint(QPainter::Antialiasing);
  // Strong focus lets the view receive keys after a click or with Tab.
  setFocusPolicy(Qt::StrongFocus);
  chart()->setBackgroundBrush(Qt::white);
  chart()->setMargins(QMargins(4, 4, 4, 4));
  chart()->legend()->setAlignment(Qt::AlignRight);
}

void VistaEvolucion::Dibujar(const GraficoEvolucion& g, const QString& titulo, bool puestos,
                             int puntosFuente) {
  QChart* c = chart();
  // This also deletes the series, so the pointers in `lineas_` are dead until it is cleared below.
  c->removeAllSeries();
  for (QAbstractAxis* eje : c->axes()) {
    c->removeAxis(eje);
    // removeAxis hands ownership back to the caller; without the delete, each redraw would leave
    // its old axes behind.
    delete eje;
  }
  lineas_.clear();
  c->setTitle(titulo);
  c->setTitleFont(Fuente(puntosFuente, true));

  // A category axis places its categories at 0, 1, 2 and so on, which is why the lines below use
  // the point's index as x and not the round number.
  auto* x = new QBarCategoryAxis(c);
  for (int r : g.categorias) x->append(QString::number(r));
  x->setLabelsFont(Fuente(puntosFuente));
  c->addAxis(x, Qt::AlignBottom);

  QAbstractAxis* y = nullptr;
  if (puestos) {
    // Positions are charted as negative values; the axis shows them as places.
    auto* eje = new QCategoryAxis(c);
    eje->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int v = g.eje.maximo; v >= g.eje.minimo; --v) eje->append(QString::number(-v), v);
    // Half a unit more at each end keeps the first and last places off the chart's border: -20 to
    // -1 becomes -20.5 to -0.5.
    eje->setRange(g.eje.minimo - 0.5, g.eje.maximo + 0.5);
    y = eje;
  } else {
    auto* eje = new QValueAxis(c);
    eje->setRange(g.eje.minimo, g.eje.maximo);
    // The ticks include both ends, so 5 divisions need 6 ticks.
    eje->setTickCount(g.eje.divisiones + 1);
    eje->setLabelFormat("%d");
    y = eje;
  }
  y->setLabelsFont(Fuente(puntosFuente));
  c->addAxis(y, Qt::AlignLeft);

  for (const LineaGrafico& l : g.lineas) {
    auto* s = new QLineSeries(c);
    s->setName(QString::fromStdString(l.nombre));
    const QColor color = ColorDe(l.color);
    s->setPen(QPen(color, kGrosorLinea));
    s->setMarkerSize(kMarcador);
    s->setLightMarker(Marcador(color, QColor(40, 40, 40), 1.5));
    s->setSelectedLightMarker(Marcador(Qt::white, Qt::black, 3.5));
    for (int i = 0; i < static_cast<int>(l.valores.size()); ++i) s->append(i, l.valores[i]);
    // The series has to be in the chart before axes can be attached to it.
    c->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    // Taken before the append, this is the line's own place in `lineas_`; the lambda copies it, so
    // each line reports its own number.
    const int indice = static_cast<int>(lineas_.size());
    connect(s, &QLineSeries::pressed, this,
            [this, indice](const QPointF& p) { Pulsada(indice, p); });
    lineas_.append(s);
  }
  // The legend follows the font size only up to 10 points, leaving the width to the chart.
  c->legend()->setFont(Fuente(std::min(puntosFuente, 10)));
}

// Goes through all the lines, so the previous highlight is undone in the same pass; a selection of
// type Nada just clears. A selected line gets the thicker pen, while a selected point keeps the
// normal pen and shows the white marker.
void VistaEvolucion::Resaltar(SeleccionGrafico s) {
  for (int i = 0; i < lineas_.size(); ++i) {
    QLineSeries* l = lineas_[i];
    const bool elegida = s.tipo != SeleccionGrafico::Tipo::Nada && s.serie == i;
    QPen pen = l->pen();
    pen.setWidth(elegida && s.tipo == SeleccionGrafico::Tipo::Serie ? kGrosorSeleccionada
                                                                    : kGrosorLinea);
    l->setPen(pen);
    l->deselectAllPoints();
    if (elegida && s.tipo == SeleccionGrafico::Tipo::Punto) l->selectPoint(s.punto);
  }
}

QPoint VistaEvolucion::Posicion(int linea, int punto) const {
  QLineSeries* l = lineas_.value(linea);
  // value() gives null for a line out of range, so an unknown line or point ends as the point (0,
  // 0).
  if (!l || punto < 0 || punto >= l->count()) return {};
  // Goes from data values to chart, then scene, then view coordinates.
  return mapFromScene(chart()->mapToScene(chart()->mapToPosition(l->at(punto), l)));
}

QPixmap VistaEvolucion::Imagen() {
  return grab();
}

void VistaEvolucion::CopiarPortaPapeles() {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  if (!portapapeles) return;
  portapapeles->clear();
  portapapeles->setPixmap(Imagen());
}

void VistaEvolucion::Imprimir(const EstadoLiga& liga, const std::string& titulo,
                              const std::string& nombrePdf, Dialogos& dialogos,
                              QStatusBar* estado) {
  // Printing also replaces the clipboard's contents with the picture.
  CopiarPortaPapeles();
  // The page takes the picture from a file of its own, gone with the print.
  QTemporaryDir carpeta;
  const QString imagen = carpeta.filePath("evolucion.png");
  const bool guardada = carpeta.isValid() && Imagen().save(imagen, "PNG");
  // The page is drawn during this call, while `carpeta` and its file still exist; both go when the
  // method ends.
  const auto r =
      SalidaInformes::ImprimirPagina(liga, nombrePdf, [&](Pagina& pagina, bool& impreso) {
        const ResultadoPapel papel =
            ImprimirEvolucion(pagina, titulo, imagen.toStdString(), impreso);
        // If the picture could not be saved, the print counts as failed even when the page itself
        // was sent.
        impreso = impreso && guardada;
        return papel;
      });
  // A paper refusal is told first, since `impreso` is false then too and would otherwise show the
  // general failure message.
  if (r.papel != ResultadoPapel::Correcto) {
    const MensajePapel m = MensajeDe(r.papel);
    dialogos.Mensaje(QString::fromUtf8(m.mensaje.data(), m.mensaje.size()),
                     QString::fromUtf8(m.titulo.data(), m.titulo.size()));
  } else if (!r.impreso) {
    dialogos.Mensaje("No se puede imprimir", "");
  } else if (estado && !r.estado.isEmpty()) {
    estado->showMessage(r.estado);
  }
}

// A press on a marker reports that exact point; anywhere else on the line, a point between.
void VistaEvolucion::Pulsada(int linea, const QPointF& p) {
  // Tells mousePressEvent that this press hit a line.
  tocada_ = true;
  const QLineSeries* l = lineas_.value(linea);
  // Points sit at whole x values equal to their index, so rounding gives the nearest one.
  const int i = qRound(p.x());
  if (l && i >= 0 && i < l->count() && l->at(i) == p)
    emit PuntoPulsado(linea, i);
  else
    emit LineaPulsada(linea);
}

void VistaEvolucion::mousePressEvent(QMouseEvent* ev) {
  // The order matters: the flag is cleared, the base class delivers the press to the chart, which
  // may call Pulsada meanwhile, and only then can an untouched flag mean a click outside the
  // lines.
  tocada_ = false;
  QChartView::mousePressEvent(ev);
  if (!tocada_) emit ClicFuera();
  setFocus();
}

// These four keys become signals and do not reach the base class, which could scroll the view with
// them; the rest keep their usual handling.
void VistaEvolucion::keyPressEvent(QKeyEvent* ev) {
  switch (ev->key()) {
    case Qt::Key_Home:
      emit Tecla(TeclaGrafico::Inicio);
      break;
    case Qt::Key_End:
      emit Tecla(TeclaGrafico::Fin);
      break;
    case Qt::Key_PageUp:
      emit Tecla(TeclaGrafico::RePag);
      break;
    case Qt::Key_PageDown:
      emit Tecla(TeclaGrafico::AvPag);
      break;
    default:
      QChartView::keyPressEvent(ev);
  }
}

}  // namespace tornelo
