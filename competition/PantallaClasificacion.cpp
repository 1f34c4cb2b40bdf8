/*
 * Builds the standings window and turns clicks on its controls into changes of the shared league
 * and standings state, followed by a full recomputation or a plain reordering. Both ways end in
 * RellenarTabla, which works out the zone marks, fills the grid, fits its width and lays arrows
 * and labels beside the rows in view. Changes of the round interval pass through a single-shot
 * timer, so a burst of clicks costs one recomputation. League and state are held by reference, so
 * they must outlive the window. Charts, help and match lists are only asked for, through signals.
 */
#include "competition/PantallaClasificacion.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "competition/PartidosDeCelda.h"
#include "competition/RejillaClasificacion.h"
#include "competition/RejillasTablas.h"
#include "league/ListaPartidos.h"
#include "league/Texto.h"
#include "reports/SalidaInformes.h"
#include "reports/SalidaTablas.h"
#include "ui/ColocarVentana.h"
#include "ui/Dialogos.h"
#include "ui/Iconos.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

constexpr int kAnchoFlecha = 14;    // pixels, the column of arrows left of the grid
constexpr int kAnchoEtiqueta = 64;  // pixels, one zone label
constexpr int kTemaAyuda = 1025;

const char* const kEvolucionConFechas =
    "No puedes activar una evolución con el filtro de fechas activado";

const char* const kMensajeComprimida =
    "No se puede extraer en formato HTML si la clasificación está comprimida. Debes pulsar >>";

// Drawn on a transparent 12 by 12 pixmap, which fits inside the 14-pixel arrow column, so no image
// files are needed.
QPixmap ImagenFlecha(Flecha f) {
  QPixmap imagen(12, 12);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  switch (f) {
    case Flecha::Sube:
      p.setBrush(QColor(0, 160, 0));
      p.drawPolygon(QPolygon({QPoint(6, 1), QPoint(11, 10), QPoint(1, 10)}));
      break;
    case Flecha::SeMantiene:
      p.setBrush(QColor(0, 0, 200));
      p.drawRect(1, 4, 10, 4);
      break;
    case Flecha::Baja:
      p.setBrush(QColor(210, 0, 0));
      p.drawPolygon(QPolygon({QPoint(1, 2), QPoint(11, 2), QPoint(6, 11)}));
      break;
  }
  return imagen;
}

// Each name starts with "Flecha": Flechas() and EtiquetasZona() tell arrows from zone labels by
// that prefix alone, so a new arrow name has to keep it and no zone control may start with it.
const char* NombreFlecha(Flecha f) {
  switch (f) {
    case Flecha::Sube:
      return "FlechaUp";
    case Flecha::SeMantiene:
      return "FlechaEqual";
    default:
      return "FlechaDown";
  }
}

}  // namespace

PantallaClasificacion::PantallaClasificacion(EstadoLiga& liga, EstadoClasificacion& estado,
                                             Dialogos& dialogos, QWidget* padre)
    : QMainWindow(padre, Qt::Window), liga_(liga), estado_(estado), dialogos_(dialogos) {
  setObjectName("PantallaClasificacion");
  // Closing this window does not count towards Qt's "last window closed" rule, so it cannot end
  // the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("Clasificación");
  // Calling start() on a running QTimer begins its interval again, so three clicks 100 ms apart
  // give one timeout, 400 ms after the third.
  reloj_.setSingleShot(true);
  reloj_.setInterval(kRelojClasMs);
  connect(&reloj_, &QTimer::timeout, this, &PantallaClasificacion::RelojClasVencido);
  // The controls have to exist before the lines below, which look them up by object name and
  // dereference the result at once.
  CrearControles();
  // Window load: the win value in force, expanded, by points, every round, no date filter.
  Opcion(liga_.PuntosVictoriaActual == 2 ? "Opcion2P" : "Opcion3P")->setChecked(true);
  // setChecked from code does not emit clicked, the signal the handlers are connected to, so
  // setting these defaults starts no recomputation.
  Opcion("OrdenPuntos")->setChecked(true);
  Opcion("OpcionTodas")->setChecked(true);
  fechas_->setChecked(false);
  estado_.Fechas = false;
  // Replaces the ">>" the button was created with, because expandida_ starts as true and the
  // button shows what a click will do.
  Boton("BotonExpande")->setText("<<");
  QFont negrita = tabla_->font();
  negrita.setBold(true);
  tabla_->setFont(negrita);
}

// ---- Controls ----

