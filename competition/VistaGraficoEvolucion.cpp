#include "competition/VistaGraficoEvolucion.h"

#include <QChart>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QPainter>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QValueAxis>

#include "ui/Dialogos.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

constexpr int kGrosorLinea = 3;         // pixels
constexpr int kGrosorSeleccionada = 6;  // pixels
constexpr int kMarcador = 11;           // pixels
constexpr int kAnillo = 22;             // pixels, the ring round a selected point
constexpr int kAnchoLeyenda = 120;      // pixels the legend takes beside the plot
constexpr int kEspacioLeyenda = 96;     // pixels of it a line's name may fill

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

QIcon VistaGraficoEvolucion::IconoImprimir() {
  // Drawn once: a new icon at every opening would leave its pixmaps in Qt's cache each time.
  static const QIcon icono = [] {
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
    p.end();
    return QIcon(imagen);
  }();
  return icono;
}

VistaGraficoEvolucion::VistaGraficoEvolucion(QWidget* padre) : QChartView(padre) {
  setObjectName("Barras");
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);
  chart()->setBackgroundBrush(Qt::white);
  chart()->setMargins(QMargins(4, 4, 4, 4));
  chart()->legend()->setAlignment(Qt::AlignRight);
}

// What a screen reader reads of the painted chart: its caption, then each line's figures round
// by round (positions as places).
void VistaGraficoEvolucion::DescribirFiguras(const GraficoEvolucion& g, const QString& titulo) {
  const int primera = g.categorias.empty() ? 1 : g.categorias.front();
  QStringList lineas;
  for (const LineaGrafico& l : g.lineas) {
    QStringList valores;
    for (std::size_t i = 0; i < l.valores.size(); ++i)
      valores << QString("jornada %1: %2").arg(primera + static_cast<int>(i)).arg(l.valores[i]);
    lineas << QString::fromStdString(l.nombre) + ": " + valores.join(", ");
  }
  setAccessibleName(titulo.isEmpty() ? QString("Gráfico") : titulo);
  setAccessibleDescription(lineas.join(". "));
}

