/*
 * Shows one team's figures as a bar chart, alone or next to another team. Pressing a radio button
 * or picking a team changes the choices in elegido_; Sincronizar then sets the buttons from them
 * and CalcularGrafico builds a chart that GraficoBarras keeps and paints. The totals are worked
 * out when the window is built and reused for each chart. Option numbers 1 to 12 tie together the
 * captions, the button names and the meaning of a press.
 */
#include "board/PantEstEquipo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Aplicacion.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"

namespace tornelo {

namespace {

constexpr int kTemaAyuda = 1073;
constexpr int kMargenRotulo = 6;  // pixels kept clear at each side of the caption

// Indexed by option number minus 1, so the order here must match the cases in Pulsada.
const std::array<const char*, 12> kTextos = {
    "Jugados", "Ganados", "Empatados", "Perdidos",     "Total",       "Casa",
    "Fuera",   "General", "Goles",     "T. Amarillas", "Tarj. Rojas", "Goles Enc."};

// The bars take these colours in turn.
const std::array<QColor, 3> kColoresBarras = {QColor(0x2e, 0x7d, 0x32), QColor(0xf9, 0xa8, 0x25),
                                              QColor(0xc6, 0x28, 0x28)};

// A round step for the value axis that gives about five lines.
int Paso(int maximo) {
  // The division drops the remainder: for 17, steps 1 and 2 give 17 and 8, and 5 gives 3, so the
  // step is 5. A maximum of 11 gets step 2. From 3000 up no listed step is enough.
  for (int paso : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500})
    if (maximo / paso <= 5) return paso;
  return 1000;
}

}  // namespace

GraficoBarras::GraficoBarras(QWidget* padre) : QWidget(padre) {
  setMinimumSize(360, 260);
  // The chart needs a white background of its own, or the blue painted by the window would show
  // through.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void GraficoBarras::Mostrar(const Grafico& grafico) {
  // A copy is kept because painting happens later, and again whenever the widget is exposed or
  // resized.
  grafico_ = grafico;
  // The painted columns' figures, for a screen reader.
  QStringList columnas;
  for (const ColumnaGrafico& c : grafico.columnas)
    columnas << QString::fromStdString(c.etiqueta) + ": " + QString::number(c.valor);
  setAccessibleName(QString::fromStdString(grafico.titulo));
  setAccessibleDescription(columnas.join(", "));
  update();
}