QRadioButton* PantallaClasificacion::NuevaOpcion(const char* nombre, const QString& texto,
                                                 const QString& consejo) {
  // The window is only a first parent: adding the button to a frame's layout hands it to that
  // frame. Radio buttons exclude each other among siblings, so this keeps win value, rounds and
  // order as three independent choices.
  auto* o = new QRadioButton(texto, this);
  o->setObjectName(nombre);
  o->setToolTip(consejo);
  return o;
}

QPushButton* PantallaClasificacion::NuevoBoton(const char* nombre, const QString& texto,
                                               const QString& consejo) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(nombre);
  if (!consejo.isEmpty()) b->setToolTip(consejo);
  return b;
}

// findChild searches the whole tree below the window, so a button is found inside its frame too.
// An unknown name gives null, which the callers here do not test: names must match those given at
// creation.
QRadioButton* PantallaClasificacion::Opcion(const char* nombre) const {
  return findChild<QRadioButton*>(nombre);
}

QPushButton* PantallaClasificacion::Boton(const char* nombre) const {
  return findChild<QPushButton*>(nombre);
}

QWidget* PantallaClasificacion::CrearMarcos() {
  auto* marcos = new QWidget(this);
  auto* fila = new QHBoxLayout(marcos);
  fila->setContentsMargins(0, 0, 0, 0);

  auto* victoria = new QGroupBox("Victoria", marcos);
  auto* v = new QVBoxLayout(victoria);
  QRadioButton* tres = NuevaOpcion("Opcion3P", "3 puntos", "Contabiliza 3 Puntos por Victoria");
  QRadioButton* dos = NuevaOpcion("Opcion2P", "2 puntos", "Contabiliza 2 Puntos por Victoria");
  v->addWidget(tres);
  v->addWidget(dos);
  // clicked also fires on an option that is already chosen; ElegirPuntosVictoria returns early in
  // that case.
  connect(tres, &QRadioButton::clicked, this, [this] { ElegirPuntosVictoria(3); });
  connect(dos, &QRadioButton::clicked, this, [this] { ElegirPuntosVictoria(2); });
  fila->addWidget(victoria);

  auto* jornadas = new QGroupBox("Jornadas", marcos);
  auto* j = new QGridLayout(jornadas);
  QRadioButton* todas = NuevaOpcion(
      "OpcionTodas", "Todas", "Computa todas las Jornadas para el Cálculo de la Clasificación");
  QRadioButton* inter =
      NuevaOpcion("OpcionInter", "Intervalo",
                  "Computa un Intervalo de Jornadas para el Cálculo de la Clasificación");
  jorIni_ = new EtiquetaPulsable("1", jornadas);
  jorIni_->setObjectName("JorIni");
  jorIni_->setToolTip("Límite Inferior del Intervalo de Jornadas");
  jorFin_ = new EtiquetaPulsable("4", jornadas);
  jorFin_->setObjectName("JorFin");
  jorFin_->setToolTip("Límite Superior del Intervalo de Jornadas");
  for (EtiquetaPulsable* e : {jorIni_, jorFin_}) {
    e->setFrameShape(QFrame::Panel);
    e->setFrameShadow(QFrame::Sunken);
    e->setAlignment(Qt::AlignCenter);
    e->setMinimumWidth(24);
  }
  j->addWidget(todas, 0, 0, 1, 3);
  j->addWidget(inter, 1, 0, 1, 3);
  j->addWidget(jorIni_, 2, 0);
  j->addWidget(new QLabel("a", jornadas), 2, 1, Qt::AlignCenter);
  j->addWidget(jorFin_, 2, 2);
  connect(todas, &QRadioButton::clicked, this, &PantallaClasificacion::CambioDeIntervalo);
  connect(inter, &QRadioButton::clicked, this, &PantallaClasificacion::CambioDeIntervalo);
  // The new bound is shown at once, while the standings wait for the timer, so a keeper can click
  // through many rounds without a recomputation for each. The timer also starts with "Todas"
  // chosen; AplicarIntervalo is then told that the interval is not in use.
  connect(jorIni_, &EtiquetaPulsable::Soltado, this, [this](BotonRaton b) {
    Titulo("Clasificación");
    intervalo_ = ClicJorIni(intervalo_, b, liga_.NumJornadas);
    jorIni_->setText(QString::number(intervalo_.JorIni));
    reloj_.start();
  });
  connect(jorFin_, &EtiquetaPulsable::Soltado, this, [this](BotonRaton b) {
    Titulo("Clasificación");
    intervalo_ = ClicJorFin(intervalo_, b, liga_.NumJornadas);
    jorFin_->setText(QString::number(intervalo_.JorFin));
    reloj_.start();
  });
  fila->addWidget(jornadas);

  auto* marcoFechas = new QGroupBox("Fechas", marcos);
  auto* f = new QHBoxLayout(marcoFechas);
  fechas_ = new QCheckBox(marcoFechas);
  fechas_->setObjectName("Fechas");
  fechaInicio_ = new QLineEdit(marcoFechas);
  fechaInicio_->setObjectName("TextoFechaInicio");
  fechaFin_ = new QLineEdit(marcoFechas);
  fechaFin_->setObjectName("TextoFechaFin");
  for (QLineEdit* e : {fechaInicio_, fechaFin_}) {
    // An untouched field displays "__/__/__". FechasSoltado reads displayText, blanks included, so
    // an incomplete date reaches MarcarFechas in that form.
    e->setInputMask("00/00/00;_");  // day/month/two-digit year
    e->setMaximumWidth(70);
  }
  f->addWidget(fechas_);
  f->addWidget(fechaInicio_);
  f->addWidget(new QLabel("a", marcoFechas));
  f->addWidget(fechaFin_);
  // Its boxes would widen with the window; the room a wide window has goes past the frames.
  marcoFechas->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  // clicked rather than toggled: FechasSoltado unchecks the box itself when it refuses the filter,
  // and toggled would call it again from within.
  connect(fechas_, &QCheckBox::clicked, this, &PantallaClasificacion::FechasSoltado);
  fila->addWidget(marcoFechas);

  auto* orden = new QGroupBox("Orden", marcos);
  auto* o = new QGridLayout(orden);
  // The last value of each row is the criterion handed to OrdenarPor. The order of the rows only
  // decides where the buttons stand.
  const struct {
    const char* nombre;
    const char* texto;
    const char* consejo;
    uint8_t criterio;
  } ordenes[] = {
      {"OrdenPuntos", "Puntos", "Ordena la Clasificación por los Puntos Obtenidos", 1},
      {"OrdenPuntosCasa", "Ptos. Casa", "Ordena la Clasificación por los Puntos Obtenidos en Casa",
       4},
      {"OrdenPuntosFuera", "Ptos. Fuera",
       "Ordena la Clasificación por los Puntos Obtenidos Fuera de Casa", 5},
      {"OrdenGolesF", "Goles Favor", "Ordena la Clasificación por los Goles Marcados", 2},
      {"Option1", "Goles Contra", "Ordena la Clasificación por los Goles Encajados", 3},
  };
  int k = 0;
  for (const auto& d : ordenes) {
    QRadioButton* b = NuevaOpcion(d.nombre, Q(d.texto), Q(d.consejo));
    // Fills the grid downwards, three to a column: the fourth entry (k = 3) goes to row 0, column
    // 1, and the fifth to row 1, column 1.
    o->addWidget(b, k % 3, k / 3);
    ++k;
    // A copy for the lambda to keep, since the table and `d` are gone when a click arrives.
    const uint8_t criterio = d.criterio;
    connect(b, &QRadioButton::clicked, this, [this, criterio] { OrdenarPor(criterio); });
  }
  fila->addWidget(orden);
  fila->addStretch();
  return marcos;
}

