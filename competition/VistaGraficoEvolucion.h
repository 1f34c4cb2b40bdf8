// The chart of the evolution windows (`Barras`): one line per series over the rounds, with a
// marker on every round, the selection shown thicker or marked, and the clicks and keys the
// windows answer.
#pragma once

#include <QChartView>
#include <QIcon>
#include <QLineSeries>
#include <QList>
#include <QPixmap>
#include <QScatterSeries>
#include <QValueAxis>

#include "competition/Evolucion.h"
#include "reports/SalidaInformes.h"

class QStatusBar;

namespace tornelo {

class Dialogos;

class VistaGraficoEvolucion : public QChartView {
  Q_OBJECT

 public:
  explicit VistaGraficoEvolucion(QWidget* padre);

  // The picture of the windows' print button: a small printer.
  static QIcon IconoImprimir();

  // Draws `grafico`; for "Puestos" the axis is labelled with positions (1 at the top).
  // `puntosFuente` is the size of the axis texts.
  void Dibujar(const GraficoEvolucion& grafico, const QString& titulo, bool puestos,
               int puntosFuente);
  // Shows the selection: a selected line is drawn thicker, a selected point marked.
  void Resaltar(SeleccionGrafico seleccion);
  // The window's hint for the chart (the keys that move the selection), shown as tooltip over
  // the whole names of the lines when the legend had to shorten any.
  void PonerConsejo(const QString& consejo);

  int Lineas() const { return static_cast<int>(lineas_.size()); }
  QLineSeries* Linea(int i) const { return lineas_.value(i); }
  // Where point `punto` of line `linea` is drawn, in the view's coordinates.
  QPoint Posicion(int linea, int punto) const;
  // The chart as a picture, for the clipboard and the printout.
  QPixmap Imagen();
  // Puts the chart on the clipboard in place of what was there; failures are ignored.
  void CopiarPortaPapeles();
  // Prints the chart under `titulo` (the clipboard gets it too) and tells the user how it went:
  // the paper messages, "No se puede imprimir", or the PDF written in the status bar.
  // The PDF written without a printer is named `nombrePdf`.
  void Imprimir(const EstadoLiga& liga, const std::string& titulo, const std::string& nombrePdf,
                Dialogos& dialogos, QStatusBar* estado);

 signals:
  void LineaPulsada(int linea);
  void PuntoPulsado(int linea, int punto);
  // A click on the chart away from every line.
  void ClicFuera();
  void Tecla(TeclaGrafico tecla);

 protected:
  void mousePressEvent(QMouseEvent* ev) override;
  void keyPressEvent(QKeyEvent* ev) override;
  void resizeEvent(QResizeEvent* ev) override;

 private:
  void Pulsada(int linea, const QPointF& punto);
  // Labels as close as the chart's size lets them be without touching.
  void EspaciarEtiquetas();

  void MostrarConsejo();
  void DescribirFiguras(const GraficoEvolucion& g, const QString& titulo);

  QList<QLineSeries*> lineas_;
  QString consejo_;
  QString nombresEnteros_;           // the lines' names, one a line, when the legend shortened any
  bool tocada_ = false;              // a line took the current press
  QScatterSeries* marca_ = nullptr;  // the ring round the selected point
  QValueAxis* ejeX_ = nullptr;
  QValueAxis* ejeY_ = nullptr;
  EjeEvolucion eje_;
  bool puestos_ = false;
  int primera_ = 1;  // the first round charted (1-based)
};

}  // namespace tornelo