void GraficoBarras::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int n = static_cast<int>(grafico_.columnas.size());
  // Leaves before the width is divided by the number of columns.
  if (n == 0) return;
  // Starts at 1 so that a chart of zeros still has a scale; a top of 0 would mean dividing by zero
  // below.
  int maximo = 1;
  for (const ColumnaGrafico& c : grafico_.columnas) maximo = std::max(maximo, c.valor);
  const int paso = Paso(maximo);
  // Rounds the maximum up to a whole step, so 17 with step 5 gives a top of 20 and no bar rises
  // above the last line.
  const int tope = (maximo + paso - 1) / paso * paso;
  const QFontMetrics m(font());
  QFont negrita = font();
  negrita.setBold(true);
  // The caption over the bars, so that a copy of the chart says what it shows.
  // A caption of two long names is shrunk, then elided with the whole caption as tooltip.
  const QString titulo = Q(grafico_.titulo);
  // Fitted at each painting, so the caption follows the width of the widget.
  const TextoEncajado rotulo = EncajarPintado(negrita, titulo, width() - 2 * kMargenRotulo);
  setToolTip(rotulo.entero ? QString() : titulo);
  p.setFont(rotulo.fuente);
  p.setPen(Qt::black);
  p.drawText(QRect(kMargenRotulo, 6, width() - 2 * kMargenRotulo, m.height()), Qt::AlignCenter,
             rotulo.texto);
  p.setFont(font());
  // Leaves room for four digits on the left, for the caption and the figure over the tallest bar
  // at the top, and for the column labels below.
  const QRect area = rect().adjusted(m.horizontalAdvance("0000") + 12, 2 * m.height() + 20, -16,
                                     -(m.height() + 16));
  // Value lines and their numbers.
  p.setPen(QColor(0xd0, 0xd0, 0xd0));
  for (int v = 0; v <= tope; v += paso) {
    // Multiplies before dividing to keep whole-number precision: in an area 200 high with a top of
    // 20, the line for 5 lies 50 pixels above the base.
    const int y = area.bottom() - area.height() * v / tope;
    p.setPen(QColor(0xdd, 0xdd, 0xdd));
    p.drawLine(area.left(), y, area.right(), y);
    p.setPen(Qt::darkGray);
    p.drawText(QRect(0, y - m.height() / 2, area.left() - 6, m.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
  }
  // Each column gets an equal slot and its bar three fifths of it, centred: 300 pixels and 4
  // columns give slots of 75, bars of 45 and 15 clear on each side.
  const int hueco = area.width() / n;
  const int ancho = hueco * 3 / 5;
  for (int i = 0; i < n; ++i) {
    const ColumnaGrafico& c = grafico_.columnas[i];
    const int alto = area.height() * c.valor / tope;
    const QRect barra(area.left() + i * hueco + (hueco - ancho) / 2, area.bottom() - alto, ancho,
                      alto);
    p.fillRect(barra, kColoresBarras[i % kColoresBarras.size()]);
    p.setPen(Qt::black);
    p.setFont(negrita);
    // The box is 10 pixels wider than the bar on both sides, so a figure can be broader than a
    // narrow bar.
    p.drawText(QRect(barra.left() - 10, barra.top() - m.height() - 4, ancho + 20, m.height()),
               Qt::AlignCenter, QString::number(c.valor));
    p.setFont(font());
    p.drawText(QRect(area.left() + i * hueco, area.bottom() + 6, hueco, m.height()),
               Qt::AlignCenter, Q(c.etiqueta));
  }
  // Drawn last, so the black base line covers the pale line for 0 and the feet of the bars.
  p.setPen(Qt::black);
  p.drawLine(area.bottomLeft(), area.bottomRight());
}

// The window's blue is painted rather than set in its palette: a palette of its own, made anew
// at each opening, gave the comparison list's drawn frame a new entry in Qt's pixmap cache
// every time the window opened.
void PantEstEquipo::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0xFF));
}

// The order matters: the frames create the buttons that Sincronizar sets, and the comparison list
// and totals must be there before the first chart is calculated.
PantEstEquipo::PantEstEquipo(Aplicacion& app, int equipo, QWidget* padre)
    : QWidget(padre, Qt::Window), app_(app), equipo_(equipo) {
  setObjectName("PantEstEquipo");
  setWindowTitle("Estadísticas");
  // Keeps this window from holding the application open once the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont fuente("MS Sans Serif");
  fuente.setPointSizeF(9.75);
  setFont(fuente);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Marco("Partidos", {1, 2, 3, 4}));
  izquierda->addWidget(Marco("En", {5, 6, 7}));
  izquierda->addWidget(Marco("Concepto", {8, 9, 12, 10, 11}));
  izquierda->addStretch();
  auto* derecha = new QVBoxLayout;
  auto* comparado = new QHBoxLayout;
  auto* etiqueta = new QLabel("Comparado con: ", this);
  etiqueta->setObjectName("Label1");
  lista_ = new QComboBox(this);
  lista_->setObjectName("List1");
  comparado->addWidget(etiqueta);
  comparado->addWidget(lista_, 1);
  derecha->addLayout(comparado);
  grafico_ = new GraficoBarras(this);
  grafico_->setObjectName("Graph1");
  derecha->addWidget(grafico_, 1);
  auto* caja = new QHBoxLayout(this);
  caja->addLayout(izquierda);
  caja->addLayout(derecha, 1);

  const EstadoLiga& e = app_.Estado();
  comparacion_ = ListaComparacion(e.liga, e.NumEquipos, equipo_);
  // Items go in the order of comparacion_, so an index in the box is also an index in that vector.
  for (const EntradaComparacion& c : comparacion_) lista_->addItem(Q(c.texto), c.equipo);
  lista_->setCurrentIndex(0);  // "(Nadie)" sorts first
  Encajar(lista_);
  connect(lista_, &QComboBox::activated, this, &PantEstEquipo::ElegirComparado);
  estadisticas_ = CalcularEstadisticasEquipos(e.liga, e.NumEquipos);
  // Set by hand, because the box emits activated only when the user picks an entry, not on
  // setCurrentIndex.
  elegido_.ElegirComparado(std::nullopt);
  Sincronizar();
  CalcularGrafico();
  auto* ayuda = new QShortcut(QKeySequence::HelpContents, this);
  connect(ayuda, &QShortcut::activated, this, [this] { app_.MostrarAyuda(kTemaAyuda); });
  resize(620, 340);
}