QWidget* PantallaClasificacion::CrearBotones() {
  auto* barra = new QWidget(this);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  QPushButton* evolucionLiga = NuevoBoton("BotonEvolucionLiga", "Evolución Liga", "");
  QPushButton* evolucion = NuevoBoton("Evolucion", "Evolución",
                                      "Evolución en la Clasificación en el Intervalo Seleccionado");
  connect(evolucionLiga, &QPushButton::clicked, this, &PantallaClasificacion::AbrirEvolucionLiga);
  connect(evolucion, &QPushButton::clicked, this, &PantallaClasificacion::AbrirEvolucion);
  QPushButton* ayuda = NuevoBoton("BotonAyuda", "Ayuda", "");
  QPushButton* imprimir = NuevoBoton("BotonPrint", "Imprimir", "Imprime la Clasificación");
  QPushButton* color = NuevoBoton("BotonColor", "B / N", "");
  QPushButton* copiar = NuevoBoton("BotonPortapapeles", "", "Copiar al Cortapapeles");
  copiar->setIcon(IconoEstandar(QStyle::SP_FileDialogDetailedView));
  QPushButton* html = NuevoBoton("BotonExporta", "HTML", "Extrae la Clasificación en HTML");
  QPushButton* expande = NuevoBoton("BotonExpande", ">>", "");
  QPushButton* ok = NuevoBoton("Ok", "Ok", "Actualiza los Cambios en el Intervalo de Jornadas");
  // Hidden and left out of the bar below. It shares its handler with the timer, so a click() from
  // code applies the interval without the 400 ms wait.
  ok->hide();
  for (QPushButton* b : {evolucionLiga, evolucion, ayuda, imprimir, color, copiar, html, expande})
    fila->addWidget(b);
  fila->addStretch();
  connect(ayuda, &QPushButton::clicked, this, [this] {
    Titulo("Clasificación");
    emit AyudaPedida(kTemaAyuda);
  });
  connect(imprimir, &QPushButton::clicked, this, &PantallaClasificacion::Imprimir);
  connect(color, &QPushButton::clicked, this, &PantallaClasificacion::CambiarColor);
  connect(copiar, &QPushButton::clicked, this, &PantallaClasificacion::CopiarPortapapeles);
  connect(html, &QPushButton::clicked, this, &PantallaClasificacion::ExportarHTML);
  connect(expande, &QPushButton::clicked, this, &PantallaClasificacion::Expandir);
  connect(ok, &QPushButton::clicked, this, &PantallaClasificacion::RelojClasVencido);
  return barra;
}

