/*
 * Shows one side's line-up on a pitch and lets the user change the formation, either through four
 * lists or by dragging shirt-number labels. Both ways end in the free functions of
 * `TacticaPartido`, which update the match's line codes, the stored spots and the window's label
 * state. That state is kept in twips, and `Mostrar` copies it to the widgets, so pixel positions
 * are derived again after a list change or a drop.
 */
#include "tactics/PantallaTacticasPartido.h"

#include <QGridLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Iconos.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

namespace {

// The pitch is drawn twice the size of its twips so that the numbers can be read.
constexpr double kEscala = 2.0;
constexpr int kAnchoCampo = 3300;  // twips
constexpr int kAltoCampo = 2100;
constexpr int kAnchoEtiqueta = 250;
constexpr int kAltoEtiqueta = 190;
constexpr const char* kEstiloEtiqueta =
    "background: white; color: #000080; font-weight: bold; border: 1px solid #000080;";

}  // namespace

// A line label: remembers where the press was, and reports the drop to its window.
class EtiquetaCampo : public QLabel {
 public:
  EtiquetaCampo(PantallaTacticasPartido* ventana, int posicion)
      : QLabel(ventana), ventana_(ventana), posicion_(posicion) {}

 protected:
  // The point is in the label's own coordinates. The label stays still until the drop, so the
  // release point minus this one is the whole drag.
  void mousePressEvent(QMouseEvent* ev) override { pulsado_ = ev->position().toPoint(); }
  void mouseReleaseEvent(QMouseEvent* ev) override {
    ventana_->Soltar(posicion_, ev->position().toPoint() - pulsado_,
                     ev->button() == Qt::LeftButton);
  }

 private:
  PantallaTacticasPartido* ventana_;
  int posicion_;
  QPoint pulsado_;
};

