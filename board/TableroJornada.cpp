/*
 * Shows one league round as rows of labels and turns mouse and keyboard input into edits of the
 * shared league state. The labels forward their events to the board, which applies the model's
 * rules; a changed result is then signalled, redrawn and left pending until a countdown runs out.
 * Keys mostly reuse the mouse handlers, so both follow the same rules. Rows exist only after
 * CrearTablero and until BorrarTablero, and the label lists must be filled before anything is
 * painted. Data for other windows is left in `entrega_` before the signal that asks for them.
 */
#include "board/TableroJornada.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>

#include "league/Texto.h"
#include "ui/Dialogos.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {
namespace {

// Board geometry in twips, as the window was designed.
constexpr int kAltoFila = 235;
constexpr int kPrimeraFila = 360;
// Neighbouring labels overlap by 10 to 20 twips: the home name ends at -30 + 1930 = 1900, while
// its goals start at 1885. Moving one column means checking both neighbours.
constexpr int kIzquierdaLocal = -30;
constexpr int kAnchoNombre = 1930;
constexpr int kIzquierdaGolLocal = 1885;
constexpr int kIzquierdaGuion = 2140;
constexpr int kAnchoGuion = 190;
constexpr int kIzquierdaGolVisitante = 2320;
constexpr int kAnchoGol = 275;
constexpr int kIzquierdaVisitante = 2575;
constexpr int kAltoBarra = 310;
constexpr int kAnchoTablero = kIzquierdaVisitante + kAnchoNombre;
constexpr int kMargenInferior = 120;
constexpr int kAltoSinLiga = 1500;

const char* kEstiloNombre = "background: white; color: black; border: 1px solid black;";
const char* kEstiloGol = "background: white; color: black;";
const char* kEstiloGuion = "background: white; color: black;";
// PintarEnfoque recognises a red dash by this text at the start of its style sheet, so anything
// extra, such as the focus frame, has to be appended after it.
const char* kEstiloGuionBloqueado = "background: red; color: black;";
// The focused match: a frame round its goals and dash, the side the digits type into filled.
const char* kMarcoEnfoque = "border: 1px solid #0050b0;";
const char* kEstiloGolTecleado = "background: #cfe2ff; color: black; border: 2px solid #0050b0;";

QFont FuenteNombre() {
  QFont nombre("Arial");
  nombre.setPointSizeF(8.25);
  nombre.setBold(true);
  return nombre;
}

BotonRaton BotonDe(Qt::MouseButton b) {
  if (b == Qt::LeftButton) return BotonRaton::Izquierdo;
  if (b == Qt::RightButton) return BotonRaton::Derecho;
  return BotonRaton::Otro;
}

}  // namespace

// The label is a child of the canvas, not of the board, so its coordinates stay valid when the
// canvas is recentred.
EtiquetaTablero::EtiquetaTablero(TableroJornada* tablero, Tipo tipo, int indice)
    : QLabel(tablero->Lienzo()), tablero_(tablero), tipo_(tipo), indice_(indice) {
  // The dash stands for its match on the keyboard; a click leaves the focus where it was, so
  // the mouse works as before.
  if (tipo_ == Tipo::Guion) setFocusPolicy(Qt::TabFocus);
}

void EtiquetaTablero::keyPressEvent(QKeyEvent* ev) {
  // Keys the board declines go on to QLabel, so they are not swallowed here.
  if (tipo_ == Tipo::Guion && tablero_->TeclaEnPartido(indice_, *ev)) return;
  QLabel::keyPressEvent(ev);
}

void EtiquetaTablero::focusInEvent(QFocusEvent* ev) {
  QLabel::focusInEvent(ev);
  // Qt has already updated hasFocus() when a focus event arrives, and the board's painting relies
  // on that here and in focusOutEvent.
  if (tipo_ == Tipo::Guion) tablero_->PartidoEnfocado(indice_, true);
}

void EtiquetaTablero::focusOutEvent(QFocusEvent* ev) {
  QLabel::focusOutEvent(ev);
  if (tipo_ == Tipo::Guion) tablero_->PartidoEnfocado(indice_, false);
}