void PantallaClasificacion::CrearControles() {
  auto* central = new QWidget(this);
  auto* todo = new QVBoxLayout(central);
  todo->addWidget(CrearMarcos());
  todo->addWidget(CrearBotones());
  // The grid sits in this area without a layout. Arrows, grid and labels are siblings placed by
  // hand in the same coordinates, which lets the marks line up with the rows.
  zonaRejilla_ = new QWidget(central);
  tabla_ = new VistaRejilla(zonaRejilla_);
  tabla_->setObjectName("Tabla");
  // Rows keep the grid's 200 twips even where the style would make them taller, so that every
  // team fits in the grid's designed height.
  tabla_->verticalHeader()->setMinimumSectionSize(Pixeles(tabla_, kAltoFilaClasificacion));
  tabla_->setWordWrap(false);
  // Scrolled sideways, the position and the name stay in view.
  tabla_->CongelarColumnasFijas();
  const int ancho = Pixeles(tabla_, kAnchoRejillaClasificacion);
  const int alto = Pixeles(tabla_, AltoRejillaClasificacion(liga_.NumEquipos));
  // The grid starts at x = 16: the 14-pixel arrow column and a gap of 2. ColocarRejilla later
  // changes the width only.
  tabla_->setGeometry(kAnchoFlecha + 2, 0, ancho, alto);
  // At least the original layout's room; the grid takes what the window has beyond it.
  zonaRejilla_->setMinimumWidth(kAnchoFlecha + 2 + ancho + 4 + 2 * kAnchoEtiqueta);
  // The height comes from the number of teams at construction and does not follow later changes of
  // the window.
  zonaRejilla_->setFixedHeight(alto);
  // The area is a plain QWidget, so its resizes are caught through the filter. ColocarRejilla then
  // gives the grid its new width.
  zonaRejilla_->installEventFilter(this);
  todo->addWidget(zonaRejilla_);
  todo->addStretch();
  setCentralWidget(central);
  connect(tabla_, &VistaRejilla::CeldaElegida, this, &PantallaClasificacion::CeldaElegida);
  connect(tabla_, &VistaRejilla::DobleClic, this, &PantallaClasificacion::DobleClic);
}

// The caption doubles as a message line: CeldaElegida writes the selected cell there, and the
// other handlers put the plain title back first.
void PantallaClasificacion::Titulo(const QString& texto) {
  setWindowTitle(texto);
}

// ---- Filling ----

void PantallaClasificacion::Recalcular(bool siempreAnterior) {
  // The state is computed first, the grid filled from it next, and the signal sent last, so that
  // receivers find state and grid already in step.
  RecalcularClasificacion(liga_, OpcionesDe(liga_), estado_, siempreAnterior);
  RellenarTabla();
  emit Recalculada();
}

// The marks are kept: they are used again in order, each changed only where it differs.
void PantallaClasificacion::Refrescar() {
  Recalcular();
}