PantallaTacticasPartido::PantallaTacticasPartido(Partido& partido, int lado,
                                                 PosicionesLado& posiciones, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      partido_(partido),
      lado_(lado),
      posiciones_(posiciones) {
  setObjectName("PantallaTacticasPartido");
  setWindowTitle("Táctica en el Partido");
  // The window deletes itself on closing, so it has to be created with `new`, and pointers to it
  // die with the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  const QFont letra("Arial", 8, QFont::Bold);
  portero_ = new QLabel(this);
  portero_->setObjectName("EtiquetaPortero");
  // Row 0 of the line-up is the goalkeeper. He gets a plain `QLabel`, which cannot be dragged, and
  // a shirt number of 0 is shown as blank.
  const int dorsalPortero = partido_.Alineacion[lado_][0].Dorsal;
  portero_->setText(dorsalPortero ? QString::number(dorsalPortero) : QString());
  portero_->setStyleSheet(kEstiloEtiqueta);
  portero_->setFont(letra);
  portero_->setAlignment(Qt::AlignCenter);
  portero_->setGeometry(PixelesCampo(85), PixelesCampo(975), PixelesCampo(kAnchoEtiqueta),
                        PixelesCampo(kAltoEtiqueta));
  for (int p = 0; p < kPosicionesLado; ++p) {
    etiquetas_[p] = new EtiquetaCampo(this, p);
    etiquetas_[p]->setObjectName(QString("Etiqueta%1").arg(p));
    etiquetas_[p]->setStyleSheet(kEstiloEtiqueta);
    etiquetas_[p]->setFont(letra);
    etiquetas_[p]->setAlignment(Qt::AlignCenter);
    etiquetas_[p]->setCursor(Qt::OpenHandCursor);
    etiquetas_[p]->resize(PixelesCampo(kAnchoEtiqueta), PixelesCampo(kAltoEtiqueta));
    etiquetas_[p]->hide();
  }
  auto* capa = new QGridLayout(this);
  // The top margin keeps the layout off the pitch that `paintEvent` draws there, so the names and
  // lists sit below it.
  capa->setContentsMargins(4, PixelesCampo(kAltoCampo) + 6, 4, 4);
  for (int l = 0; l < kLineasTactica; ++l) {
    capa->addWidget(new QLabel(Q(kNombresLinea[l]), this), 0, l, Qt::AlignCenter);
    lineas_[l] = new QComboBox(this);
    lineas_[l]->setObjectName(QString("Linea%1").arg(l));
    for (std::string_view t : TextosLinea(l)) lineas_[l]->addItem(Q(t));
    capa->addWidget(lineas_[l], 1, l);
  }
  // Each list gets its stored entry before its signal is connected. Otherwise the first change
  // would run a placement while the later lists still stood at entry 0, overwriting their stored
  // codes and clearing their spots.
  for (int l = 0; l < kLineasTactica; ++l) {
    const int guardada = partido_.Tactica[lado_][l];
    // A code the list does not have, such as 9 in a list of eight, becomes entry 0, and the
    // placement at the end of the constructor writes that 0 to the match.
    lineas_[l]->setCurrentIndex(guardada < lineas_[l]->count() ? guardada : 0);
    connect(lineas_[l], &QComboBox::currentIndexChanged, this,
            &PantallaTacticasPartido::ColocarAlineacion);
  }
  setFixedSize(PixelesCampo(kAnchoCampo),
               PixelesCampo(kAltoCampo) + capa->sizeHint().height() - PixelesCampo(kAltoCampo));
  ColocarAlineacion();
}

int PantallaTacticasPartido::PixelesCampo(int twips) const {
  return Pixeles(this, twips * kEscala);
}

// Undoes `PixelesCampo`: a drag of 10 pixels on the enlarged pitch counts as 5 pixels' worth of
// twips.
int PantallaTacticasPartido::TwipsCampo(int px) const {
  return TwipsDe(this, px / kEscala);
}

QLabel* PantallaTacticasPartido::Etiqueta(int posicion) const {
  return etiquetas_[posicion];
}

// All four lists are read whichever one changed, because the starters are dealt across the lines
// in order: one defender fewer shifts the rows of the lines after it.
void PantallaTacticasPartido::ColocarAlineacion() {
  std::array<int, kLineasTactica> seleccion{};
  for (int l = 0; l < kLineasTactica; ++l) seleccion[l] = lineas_[l]->currentIndex();
  // The qualifier is needed, since the member of the same name hides the free function.
  tornelo::ColocarAlineacion(seleccion, partido_.Tactica[lado_], posiciones_, estado_);
  Mostrar();
}

void PantallaTacticasPartido::Soltar(int posicion, QPoint desplazamiento, bool izquierdo) {
  EtiquetaTactica& e = estado_[posicion];
  int izquierda = e.izquierda, arriba = e.arriba;
  // Another button adds no movement, but the label's present spot is still stored below.
  if (izquierdo) {
    izquierda += TwipsCampo(desplazamiento.x());
    arriba += TwipsCampo(desplazamiento.y());
  }
  SoltarEtiqueta(posicion, izquierda, arriba, posiciones_, estado_);
  Mostrar();
}

void PantallaTacticasPartido::Mostrar() {
  for (int p = 0; p < kPosicionesLado; ++p) {
    const EtiquetaTactica& e = estado_[p];
    QLabel* et = etiquetas_[p];
    // `fila` counts from 1 and the line-up from 0, so row 2 reads index 1. Row 0 means no player
    // and leaves the label blank.
    const int dorsal = e.fila > 0 ? partido_.Alineacion[lado_][e.fila - 1].Dorsal : 0;
    et->setText(dorsal ? QString::number(dorsal) : QString());
    et->move(PixelesCampo(e.izquierda), PixelesCampo(e.arriba));
    et->setVisible(e.visible);
  }
}

void PantallaTacticasPartido::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // The SVG icon engine draws the pitch sharp at the window's size.
  IconoDe(QStringLiteral(":/partido/campo.svg"))
      .paint(&pintor, QRect(0, 0, PixelesCampo(kAnchoCampo), PixelesCampo(kAltoCampo)),
             Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

}  // namespace tornelo