void EtiquetaTablero::mousePressEvent(QMouseEvent* ev) {
  // Only a name reacts to the press, because a drag can start there. Goals and dash act on
  // release.
  if (tipo_ == Tipo::Nombre) tablero_->PulsarRatonEnNombre(indice_, ev->button(), ev->modifiers());
}

void EtiquetaTablero::mouseReleaseEvent(QMouseEvent* ev) {
  switch (tipo_) {
    case Tipo::GolIzquierda:
      tablero_->SoltarRatonEnGol(indice_, 0, ev->button());
      break;
    case Tipo::GolDerecha:
      tablero_->SoltarRatonEnGol(indice_, 1, ev->button());
      break;
    case Tipo::Guion:
      tablero_->SoltarRatonEnGuion(indice_, ev->button(), ev->modifiers());
      break;
    case Tipo::Nombre:
      // Qt delivers the release to the label that took the press, even when the pointer is over
      // another one by then. The board therefore needs the global position to find the drop
      // target.
      tablero_->SoltarRatonEnNombre(ev->globalPosition());
      break;
  }
}

// The second press of a quick pair arrives here instead of in mousePressEvent. Goal labels ignore
// it, but its release still counts, so two fast clicks on a goal are two clicks.
void EtiquetaTablero::mouseDoubleClickEvent(QMouseEvent*) {
  if (tipo_ == Tipo::Guion) tablero_->DobleClicEnGuion(indice_);
  if (tipo_ == Tipo::Nombre) tablero_->DobleClicEnNombre(indice_);
}

TableroJornada::TableroJornada(EstadoLiga& estado, Dialogos& dialogos, QWidget* padre)
    : QWidget(padre), estado_(estado), lienzo_(new QWidget(this)), dialogos_(dialogos) {
  setObjectName("TableroJornada");
  setAutoFillBackground(true);
  // Single shot: starting it again while it runs restarts the wait, so a burst of changes ends in
  // one timeout.
  espacio_.setSingleShot(true);
  espacio_.setInterval(kCuentaAtrasMs);
  connect(&espacio_, &QTimer::timeout, this, &TableroJornada::VencerCuentaAtras);
  CrearBotones();
  MostrarBotones(false);
  setMinimumSize(Pixeles(this, kAnchoTablero), Pixeles(this, kAltoSinLiga));
  lienzo_->resize(minimumSize());
}

void TableroJornada::resizeEvent(QResizeEvent* ev) {
  QWidget::resizeEvent(ev);
  // The canvas keeps its own size and is only centred across: 600 pixels in a board of 900 start
  // at x = 150.
  lienzo_->move((width() - lienzo_->width()) / 2, 0);
}

QPushButton* TableroJornada::NuevoBoton(const QString& texto, const QString& consejo) {
  auto* b = new QPushButton(texto, lienzo_);
  b->setToolTip(consejo);
  b->setFocusPolicy(Qt::TabFocus);  // Tab reaches it; a click leaves the focus on the match
  b->setStyleSheet("padding: 1px 2px;");
  QFont f = b->font();
  f.setPointSizeF(8);
  b->setFont(f);
  Encajar(b);
  return b;
}