void PantallaClasificacion::RellenarTabla() {
  Titulo("Clasificación");
  // Must come before the grid and the labels: RejillaDeClasificacion takes these marks, and
  // PintarMarcas reads one entry per position from them.
  marcas_ = MarcarZonas(liga_.liga, estado_.OrdenClasificacion, liga_.NumEquipos);
  // Signals of the grid are held back while it is refilled, so a cell change during the filling
  // cannot overwrite the caption or reach the other handlers.
  const QSignalBlocker bloqueo(tabla_);
  tabla_->Mostrar(RejillaDeClasificacion(liga_, estado_, marcas_, modoColor_, expandida_));
  // Width before marks: PintarMarcas places the zone labels from the grid's right edge.
  ColocarRejilla();
  PintarMarcas();
}

// The grid as wide as its columns need, within the room the window has beside the arrows and
// the zone labels, never narrower than the original layout.
void PantallaClasificacion::ColocarRejilla() {
  const int minimo = Pixeles(tabla_, kAnchoRejillaClasificacion);
  // What is left beside the arrows and two label columns: an area 1000 pixels wide leaves 1000 -
  // 16 - 4 - 128 = 852.
  const int sitio = zonaRejilla_->width() - (kAnchoFlecha + 2) - 4 - 2 * kAnchoEtiqueta;
  const int necesita = tabla_->AnchoColumnas() + 2 * tabla_->frameWidth();
  // With 852 pixels of room, a grid needing 900 gets 852 and scrolls, and one needing 800 gets
  // 800. The minimum is applied last, so it wins over both.
  const int ancho = std::max(minimo, std::min(necesita, sitio));
  if (tabla_->width() != ancho) tabla_->resize(ancho, tabla_->height());
}

// The window widens, as far as its screen allows, until every column of the grid shows: when it
// first opens and when the grid is expanded. A width the keeper gives it later stays.
void PantallaClasificacion::EnsancharParaRejilla() {
  const int sitio = zonaRejilla_->width() - (kAnchoFlecha + 2) - 4 - 2 * kAnchoEtiqueta;
  // The same room as in ColocarRejilla, seen from the other side: columns needing 900 with 852
  // available are 48 short, and the window has to grow by that much. Zero or less means that
  // everything already fits.
  const int falta = tabla_->AnchoColumnas() + 2 * tabla_->frameWidth() - sitio;
  if (falta <= 0 || !screen()) return;
  // resize() sets the size without the window frame, so the frame's share is taken off the
  // screen's width.
  const int marco = ColocarVentana::Marco(this).width() - width();
  const int ancho = std::min(width() + falta, screen()->availableGeometry().width() - marco);
  // Grows only. On a screen too narrow for the present width the limit falls below it, and the
  // window is left as it is.
  if (ancho > width()) resize(ancho, height());
}

void PantallaClasificacion::showEvent(QShowEvent* ev) {
  QMainWindow::showEvent(ev);
  if (ensanchada_) return;
  // Set before widening, so the work is done for the first showing only and a width chosen later
  // survives hiding and showing again.
  ensanchada_ = true;
  EnsancharParaRejilla();
}

bool PantallaClasificacion::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == zonaRejilla_ && evento->type() == QEvent::Resize && tabla_) {
    ColocarRejilla();
    // PintarMarcas reads an entry of marcas_ for each team in view. Before the first RellenarTabla
    // the vector is empty, and a resize at that time must not draw.
    if (static_cast<int>(marcas_.size()) >= liga_.NumEquipos) PintarMarcas();
  }
  return QMainWindow::eventFilter(objeto, evento);
}

// Gives the row's top in the coordinates of zonaRejilla_, where the marks live, or -1 when the row
// is not wholly in view. In a viewport 200 high, a row at 190 with height 13 ends at 203, so it
// gets -1 and no marks.
int PantallaClasificacion::AlturaDeFila(int fila) const {
  const int y = tabla_->rowViewportPosition(fila);
  const int alto = tabla_->rowHeight(fila);
  if (y < 0 || y + alto > tabla_->viewport()->height()) return -1;
  return tabla_->y() + tabla_->viewport()->y() + y;
}