void VistaGraficoEvolucion::Dibujar(const GraficoEvolucion& g, const QString& titulo, bool puestos,
                                    int puntosFuente) {
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* eje : c->axes()) {
    c->removeAxis(eje);
    delete eje;
  }
  ejeX_ = ejeY_ = nullptr;
  marca_ = nullptr;
  lineas_.clear();
  c->setTitle(titulo);
  c->setTitleFont(Fuente(puntosFuente, true));
  DescribirFiguras(g, titulo);

  // Rounds and values on number axes: their labels thin out where they would not fit, with a
  // grid line on every round and every division still.
  primera_ = g.categorias.empty() ? 1 : g.categorias.front();
  const int ultima = g.categorias.empty() ? 1 : g.categorias.back();
  ejeX_ = new QValueAxis(c);
  ejeX_->setRange(primera_ - 0.5, ultima + 0.5);
  ejeX_->setLabelFormat("%d");
  ejeX_->setTickType(QValueAxis::TicksDynamic);
  ejeX_->setTickAnchor(primera_);
  c->addAxis(ejeX_, Qt::AlignBottom);

  ejeY_ = new QValueAxis(c);
  eje_ = g.eje;
  puestos_ = puestos;
  if (puestos) {
    // Positions are charted as negative values; drawn as places on a reversed axis, the leader
    // stays at the top and the labels read 1, 2, 3 ...
    ejeY_->setRange(-g.eje.maximo - 0.5, -g.eje.minimo + 0.5);
    ejeY_->setReverse(true);
  } else {
    ejeY_->setRange(g.eje.minimo, g.eje.maximo);
  }
  ejeY_->setLabelFormat("%d");
  ejeY_->setTickType(QValueAxis::TicksDynamic);
  ejeY_->setTickAnchor(puestos ? -g.eje.maximo : g.eje.minimo);
  c->addAxis(ejeY_, Qt::AlignLeft);
  QAbstractAxis* x = ejeX_;
  QAbstractAxis* y = ejeY_;

  // Legend names get the room the labels' spacing leaves them (EspaciarEtiquetas): a longer one
  // is shrunk, then elided, and the chart's tooltip names every line whole.
  const QFont fuenteLeyenda = Fuente(std::min(puntosFuente, 10));
  QStringList enteros;
  bool elididos = false;
  for (const LineaGrafico& l : g.lineas) {
    auto* s = new QLineSeries(c);
    const QString nombre = Q(l.nombre);
    const TextoEncajado leyenda = EncajarPintado(fuenteLeyenda, nombre, kEspacioLeyenda);
    s->setName(leyenda.entero ? nombre : leyenda.texto);
    elididos = elididos || !leyenda.entero;
    enteros << nombre;
    const QColor color = ColorQt(l.color);
    s->setPen(QPen(color, kGrosorLinea));
    s->setMarkerSize(kMarcador);
    s->setLightMarker(Marcador(color, QColor(40, 40, 40), 1.5));
    for (int i = 0; i < static_cast<int>(l.valores.size()); ++i)
      s->append(primera_ + i, puestos ? -l.valores[i] : l.valores[i]);
    c->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    const int indice = static_cast<int>(lineas_.size());
    connect(s, &QLineSeries::pressed, this,
            [this, indice](const QPointF& p) { Pulsada(indice, p); });
    lineas_.append(s);
  }
  // The selected point: a black ring drawn over its marker.
  marca_ = new QScatterSeries(c);
  marca_->setMarkerSize(kAnillo);
  marca_->setColor(Qt::transparent);
  marca_->setBorderColor(Qt::black);
  QPen anillo(Qt::black, 3);
  marca_->setPen(anillo);
  c->addSeries(marca_);
  marca_->attachAxis(x);
  marca_->attachAxis(y);
  for (QLegendMarker* m : c->legend()->markers(marca_)) m->setVisible(false);
  // A press on the ring keeps the selection as it is.
  connect(marca_, &QScatterSeries::pressed, this, [this] { tocada_ = true; });
  // The texts' size once the axes are in place: set earlier, the labels keep the room measured
  // with the default font and come out cut.
  x->setLabelsFont(Fuente(puntosFuente));
  y->setLabelsFont(Fuente(puntosFuente));
  c->legend()->setFont(fuenteLeyenda);
  nombresEnteros_ = elididos ? enteros.join('\n') : QString();
  MostrarConsejo();
  EspaciarEtiquetas();
}

void VistaGraficoEvolucion::Resaltar(SeleccionGrafico s) {
  for (int i = 0; i < lineas_.size(); ++i) {
    QLineSeries* l = lineas_[i];
    const bool elegida = s.tipo == SeleccionGrafico::Tipo::Serie && s.serie == i;
    QPen pen = l->pen();
    pen.setWidth(elegida ? kGrosorSeleccionada : kGrosorLinea);
    l->setPen(pen);
  }
  if (!marca_) return;
  marca_->clear();
  QLineSeries* l = lineas_.value(s.serie);
  if (s.tipo == SeleccionGrafico::Tipo::Punto && l && s.punto >= 0 && s.punto < l->count())
    marca_->append(l->at(s.punto));
}

QPoint VistaGraficoEvolucion::Posicion(int linea, int punto) const {
  QLineSeries* l = lineas_.value(linea);
  if (!l || punto < 0 || punto >= l->count()) return {};
  return mapFromScene(chart()->mapToScene(chart()->mapToPosition(l->at(punto), l)));
}

QPixmap VistaGraficoEvolucion::Imagen() {
  return grab();
}

void VistaGraficoEvolucion::CopiarPortaPapeles() {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  if (!portapapeles) return;
  portapapeles->clear();
  portapapeles->setPixmap(Imagen());
}