QWidget* PantEstEquipo::Marco(const QString& titulo, const std::vector<int>& numeros) {
  auto* marco = new QGroupBox(titulo, this);
  auto* caja = new QVBoxLayout(marco);
  // The group makes the buttons of one frame exclude each other without affecting the other
  // frames.
  auto* grupo = new QButtonGroup(marco);
  for (int n : numeros) {
    auto* b = new QRadioButton(kTextos[n - 1], marco);
    b->setObjectName(QString("Option%1").arg(n));
    grupo->addButton(b);
    caja->addWidget(b);
    opciones_[n - 1] = b;
    // Uses clicked, which setChecked does not emit, so Sincronizar can set buttons without
    // starting another round of calculation.
    connect(b, &QRadioButton::clicked, this, [this, n] { Pulsada(n); });
  }
  return marco;
}

void PantEstEquipo::Pulsada(int numero) {
  switch (numero) {
    case 1:
    case 2:
    case 3:
    case 4:
      // Relies on the enumerators following the button order: option 3 becomes value 2.
      // Sincronizar makes the same conversion backwards.
      elegido_.ElegirPartidos(static_cast<PartidosGrafico>(numero - 1));
      break;
    case 5:
    case 6:
    case 7:
      elegido_.ElegirLugar(static_cast<LugarGrafico>(numero - 5));
      break;
    case 8:
      elegido_.ElegirGeneral();
      break;
    case 9:
      elegido_.ElegirConcepto(ConceptoGrafico::Goles);
      break;
    case 10:
      elegido_.ElegirConcepto(ConceptoGrafico::Amarillas);
      break;
    case 11:
      elegido_.ElegirConcepto(ConceptoGrafico::Rojas);
      break;
    case 12:
      elegido_.ElegirConcepto(ConceptoGrafico::GolesEncajados);
      break;
  }
  Sincronizar();
  CalcularGrafico();
}

void PantEstEquipo::ElegirComparado(int indice) {
  if (indice < 0 || indice >= static_cast<int>(comparacion_.size())) return;
  elegido_.ElegirComparado(comparacion_[indice].equipo);
  Sincronizar();
  CalcularGrafico();
}

// The buttons show the choices and which of them can be pressed.
void PantEstEquipo::Sincronizar() {
  const OpcionesGrafico& o = elegido_;
  // The buttons are set from elegido_ rather than from the one pressed, so a choice that was
  // altered along with another shows too.
  Opcion(1 + static_cast<int>(o.partidos))->setChecked(true);
  Opcion(5 + static_cast<int>(o.lugar))->setChecked(true);
  // Option number for each ConceptoGrafico value, in enumerator order; it follows the layout of
  // the frame, not the numbering.
  constexpr std::array<int, 5> kConcepto = {8, 9, 12, 10, 11};
  Opcion(kConcepto[static_cast<int>(o.concepto)])->setChecked(true);
  // Options 1 and 5 are not switched off here, so these two frames keep a button that can be
  // pressed.
  for (int n : {2, 3, 4}) Opcion(n)->setEnabled(o.resultadosActivos);
  for (int n : {6, 7}) Opcion(n)->setEnabled(o.lugaresActivos);
}

void PantEstEquipo::CalcularGrafico() {
  const Grafico g =
      tornelo::CalcularGrafico(estadisticas_, app_.Estado().liga, equipo_, elegido_.comparado,
                               elegido_.partidos, elegido_.lugar, elegido_.concepto);
  setWindowTitle(Q(g.titulo));
  grafico_->Mostrar(g);
}

}  // namespace tornelo