// The marks of the last drawing are used again in order, each changed only where it differs:
// creating and deleting a label per row on every result made the whole table repaint.
QLabel* PantallaClasificacion::NuevaMarca(int indice, const QString& nombre,
                                          const QString& consejo) {
  // `indice` may be at most the list's size, which PintarMarcas ensures by counting up from 0
  // without gaps. A new label belongs to the area and stays hidden until it is placed.
  if (indice == marcasVisibles_.size()) marcasVisibles_.append(new QLabel(zonaRejilla_));
  QLabel* e = marcasVisibles_[indice];
  if (e->objectName() != nombre) e->setObjectName(nombre);
  if (e->toolTip() != consejo) e->setToolTip(consejo);
  if (e->alignment() != Qt::AlignCenter) e->setAlignment(Qt::AlignCenter);
  return e;
}

// Goes through the positions from the top and takes labels from marcasVisibles_ in turn, whatever
// they showed last time. An arrow's label can therefore become a zone label and the reverse, so
// each branch below has to undo what the other one leaves behind.
void PantallaClasificacion::PintarMarcas() {
  const bool flechas = EsCierto(liga_.liga.Flechas);
  // QRect::right() is the last pixel inside the grid, so the labels start 3 pixels clear of it.
  const int xEtiqueta = tabla_->geometry().right() + 4;
  int usadas = 0;
  const auto colocar = [](QLabel* e, const QRect& sitio) {
    if (e->geometry() != sitio) e->setGeometry(sitio);
    // isHidden() asks about the label itself. isVisible() would also be false while the window is
    // not shown, and show() would then be called on every drawing.
    if (e->isHidden()) e->show();
  };
  for (int p = 1; p <= liga_.NumEquipos; ++p) {
    const int y = AlturaDeFila(p);
    if (y < 0) continue;
    const int h = tabla_->rowHeight(p);
    // Rows count from 1, the ranking from 0: `t` is the team in position `p`, and the previous
    // position is looked up by team.
    const int t = estado_.OrdenClasificacion[p - 1];
    if (flechas) {
      const Flecha f = FlechaDe(p, PosicionAnterior(t, liga_.NumEquipos, estado_));
      const QString nombre = NombreFlecha(f);
      QLabel* img = NuevaMarca(usadas++, nombre, Q(TooltipFlecha(f)));
      // A label that last showed a zone still carries its background colour.
      if (!img->styleSheet().isEmpty()) img->setStyleSheet(QString());
      // The property remembers which arrow the label holds, so the picture is drawn again only
      // when the direction changes or a text has replaced it.
      if (img->pixmap().isNull() || img->property("flecha") != nombre) {
        img->setPixmap(ImagenFlecha(f));
        img->setProperty("flecha", nombre);
      }
      colocar(img, QRect(0, y, kAnchoFlecha, h));
    }
    for (const MarcaZona& m : marcas_[p - 1].marcas) {
      const EtiquetaZona& z = EtiquetaDe(m.zona);
      QLabel* e = NuevaMarca(usadas++, Q(z.control), Q(z.tooltip));
      const QString texto = Q(z.texto);
      if (e->text() != texto || !e->pixmap().isNull()) {
        e->setText(texto);  // also takes away an arrow's picture
        e->setProperty("flecha", QVariant());
      }
      // The colour is padded to six hex digits: 0x00a0ff becomes "#00a0ff". Without the zeros it
      // would read "#a0ff", which is not the same colour.
      const QString estilo =
          QString("background-color: #%1; font-size: 7pt;").arg(z.color, 6, 16, QChar('0'));
      if (e->styleSheet() != estilo) e->setStyleSheet(estilo);
      // A displaced mark goes one label width, 64 pixels, further right, so it does not cover the
      // first. The 2 pixels taken off the width separate the two columns.
      colocar(e, QRect(xEtiqueta + (m.desplazada ? kAnchoEtiqueta : 0), y, kAnchoEtiqueta - 2, h));
    }
  }
  while (marcasVisibles_.size() > usadas) delete marcasVisibles_.takeLast();
}

// Removes the labels but not marcas_, so the next PintarMarcas can build them afresh.
void PantallaClasificacion::BorrarMarcas() {
  for (QLabel* e : marcasVisibles_) delete e;
  marcasVisibles_.clear();
}

// The pointers hold only until the next drawing, which may delete a label or turn it into a zone
// label.
QList<QLabel*> PantallaClasificacion::Flechas() const {
  QList<QLabel*> r;
  for (QLabel* e : marcasVisibles_)
    if (e->objectName().startsWith("Flecha")) r.append(e);
  return r;
}

QList<QLabel*> PantallaClasificacion::EtiquetasZona() const {
  QList<QLabel*> r;
  for (QLabel* e : marcasVisibles_)
    if (!e->objectName().startsWith("Flecha")) r.append(e);
  return r;
}