void VistaGraficoEvolucion::Imprimir(const EstadoLiga& liga, const std::string& titulo,
                                     const std::string& nombrePdf, Dialogos& dialogos,
                                     QStatusBar* estado) {
  CopiarPortaPapeles();
  // The page takes the picture from a file of its own, gone with the print.
  QTemporaryDir carpeta;
  const QString imagen = carpeta.filePath("evolucion.png");
  const bool guardada = carpeta.isValid() && Imagen().save(imagen, "PNG");
  const auto r =
      SalidaInformes::ImprimirPagina(liga, nombrePdf, [&](Pagina& pagina, bool& impreso) {
        const ResultadoPapel papel =
            ImprimirEvolucion(pagina, titulo, imagen.toStdString(), impreso);
        impreso = impreso && guardada;
        return papel;
      });
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(dialogos, MensajeDe(r.papel));
  } else if (!r.impreso) {
    dialogos.Mensaje("No se puede imprimir", "");
  } else if (estado && !r.estado.isEmpty()) {
    estado->showMessage(r.estado);
  }
}

// A press on a marker reports that exact point; anywhere else on the line, a point between.
void VistaGraficoEvolucion::Pulsada(int linea, const QPointF& p) {
  tocada_ = true;
  const QLineSeries* l = lineas_.value(linea);
  const int i = qRound(p.x()) - primera_;
  if (l && i >= 0 && i < l->count() && l->at(i) == p)
    emit PuntoPulsado(linea, i);
  else
    emit LineaPulsada(linea);
}

void VistaGraficoEvolucion::mousePressEvent(QMouseEvent* ev) {
  tocada_ = false;
  QChartView::mousePressEvent(ev);
  if (!tocada_) emit ClicFuera();
  setFocus();
}

// The step between labels: every unit when they fit, else 2, 5, 10, 20 ... units.
static double Paso(double pixeles, double unidades, double etiqueta, double unidad) {
  static const int kPasos[] = {1, 2, 5, 10, 20, 50, 100};
  for (int k : kPasos)
    if (unidades <= 0 || pixeles * k * unidad / unidades >= etiqueta) return k * unidad;
  return 100 * unidad;
}

void VistaGraficoEvolucion::EspaciarEtiquetas() {
  if (!ejeX_ || !ejeY_) return;
  const QFontMetrics fx(ejeX_->labelsFont());
  const QFontMetrics fy(ejeY_->labelsFont());
  const double rondas = ejeX_->max() - ejeX_->min();
  const double ancho = width() - (chart()->legend()->isVisible() ? 70 + kAnchoLeyenda : 70);
  const double alto = height() - 70 - fx.height();
  const double etiquetaX = 1.8 * fx.horizontalAdvance(QString::number(int(ejeX_->max())));
  ejeX_->setTickInterval(Paso(ancho, rondas, etiquetaX, 1));
  ejeX_->setMinorTickCount(int(ejeX_->tickInterval()) - 1);
  // The divisions of the value axis; places count one by one.
  const int divisiones = std::max(1, puestos_ ? eje_.maximo - eje_.minimo : eje_.divisiones);
  const double unidad = double(eje_.maximo - eje_.minimo) / divisiones;
  ejeY_->setTickInterval(Paso(alto, eje_.maximo - eje_.minimo, 2.2 * fy.height(), unidad));
  ejeY_->setMinorTickCount(std::max(0, qRound(ejeY_->tickInterval() / unidad) - 1));
}

void VistaGraficoEvolucion::PonerConsejo(const QString& consejo) {
  consejo_ = consejo;
  MostrarConsejo();
}

void VistaGraficoEvolucion::MostrarConsejo() {
  QStringList partes;
  for (const QString& parte : {consejo_, nombresEnteros_})
    if (!parte.isEmpty()) partes << parte;
  setToolTip(partes.join('\n'));
}

void VistaGraficoEvolucion::resizeEvent(QResizeEvent* ev) {
  QChartView::resizeEvent(ev);
  EspaciarEtiquetas();
}

void VistaGraficoEvolucion::keyPressEvent(QKeyEvent* ev) {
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