void TableroJornada::CrearBotones() {
  botonClasificacion_ = NuevoBoton("Clasificación", "Clasificación de la Liga");
  botonTabla_ = NuevoBoton("Tabla", "Tabla con todos los resultados de la Liga");
  botonJorAnt_ = NuevoBoton(QString(), "Jornada Anterior");
  botonJorAnt_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  botonJornada_ = NuevoBoton("!!!!", QString());
  botonJorSig_ = NuevoBoton(QString(), "Jornada Siguiente");
  botonJorSig_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  botonPrint_ = NuevoBoton("Imprimir", "Imprime la Jornada");
  botonAyuda_ = NuevoBoton("?", "Ayuda para esta Pantalla");
  botonAyuda_->setObjectName("BotonAyuda");
  botonExtraer_ = NuevoBoton("HTML", "Extrae la jornada en HTML");
  botonClasificacion_->setObjectName("BotonClasificacion");
  botonJorAnt_->setObjectName("BotonJorAnt");
  botonJornada_->setObjectName("BotonJornada");
  botonJorSig_->setObjectName("BotonJorSig");
  botonPrint_->setObjectName("BotonPrint");
  botonExtraer_->setObjectName("BotonExtraer");
  botonJorAnt_->setAccessibleName("Jornada anterior");
  botonJorSig_->setAccessibleName("Jornada siguiente");
  botonJornada_->setAccessibleDescription("Va a la jornada recíproca");
  botonAyuda_->setAccessibleName("Ayuda para esta Pantalla");
  botonPrint_->setShortcut(QKeySequence::Print);
  botonAyuda_->setShortcut(QKeySequence::HelpContents);
  // Qt sends a button's shortcut event to the button itself, so the board has to filter it there
  // to act before QPushButton does.
  botonPrint_->installEventFilter(this);
  botonAyuda_->installEventFilter(this);
  ColocarBotones();
  // The rounds from anywhere on the board.
  for (auto [tecla, paso] : {std::pair{QKeySequence(Qt::Key_PageUp), -1},
                             {QKeySequence(Qt::Key_PageDown), 1},
                             {QKeySequence(Qt::CTRL | Qt::Key_Left), -1},
                             {QKeySequence(Qt::CTRL | Qt::Key_Right), 1}}) {
    // The context covers the board and its children, so the keys work while a dash or a button has
    // the focus and stay free for widgets outside the board.
    auto* atajo = new QShortcut(tecla, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(atajo, &QShortcut::activated, this, [this, paso] {
      // Without rows there is no round on show, so the keys do nothing.
      if (guiones_.isEmpty()) return;
      Navegar(paso < 0 ? JornadaAnterior(estado_) : JornadaSiguiente(estado_));
    });
  }
  // The target round is worked out at the click, not when connecting, because JornadaActual
  // changes with each move.
  connect(botonJorAnt_, &QPushButton::clicked, this, [this] { Navegar(JornadaAnterior(estado_)); });
  connect(botonJorSig_, &QPushButton::clicked, this,
          [this] { Navegar(JornadaSiguiente(estado_)); });
  connect(botonJornada_, &QPushButton::clicked, this,
          [this] { Navegar(JornadaDelBoton(estado_)); });
  connect(botonAyuda_, &QPushButton::clicked, this, [this] { emit AyudaPedida(1015); });
  connect(botonClasificacion_, &QPushButton::clicked, this, &TableroJornada::ClasificacionPedida);
  connect(botonTabla_, &QPushButton::clicked, this, &TableroJornada::TablaPedida);
  connect(botonPrint_, &QPushButton::clicked, this, &TableroJornada::ImpresionPedida);
  connect(botonExtraer_, &QPushButton::clicked, this, &TableroJornada::ExportacionPedida);
}

// Ctrl+P and F1 press their button at once and leave the focus on the match being typed: a
// button's own shortcut would take the focus and press it only after showing it pressed.
bool TableroJornada::eventFilter(QObject* objeto, QEvent* evento) {
  // The type test comes first because the cast to QShortcutEvent is valid only for that type. An
  // ambiguous key, claimed by more than one shortcut, is left to Qt's usual handling.
  if (evento->type() == QEvent::Shortcut && (objeto == botonPrint_ || objeto == botonAyuda_) &&
      !static_cast<QShortcutEvent*>(evento)->isAmbiguous()) {
    static_cast<QPushButton*>(objeto)->click();
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TableroJornada::ColocarBotones() {
  // Widths in twips; together they span the board.
  const std::pair<QPushButton*, int> fila[] = {
      {botonClasificacion_, 1200}, {botonTabla_, 480}, {botonJorAnt_, 300}, {botonJornada_, 420},
      {botonJorSig_, 300},         {botonPrint_, 840}, {botonAyuda_, 300},  {botonExtraer_, 600}};
  int x = 0;
  for (auto [boton, ancho] : fila) {
    // `x` adds up in twips and is converted afresh for each button, so rounding does not build up
    // along the row: the third button starts at Pixeles of 1200 + 480 = 1680.
    boton->setGeometry(Pixeles(this, x), 0, Pixeles(this, ancho), Pixeles(this, kAltoBarra));
    x += ancho;
  }
}

void TableroJornada::MostrarBotones(bool visibles) {
  for (QPushButton* b : {botonClasificacion_, botonTabla_, botonJorAnt_, botonJornada_,
                         botonJorSig_, botonPrint_, botonAyuda_, botonExtraer_})
    b->setVisible(visibles);
}

void TableroJornada::PonerRotuloJornada(const QString& rotulo) {
  EncajarTexto(botonJornada_, rotulo);
  botonJornada_->setAccessibleName("Jornada " + rotulo);
}

// Builds the five labels of slot `i` in a round of `h` matches. Home names sit at `i` and away
// names at `i + h`, the layout PosicionDeNombre takes apart: with 20 teams, row 3 owns names 3 and
// 13. Its top is 360 + 3 * 235 = 1065 twips.
void TableroJornada::CrearFila(int i, int h) {
  const int top = Pixeles(this, kPrimeraFila + i * kAltoFila);
  const int alto = Pixeles(this, kAltoFila);
  const QFont nombre = FuenteNombre();
  QFont gol("Arial");
  gol.setPointSizeF(9);
  gol.setBold(true);
  QFont guion("BellBottom.Laser");
  guion.setPointSizeF(9.75);
  guion.setBold(true);

  auto crear = [&](EtiquetaTablero::Tipo tipo, int indice, int izquierda, int ancho,
                   const QFont& fuente, const char* estilo, Qt::Alignment alineacion) {
    auto* e = new EtiquetaTablero(this, tipo, indice);
    e->setGeometry(Pixeles(this, izquierda), top, Pixeles(this, ancho), alto);
    e->setFont(fuente);
    e->setStyleSheet(estilo);
    e->setAlignment(alineacion | Qt::AlignVCenter);
    // A child added to a parent that is already visible stays hidden until it is shown.
    e->show();
    return e;
  };
  using T = EtiquetaTablero::Tipo;
  // Creation order decides what covers what where the labels overlap, since a newer sibling lies
  // on top: goals over the names, the dash over the home goals, the away goals over the dash.
  nombres_[i] =
      crear(T::Nombre, i, kIzquierdaLocal, kAnchoNombre, nombre, kEstiloNombre, Qt::AlignLeft);
  nombres_[i + h] = crear(T::Nombre, i + h, kIzquierdaVisitante, kAnchoNombre, nombre,
                          kEstiloNombre, Qt::AlignRight);
  golesIzq_[i] =
      crear(T::GolIzquierda, i, kIzquierdaGolLocal, kAnchoGol, gol, kEstiloGol, Qt::AlignHCenter);
  guiones_[i] =
      crear(T::Guion, i, kIzquierdaGuion, kAnchoGuion, guion, kEstiloGuion, Qt::AlignRight);
  golesDer_[i] =
      crear(T::GolDerecha, i, kIzquierdaGolVisitante, kAnchoGol, gol, kEstiloGol, Qt::AlignHCenter);
  guiones_[i]->setText("-");
  golesIzq_[i]->setToolTip("Goles del Equipo Local");
  golesDer_[i]->setToolTip("Goles del Equipo Visitante");
  guiones_[i]->setToolTip("Doble Click para ver los Datos del Partido");
  golesIzq_[i]->setCursor(Qt::PointingHandCursor);
  golesDer_[i]->setCursor(Qt::PointingHandCursor);
}

void TableroJornada::CrearTablero() {
  BorrarTablero();
  const int h = estado_.NumEquipos / 2;
  // CrearFila assigns by index, the away names at `i + h`, so the lists need their full length
  // before the first row is made.
  nombres_.resize(2 * h);
  golesIzq_.resize(h);
  golesDer_.resize(h);
  guiones_.resize(h);
  for (int i = 0; i < h; ++i) CrearFila(i, h);
  // AlturaNecesaria counts the dashes, so the size can only be set once the rows exist.
  setMinimumSize(Pixeles(this, kAnchoTablero), AlturaNecesaria());
  lienzo_->resize(minimumSize());
  PintarJornada();
  // Focus goes last: the focus event repaints the row and needs all its labels in place.
  if (h > 0) guiones_[0]->setFocus(Qt::OtherFocusReason);  // ready for the first result
}

void TableroJornada::BorrarTablero() {
  // Stopped first, so that no timeout reports a change for rows that are being removed. The drag
  // index is dropped too, as it points at a name label about to be deleted.
  espacio_.stop();
  arrastre_ = -1;
  for (auto* lista : {&nombres_, &golesIzq_, &golesDer_, &guiones_}) {
    qDeleteAll(*lista);
    lista->clear();
  }
  // The lists are empty by now, so the height falls back to kAltoSinLiga.
  setMinimumSize(Pixeles(this, kAnchoTablero), AlturaNecesaria());
  lienzo_->resize(minimumSize());
}

int TableroJornada::AlturaNecesaria() const {
  if (guiones_.isEmpty()) return Pixeles(this, kAltoSinLiga);
  // Ten matches need 360 + 10 * 235 + 120 = 2830 twips.
  return Pixeles(this, kPrimeraFila + guiones_.size() * kAltoFila + kMargenInferior);
}

void TableroJornada::PintarFila(int i) {
  const Partido& p = PartidoEnJornada(estado_, i);
  const bool jugado = EsCierto(p.Jugado);
  // An unplayed match shows blanks, which sets it apart from a played 0-0.
  golesIzq_[i]->setText(jugado ? QString::number(p.Goles[0]) : QString());
  golesDer_[i]->setText(jugado ? QString::number(p.Goles[1]) : QString());
  PintarEnfoque(i, true);
  NombrarFila(i);
}

// One font for every name of the board: the one in which the longest short name fits. The
// names are fitted together, once per redraw.
void TableroJornada::PintarNombres() {
  const int h = estado_.NumEquipos / 2;
  const auto corto = [this](int t) { return QCp1252(estado_.liga.NombresCortos[t].Texto()); };
  const auto entero = [this](int t) { return QCp1252(estado_.liga.Nombres[t].Texto()); };
  QStringList todos;
  // The list holds every team of the league, not just those of this round's rows, so the fitted
  // size does not depend on which round is shown. Each name carries the leading space of the home
  // column, its wider form.
  for (int t = 0; t < estado_.NumEquipos; ++t) todos << " " + corto(t);
  QList<TextoDeEtiqueta> textos;
  for (int i = 0; i < guiones_.size(); ++i) {
    const Partido& p = PartidoEnJornada(estado_, i);
    textos.append({nombres_[i], " " + corto(p.Equipos[0]), entero(p.Equipos[0])});
    textos.append({nombres_[i + h], corto(p.Equipos[1]), entero(p.Equipos[1])});
  }
  EncajarTextos(textos, FuenteNombre(), todos);
}

// A redraw shows the lock of a played match (an unplayed one's lock shows only right after the
// Ctrl + click); otherwise the dash keeps its colour. The focused match has its frame. Setting a
// style sheet styles the label again even when nothing changed, so only changes are set.
void TableroJornada::PintarEnfoque(int i, bool redibujo) {
  const Partido& p = PartidoEnJornada(estado_, i);
  const bool enfocado = guiones_[i]->hasFocus();
  const auto poner = [](QLabel* e, const QString& estilo) {
    if (e->styleSheet() != estilo) e->setStyleSheet(estilo);
  };
  // The style sheet is the only record of the colour on show. After Ctrl + click on an unplayed
  // match the dash is red; moving the focus calls this without `redibujo` and keeps it red, while
  // the next full redraw turns it white because the match is not played.
  const bool rojo = guiones_[i]->styleSheet().startsWith(kEstiloGuionBloqueado);
  const bool bloqueado = redibujo ? p.Bloqueado() && EsCierto(p.Jugado) : rojo;
  const QString marco = enfocado ? kMarcoEnfoque : "";
  poner(guiones_[i], (bloqueado ? kEstiloGuionBloqueado : kEstiloGuion) + marco);
  // The side being typed has a border of its own, so the common frame is added only to the other
  // labels.
  poner(golesIzq_[i], enfocado && ladoTecleado_ == 0 ? kEstiloGolTecleado : kEstiloGol + marco);
  poner(golesDer_[i], enfocado && ladoTecleado_ == 1 ? kEstiloGolTecleado : kEstiloGol + marco);
}

// What a screen reader says of the match: the teams, then "Local 2, Visitante 1" or "sin jugar".
void TableroJornada::NombrarFila(int i) {
  const Partido& p = PartidoEnJornada(estado_, i);
  const int h = estado_.NumEquipos / 2;
  const bool jugado = EsCierto(p.Jugado);
  const QString local = jugado ? "Local " + QString::number(p.Goles[0]) : "sin jugar";
  const QString visitante = jugado ? "Visitante " + QString::number(p.Goles[1]) : "sin jugar";
  // For an unplayed match both texts are "sin jugar", so only one is used. The team names are read
  // back from their labels, which must already be filled.
  QString partido = nombres_[i]->text().trimmed() + " - " + nombres_[i + h]->text().trimmed() +
                    ": " + (jugado ? local + ", " + visitante : local);
  if (p.Bloqueado()) partido += ", bloqueado";
  // A changed name is announced (setAccessibleName sends the accessibility event).
  guiones_[i]->setAccessibleName(partido);
  golesIzq_[i]->setAccessibleName(local);
  golesDer_[i]->setAccessibleName(visitante);
}

void TableroJornada::PintarJornada() {
  if (!estado_.LigaAbierta) return;
  // The names come before the rows because NombrarFila builds the spoken text from the name
  // labels. Pintada follows once the whole round is up to date.
  PintarNombres();
  for (int i = 0; i < guiones_.size(); ++i) PintarFila(i);
  emit Pintada();
}

void TableroJornada::SoltarRatonEnGol(int slot, int lado, Qt::MouseButton boton) {
  // At 0 goals ClicGol changes nothing and only requests the question. After a yes, the deletion
  // fills in the code and the flag, so it continues like any other change; any other answer leaves
  // the match as it was.
  ClicEnGol clic = ClicGol(estado_, slot, lado, BotonDe(boton));
  if (clic.preguntarBorrado) {
    if (dialogos_.Pregunta("Estas Seguro de que eliminas el partido?", "AVISO", Botones::SiNo,
                           Respuesta::Si) != Respuesta::Si)
      return;
    clic.codigo = BorrarPartido(estado_, slot, lado);
    clic.cambiado = true;
  }
  if (clic.cambiado) CambioDeResultado(slot, clic.codigo);
}

// The common end of every result change, from mouse or keyboard. Each call overwrites the pending
// slot and code and restarts the countdown: three quick goals in slot 4 emit Cambio three times
// but CuentaAtrasVencida once, with the last code.
void TableroJornada::CambioDeResultado(int slot, int codigo) {
  emit Cambio();
  PintarJornada();
  slotPendiente_ = slot;
  codigoPendiente_ = codigo;
  espacio_.start();
}

void TableroJornada::VencerCuentaAtras() {
  espacio_.stop();
  if (slotPendiente_ < 0) return;
  // The pending values are cleared before the signal goes out, so a second call, even one made by
  // a receiver, finds -1 and returns.
  const int slot = std::exchange(slotPendiente_, -1);
  emit CuentaAtrasVencida(slot, std::exchange(codigoPendiente_, -1));
}

void TableroJornada::SoltarRatonEnGuion(int slot, Qt::MouseButton boton,
                                        Qt::KeyboardModifiers teclas) {
  // The modifiers must be exactly Ctrl; Ctrl + Shift does nothing.
  if (boton != Qt::LeftButton || teclas != Qt::ControlModifier) return;
  const bool bloqueado = AlternarBloqueo(estado_, slot);
  // The colour is set here from the new state because PintarEnfoque cannot do it: without a redraw
  // it keeps the old colour, and with one it hides the lock of an unplayed match. The countdown is
  // not started, as the score stays the same.
  guiones_[slot]->setStyleSheet(QString(bloqueado ? kEstiloGuionBloqueado : kEstiloGuion) +
                                (guiones_[slot]->hasFocus() ? kMarcoEnfoque : ""));
  NombrarFila(slot);
  emit Cambio();
}

void TableroJornada::DobleClicEnGuion(int slot) {
  const Partido& p = PartidoEnJornada(estado_, slot);
  // An unplayed or locked match does not open, whether asked for by double click or by Enter.
  if (!EsCierto(p.Jugado) || p.Bloqueado()) return;
  // The handover is filled before the signal, because a directly connected receiver runs inside
  // the emit. Both match fields start out equal to the match on the board.
  entrega_.AbiertoDesdeTablaX = false;
  entrega_.PartidoAbierto = slot;
  entrega_.PartidoEnEdicion = p;
  entrega_.PartidoInicial = p;
  emit PartidoPedido(slot);
}

void TableroJornada::PulsarRatonEnNombre(int indice, Qt::MouseButton boton,
                                         Qt::KeyboardModifiers teclas) {
  // A drag needs the left button with exactly Shift held. Its origin is checked here and its
  // target only at the drop, in Soltar.
  if (boton != Qt::LeftButton || teclas != Qt::ShiftModifier) return;
  if (!PuedeArrastrar(estado_, indice)) return;
  arrastre_ = indice;
  setCursor(Qt::DragMoveCursor);
}

void TableroJornada::SoltarRatonEnNombre(const QPointF& global) {
  if (arrastre_ < 0) return;
  // -1 means no drag. Resetting it before looking for the target ends the drag wherever the name
  // is dropped.
  const int origen = std::exchange(arrastre_, -1);
  unsetCursor();
  auto* destino =
      qobject_cast<EtiquetaTablero*>(lienzo_->childAt(lienzo_->mapFromGlobal(global.toPoint())));
  if (destino && destino->tipo() == EtiquetaTablero::Tipo::Nombre)
    Soltar(origen, destino->indice());
}

void TableroJornada::Soltar(int origen, int destino) {
  if (EsCierto(PartidoEnJornada(estado_, PosicionDeNombre(estado_, destino).slot).Jugado)) {
    dialogos_.Mensaje("No pueden moverse este equipo. El partido está jugado", QString());
    return;
  }
  const int reciproca = JornadaReciproca(estado_.JornadaActual, estado_.NumEquipos);
  const QString pregunta = QString("¿Quieres cambiar también la jornada recíproca: ") + " " +
                           QString::number(reciproca) + "?";
  // The swap in this round does not depend on the answer below, which concerns only the reciprocal
  // one. With 20 teams, dropping name 2 on name 15 in round 3 exchanges the home team of slot 2
  // with the away team of slot 5; a yes then exchanges the away team of slot 2 with the home team
  // of slot 5 in round 22.
  IntercambiarEquipos(estado_, origen, destino);
  if (dialogos_.Pregunta(pregunta, "Aviso", Botones::SiNo, Respuesta::Si) == Respuesta::Si)
    IntercambiarEnReciproca(estado_, origen, destino);
  emit Cambio();
  PintarJornada();
  emit EquiposIntercambiados();
}

void TableroJornada::DobleClicEnNombre(int indice) {
  const Posicion pos = PosicionDeNombre(estado_, indice);
  // The index is split into slot and side because the team number is stored in the match, not in
  // the label.
  entrega_.EquipoSeleccionado = PartidoEnJornada(estado_, pos.slot).Equipos[pos.lado];
  emit EquipoPedido(entrega_.EquipoSeleccionado);
}

void TableroJornada::Navegar(int jornada) {
  if (!estado_.LigaAbierta) return;
  IrAJornada(estado_, jornada);
  // Moving to another round also counts as a change, because IrAJornada writes the round into the
  // league.
  emit Cambio();
  PintarJornada();
  emit JornadaCambiada(jornada);
}

// ---- The keyboard ----

bool TableroJornada::TeclaEnPartido(int slot, const QKeyEvent& tecla) {
  const int h = estado_.NumEquipos / 2;
  // The keypad flag is masked out so that keypad digits and signs work like the main ones. Shift
  // is let through, since some layouts need it for the plus sign; with other modifiers the key is
  // handed back to the label.
  const Qt::KeyboardModifiers mods = tecla.modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
  const int k = tecla.key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    TeclearGol(slot, k - Qt::Key_0);
    return true;
  }
  switch (k) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      // The arrows only choose which side the next digit, sign or E applies to; no result changes,
      // so repainting the frame is enough.
      ladoTecleado_ = k == Qt::Key_Left ? 0 : 1;
      PintarEnfoque(slot);
      return true;
    case Qt::Key_Up:
      // At the first and last match the key is used up without wrapping round.
      if (slot > 0) EnfocarPartido(slot - 1);
      return true;
    case Qt::Key_Down:
      if (slot + 1 < h) EnfocarPartido(slot + 1);
      return true;
    case Qt::Key_Plus:
      // The signs go through the mouse path, so plus on an unplayed match starts it at 0-0 and
      // minus at 0 goals asks about deleting it. They are also how the keyboard gets from 10 to 19
      // goals, as a digit sets 9 at most.
      SoltarRatonEnGol(slot, ladoTecleado_, Qt::LeftButton);
      return true;
    case Qt::Key_Minus:
      SoltarRatonEnGol(slot, ladoTecleado_, Qt::RightButton);
      return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      PedirBorrado(slot);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      DobleClicEnGuion(slot);
      return true;
    case Qt::Key_E:
      // E opens the team on the side being typed, so an away team needs its name index, `slot +
      // h`.
      DobleClicEnNombre(ladoTecleado_ == 0 ? slot : slot + h);
      return true;
    case Qt::Key_B:
      SoltarRatonEnGuion(slot, Qt::LeftButton, Qt::ControlModifier);
      return true;
    default:
      return false;
  }
}

// A digit sets the goals of the side shown, then the away side waits for its digit.
void TableroJornada::TeclearGol(int slot, int goles) {
  // The side moves on only after the model has used it and before any repaint, which marks the new
  // side. Typing 2 and 1 on an unplayed match gives 2-0, then 2-1; a third digit would replace the
  // away goals again. A digit that changes nothing, such as the score already shown, still moves
  // the mark.
  const ClicEnGol tecleo = TeclearGoles(estado_, slot, ladoTecleado_, goles);
  ladoTecleado_ = 1;
  if (tecleo.cambiado)
    CambioDeResultado(slot, tecleo.codigo);
  else
    PintarEnfoque(slot);
}

// Supr deletes the result as a right click at 0 goals does: after the same question.
void TableroJornada::PedirBorrado(int slot) {
  const Partido& p = PartidoEnJornada(estado_, slot);
  // Unplayed and locked matches are refused before the question. Unlike the right click, this
  // needs no score of 0: a 3-2 can be deleted in one step.
  if (!EsCierto(p.Jugado) || p.Bloqueado()) return;
  if (dialogos_.Pregunta("Estas Seguro de que eliminas el partido?", "AVISO", Botones::SiNo,
                         Respuesta::Si) != Respuesta::Si)
    return;
  CambioDeResultado(slot, BorrarPartido(estado_, slot, ladoTecleado_));
}

void TableroJornada::EnfocarPartido(int slot) {
  // The focus events this causes do the repainting, both of the row left and of the row entered.
  guiones_[slot]->setFocus(Qt::OtherFocusReason);
}

void TableroJornada::PartidoEnfocado(int slot, bool enfocado) {
  // Entering a match starts again at the home side, so two digits are read as home, then away.
  if (enfocado) ladoTecleado_ = 0;
  // The size test keeps a focus event for a row no longer listed from reading past the end, and a
  // closed league has no round to paint from.
  if (slot < guiones_.size() && estado_.LigaAbierta) PintarEnfoque(slot);
}

}  // namespace tornelo