// ---- Handlers ----

void PantallaClasificacion::ElegirPuntosVictoria(int puntos) {
  Titulo("Clasificación");
  // Leaves before Cambio is emitted, so choosing the value already in force does not mark the
  // league as changed.
  if (liga_.PuntosVictoriaActual == puntos) return;
  liga_.PuntosVictoriaActual = static_cast<uint8_t>(puntos);
  // The value is kept twice, in the running state and in the league's own data; both are set
  // together so they cannot drift apart.
  liga_.liga.PuntosVictoria = static_cast<uint8_t>(puntos);
  emit Cambio();
  BorrarMarcas();
  Recalcular(true);
}

void PantallaClasificacion::OrdenarPor(uint8_t criterio) {
  Titulo("Clasificación");
  BorrarMarcas();
  // Order by points runs the whole computation and ends in Recalculada. The other criteria only
  // rearrange the rows already computed and end in Reordenada, so a receiver that follows the
  // order needs both signals.
  if (criterio == kCriterioPuntos) {
    estado_.CriterioOrden = kCriterioPuntos;
    Recalcular(true);
    return;
  }
  ReordenarClasificacion(criterio, liga_.NumEquipos, estado_);
  // The marks are worked out from the order, so they have to be made again even though no figure
  // has changed.
  RellenarTabla();
  emit Reordenada();
}

void PantallaClasificacion::CambioDeIntervalo() {
  Titulo("Clasificación");
  reloj_.start();
}

void PantallaClasificacion::RelojClasVencido() {
  Titulo("Clasificación");
  // Has an effect when the Ok button's click leads here: a timeout still pending would repeat the
  // same recomputation.
  reloj_.stop();
  // Writes the chosen rounds into the state, and must precede Refrescar, which computes from it.
  AplicarIntervalo(Opcion("OpcionInter")->isChecked(), intervalo_, liga_.NumJornadas, estado_);
  Refrescar();
}

void PantallaClasificacion::FechasSoltado() {
  Titulo("Clasificación");
  // MarcarFechas only decides; its result is applied below. The function is tested before the call
  // because calling an empty std::function throws; with none set, no chart counts as open.
  const FiltroFechas f =
      MarcarFechas(fechas_->isChecked(), evolucionAbierta_ && evolucionAbierta_(),
                   fechaInicio_->displayText().toStdString(),
                   fechaFin_->displayText().toStdString(), QDate::currentDate().year());
  AplicarFiltroFechas(f, estado_);
  switch (f.accion) {
    case FiltroFechas::Accion::Quitar:
      fechaInicio_->setEnabled(true);
      fechaFin_->setEnabled(true);
      Refrescar();
      break;
    case FiltroFechas::Accion::Aplicar:
      // The dates are locked while the filter is on, so the fields keep showing the ones in force.
      // Unticking the box frees them.
      fechaInicio_->setEnabled(false);
      fechaFin_->setEnabled(false);
      Refrescar();
      break;
    case FiltroFechas::Accion::EvolucionActiva:
    case FiltroFechas::Accion::FechasIncorrectas:
      dialogos_.Mensaje(Q(f.mensaje), Q(f.tituloMensaje));
      fechaInicio_->setEnabled(true);
      fechaFin_->setEnabled(true);
      // A refused filter leaves the box unticked, as EvolucionPermitida reads the box to learn
      // whether a filter is on.
      fechas_->setChecked(false);
      break;
  }
}

void PantallaClasificacion::Expandir() {
  Titulo("Clasificación");
  expandida_ = !expandida_;
  Boton("BotonExpande")->setText(expandida_ ? "<<" : ">>");
  Refrescar();
  // Comes after Refrescar, because the width needed is measured on the columns just filled in.
  // Compressing the grid does not narrow the window, and before the first showing the widening is
  // left to showEvent.
  if (isVisible() && expandida_) EnsancharParaRejilla();
}

void PantallaClasificacion::CambiarColor() {
  Titulo("Clasificación");
  modoColor_ = !modoColor_;
  // The button names the mode a click leads to: "B / N" while colour is on, "COLOR" while it is
  // off.
  Boton("BotonColor")->setText(modoColor_ ? "B / N" : "COLOR");
  BorrarMarcas();
  RellenarTabla();
}

void PantallaClasificacion::CopiarPortapapeles() {
  Titulo("Clasificación");
  tabla_->CopiarPortapapeles();
}

void PantallaClasificacion::ExportarHTML() {
  Titulo("Clasificación");
  // The export takes the grid's contents as they stand, so a compressed grid is refused with a
  // message before anything is written.
  if (!expandida_) {
    dialogos_.Mensaje(kMensajeComprimida, "");
    return;
  }
  const QString hecho = SalidaTablas::ExportarHTML(liga_, tabla_->Contenido());
  if (!hecho.isEmpty()) statusBar()->showMessage(hecho);
}

void PantallaClasificacion::Imprimir() {
  Titulo("Clasificación");
  const auto r =
      SalidaInformes::ImprimirPagina(liga_, "Clasificacion", [&](Pagina& pagina, bool& impreso) {
        // Takes the grid's present contents, so a compressed grid is printed compressed. The
        // lambda captures by reference and is meant to run within this call.
        return ImprimirClasificacion(liga_, estado_, tabla_->Contenido(), marcas_, pagina, impreso);
      });
  // The paper result is checked first, since `impreso` tells something only when that was right. A
  // status text is shown when both went well.
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(dialogos_, MensajeDe(r.papel));
  } else if (!r.impreso) {
    dialogos_.Mensaje("No se puede imprimir", "");
  } else if (!r.estado.isEmpty()) {
    statusBar()->showMessage(r.estado);
  }
}

void PantallaClasificacion::CeldaElegida(int fila, int columna) {
  if (fila < 1 || fila > liga_.NumEquipos) {
    Titulo("Clasificación");
    return;
  }
  // Row 0 of the grid is not a team: row 3 stands for OrdenClasificacion[2], and the number found
  // there is the team's index for both name and values.
  const int t = estado_.OrdenClasificacion[fila - 1];
  // Short names are stored in Windows-1252 and have to become UTF-8 before they are joined to the
  // title.
  const std::string nombre = Utf8DesdeCp1252(liga_.liga.NombresCortos[t].Texto());
  Titulo(Q(TituloSeleccion(columna, nombre, ValorCelda(columna, t, estado_))));
}

void PantallaClasificacion::DobleClic(int fila, int columna) {
  if (fila < 1 || fila > liga_.NumEquipos) return;
  const int t = estado_.OrdenClasificacion[fila - 1];
  // Override cursors form a stack for the whole application. Each one set needs one restore, so no
  // return may come between these two calls.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const auto partidos = PartidosDeCelda(columna, t, liga_, estado_);
  QGuiApplication::restoreOverrideCursor();
  // A cell with no match list behind it gives an empty result, and the double click then does
  // nothing.
  if (partidos) emit ListaPedida(partidos->lista, Q(partidos->titulo));
}

// ---- Evolution ----

void PantallaClasificacion::FijarEvolucionAbierta(std::function<bool()> abierta) {
  evolucionAbierta_ = std::move(abierta);
}

// One half of a mutual exclusion; FechasSoltado holds the other by asking evolucionAbierta_.
// AbrirEvolucion and AbrirEvolucionLiga emit their signals without this test.
bool PantallaClasificacion::EvolucionPermitida() {
  if (!fechas_->isChecked()) return true;
  dialogos_.Mensaje(kEvolucionConFechas, "AVISO");
  return false;
}

RangoEvolucion PantallaClasificacion::RangoDeLasEvoluciones() const {
  std::optional<IntervaloJornadas> intervalo;
  // Left empty with "Todas". With "Intervalo" it uses the bounds as last clicked, even if the
  // timer has not yet applied them to the standings.
  if (Opcion("OpcionInter")->isChecked()) intervalo = intervalo_;
  return RangoDeEvolucion(intervalo, liga_.NumJornadas);
}

void PantallaClasificacion::AbrirEvolucion() {
  Titulo("Clasificación");
  emit EvolucionPedida();
}

void PantallaClasificacion::AbrirEvolucionLiga() {
  Titulo("Clasificación");
  emit EvolucionLigaPedida();
}

void PantallaClasificacion::closeEvent(QCloseEvent* ev) {
  // A bound clicked less than 400 ms before closing would otherwise recompute afterwards and write
  // its interval over the reset below.
  reloj_.stop();
  // The next opening starts from every round, by points, without a date filter.
  estado_.CriterioOrden = kCriterioPuntos;
  estado_.JornadaIncluida.fill(true);
  estado_.Fechas = false;
  // Cerrada goes out last, so its receiver finds the state already reset.
  QMainWindow::closeEvent(ev);
  emit Cerrada();
}

}  // namespace tornelo
