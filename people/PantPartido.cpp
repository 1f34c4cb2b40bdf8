/*
 * Shows one played match as an editable sheet: two line-up grids, score, date, attendance and a
 * panel of figures per side. Edits go to the working copy in hoja_, from which the grids are
 * repainted, and AceptarHoja() takes them to the league only when the sheet is accepted. The
 * line-up chooser and the player card do not return a result directly: the sheet is disabled, and
 * the slot that receives their answer enables it again. The player card writes to the league
 * itself, so after a save the working copy has to be brought into line before repainting.
 */
#include "people/PantPartido.h"

#include <QAbstractButton>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "league/Texto.h"
#include "people/CajaTexto.h"
#include "people/Marca.h"
#include "people/PantJugador.h"
#include "people/PantLista.h"
#include "people/PantallaBlock.h"
#include "people/PantallaUnArbitro.h"
#include "people/RejillaPartido.h"
#include "people/TextoTecleado.h"
#include "reports/ExportacionHTML.h"
#include "reports/SalidaInformes.h"
#include "tactics/PantallaTacticasPartido.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/Encaje.h"
#include "ui/Iconos.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

// Static, so the panel's open or closed state outlives a sheet and the next one starts with it.
Flag PantPartido::EstadisticasPartido = kVerdadero;

namespace {

constexpr int kTemaAyuda = 1047;
constexpr int kAltoCerrado = 4650;  // twips, statistics panel closed
// The panel's figures run from 4630 to 4930 twips, so they fit in this height.
constexpr int kAltoAbierto = 5050;
constexpr int kAnchoVentana = 8900;
constexpr int kArribaTablas = 480;
// The left grid ends at 200 + 3330 = 3530, which leaves 120 twips before the right one. The
// coloured bar of the right grid stands in that gap.
constexpr std::array<int, 2> kIzquierdaTablas{200, 3650};
constexpr int kAnchoTabla = 3290 + 40;
// Fifteen rows of 240 twips: the heading, then 11 starters and 3 substitutes, the same split the
// coloured bars mark.
constexpr int kAltoTabla = 15 * 240 + 40;
constexpr int kArribaPanel = 4650;
constexpr int kIzquierdaBotones = 7150;
constexpr int kAnchoBoton = 1550;
constexpr int kAltoBoton = 330;

// The nationality flag sits at the right of the name.
class DelegadoNombre : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base class fills in the text and icon, so it has to run first. Only the copy used for
  // drawing is shortened; the text in the model keeps its blanks.
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    opcion->decorationPosition = QStyleOptionViewItem::Right;
    // Names keep their trailing blanks as stored; blanks are not drawn, so they are not elided.
    while (opcion->text.endsWith(' ')) opcion->text.chop(1);
  }
};

// Indexes 0 to 3 are the nationality counts, 4 the height and 5 the age. kTitulosEstadistica,
// anchos in CrearPanel() and the labels filled by CalculaEstadisticasPartido() all rely on this
// order.
const char* const kTextosEstadistica[6] = {"Jugadores Nacionales",   "Jugadores Nacionalizados",
                                           "Jugadores Comunitarios", "Jugadores ExtraComunitarios",
                                           "Altura Media",           "Edad Media"};
// What each figure of the panel counts, over it (the whole text is its tooltip).
const char* const kTitulosEstadistica[6] = {"Nac.", "NaZ.", "Com.", "Ext.", "Altura", "Edad"};

// The PDF written without a printer: numbers only, so no team name can make a bad file name.
std::string NombrePdf(int jornada, int slot) {
  // The week already counts from 1 but the slot counts from 0, so week 3 and slot 0 give "Jornada
  // 3 Partido 1".
  return "Jornada " + std::to_string(jornada) + " Partido " + std::to_string(slot + 1);
}

// A count of zero is shown as an empty box.
QString Cuenta(int n) {
  return n == 0 ? QString() : QString::number(n);
}

QString MediaConFormato(const std::optional<double>& media, int enteras) {
  if (!media) return {};
  // "0000.0" / "000.0": leading zeros, one decimal, the system's separator.
  const QString texto =
      QString::number(*media, 'f', 1).replace('.', QLocale::system().decimalPoint());
  // With exactly one decimal the separator is always the second character from the end, so this is
  // also the number of whole digits: 2 for "27.4".
  const qsizetype coma = texto.size() - 2;
  return QString(qMax<qsizetype>(0, enteras - coma), '0') + texto;
}

}  // namespace

TablaTitulares::TablaTitulares(QWidget* padre) : VistaRejilla(padre) {
  setItemDelegateForColumn(kColNombre, new DelegadoNombre(this));
  // The sheet gives the grid a size that holds all its rows, and a scroll bar would only take room
  // from the narrow columns.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows as low as the sheet's 240 twips, below the style's usual minimum.
  verticalHeader()->setMinimumSectionSize(1);
  // Columns as narrow as the sheet's twips too (the style's minimum pushed the last one out).
  horizontalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Small enough for a row of 240 twips, which is 16 pixels at 96 dpi.
  setIconSize(QSize(14, 14));
}

// The signal goes out after the base class has moved the current cell. PintarTablas() reads that
// cell to restore it, so a repaint caused by this click stays on the cell clicked.
void TablaTitulares::mousePressEvent(QMouseEvent* ev) {
  const QModelIndex i = indexAt(ev->position().toPoint());
  VistaRejilla::mousePressEvent(ev);
  if (i.isValid()) emit Pulsada(i.row(), i.column(), ev->button(), ev->modifiers());
}

// Does not call the base class, so the view's own response to a double click does not run. Other
// buttons and empty areas are ignored.
void TablaTitulares::mouseDoubleClickEvent(QMouseEvent* ev) {
  const QModelIndex i = indexAt(ev->position().toPoint());
  if (i.isValid() && ev->button() == Qt::LeftButton) emit DobleClic(i.row(), i.column());
}

// Gives each mouse action a key by emitting the same signals: plus is Shift with the left button,
// minus is Shift with the right, Space a plain click, Ctrl+Enter a Ctrl click and Enter a double
// click. What a press means in a column is decided in PulsarCelda(), so plus on the goals column
// adds a goal and on the name does nothing.
void TablaTitulares::keyPressEvent(QKeyEvent* ev) {
  const int fila = FilaActual();
  const int columna = ColumnaActual();
  // Shift and the keypad flag are dropped because many keyboards need Shift to type a plus, and
  // keypad keys carry a flag of their own.
  const Qt::KeyboardModifiers mods = ev->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const bool intro = ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter;
  // Without a current cell, or with Ctrl or Alt held, the key belongs to the base class.
  // Ctrl+Enter is the one combination let through.
  if (fila < 0 || columna < 0 ||
      (mods != Qt::NoModifier && !(intro && mods == Qt::ControlModifier)))
    return VistaRejilla::keyPressEvent(ev);
  if (ev->key() == Qt::Key_Plus)
    emit Pulsada(fila, columna, Qt::LeftButton, Qt::ShiftModifier);
  else if (ev->key() == Qt::Key_Minus)
    emit Pulsada(fila, columna, Qt::RightButton, Qt::ShiftModifier);
  else if (ev->key() == Qt::Key_Space)
    emit Pulsada(fila, columna, Qt::LeftButton, Qt::NoModifier);
  else if (intro && columna != kColNombre)
    ev->ignore();  // away from the names Intro is the sheet's "OK"
  else if (intro && mods == Qt::ControlModifier)
    emit Pulsada(fila, columna, Qt::LeftButton, Qt::ControlModifier);
  else if (intro)
    emit DobleClic(fila, columna);
  else
    VistaRejilla::keyPressEvent(ev);
}

// Returns null, with nothing opened, if the match has not been played or is blocked. tablaX is the
// cross-table when the sheet is opened from there: it is then the one that waits, and `esperan` is
// not used. Otherwise the widgets in `esperan` wait, or the main window's controls if that list is
// empty.
PantPartido* PantPartido::Abrir(Aplicacion& app, int slot, QWidget* tablaX,
                                const QList<QWidget*>& esperan) {
  EstadoLiga& estado = app.Estado();
  // Weeks count from 1 and the container from 0, so week 1 is at index 0. The slot already counts
  // from 0.
  const Partido& p = estado.liga.Partidos.at(estado.JornadaActual - 1).at(slot);
  if (!EsCierto(p.Jugado) || p.Bloqueado()) return nullptr;
  auto* hoja = new PantPartido(app, AbrirHoja(estado, estado.JornadaActual, slot, tablaX), tablaX);
  if (tablaX)
    Companera::Abrir(hoja, {tablaX}, tablaX);
  else
    Companera::Abrir(hoja, esperan.isEmpty() ? app.ControlesPrincipales() : esperan, app.Ventana());
  hoja->activateWindow();
  // The keys start on the first home player's name: Intro there opens the line-up chooser, and
  // away from the names Intro is "OK" (on "OK" itself the first Intro would close the sheet).
  hoja->tablas_[0]->setFocus(Qt::OtherFocusReason);
  return hoja;
}

// Takes over a sheet already prepared by AbrirHoja(). Controls and panel must exist before
// Cargar(), which writes into both.
PantPartido::PantPartido(Aplicacion& app, HojaPartido hoja, QWidget* tablaX)
    // Parented to the main window, whose controls (or the cross-table) wait while it is open.
    : QWidget(app.Ventana(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      app_(app),
      hoja_(std::move(hoja)),
      tablaX_(tablaX) {
  setObjectName("PantPartido");
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing the sheet must not count as closing the last window and end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  CrearControles();
  CrearPanel();
  Cargar();
  // The sheet answers its own signal: the places that need a player card only emit the request,
  // and the card is opened here for both a listed and a new player.
  connect(this, &PantPartido::FichaJugadorPedida, this, &PantPartido::AbrirFichaJugador);
}

// The card works on the league; the sheet takes its answer into its own working copies.
void PantPartido::AbrirFichaJugador(int equipo, int jugador, int origen) {
  Ficha ficha;
  ficha.equipo = equipo;
  ficha.jugador = jugador;
  ficha.origen = static_cast<OrigenFicha>(origen);
  const auto& plantilla = app_.Estado().liga.Equipos[equipo].Plantilla;
  // Read before the card opens, because accepting it may change the number in the league. If a
  // player goes from 7 to 9, FichaGuardada() gets 7 and 9. A new player has no earlier number and
  // gives 0.
  const int dorsalAnterior =
      jugador >= 0 && jugador < plantilla.Entradas() ? plantilla[jugador].Dorsal : 0;
  PantJugador* tarjeta = PantJugador::Abrir(app_, ficha, this);
  // The squad position in the signal is not needed here; only the shirt number goes on, together
  // with the earlier one.
  connect(tarjeta, &PantJugador::Aceptada, this,
          [this, dorsalAnterior](int, int dorsal) { FichaGuardada(dorsalAnterior, dorsal); });
  connect(tarjeta, &PantJugador::Cancelada, this, &PantPartido::FichaCancelada);
}

// Places everything by fixed coordinates in twips, converted by Pixeles(), with no layout. A
// control that is moved or widened therefore does not push its neighbours, and their positions
// have to be changed by hand.
void PantPartido::CrearControles() {
  const auto boton = [this](const char* nombre, const QString& texto, int x, int y, int ancho) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setGeometry(Pixeles(this, x), Pixeles(this, y), Pixeles(this, ancho),
                   Pixeles(this, kAltoBoton));
    // With this off a button leaves Enter alone, and the key goes up to the sheet's
    // keyPressEvent(), which decides what it does.
    b->setAutoDefault(false);
    return b;
  };
  const auto imagen = [&](const char* nombre, const char* icono, const QString& ayuda, int x,
                          int y) {
    QPushButton* b = boton(nombre, QString(), x, y, 480);
    b->setIcon(IconoDe(icono));
    b->setIconSize(QSize(Pixeles(this, 400), Pixeles(this, 260)));
    b->setToolTip(ayuda);
    return b;
  };
  QFont negrita = font();
  negrita.setBold(true);
  negrita.setPointSizeF(10);
  for (int lado = 0; lado < 2; ++lado) {
    nombres_[lado] = new QLabel(this);
    nombres_[lado]->setObjectName(QString("EtiquetaNombre%1").arg(lado));
    nombres_[lado]->setFont(negrita);
    nombres_[lado]->setAlignment(Qt::AlignCenter);
    nombres_[lado]->setGeometry(Pixeles(this, kIzquierdaTablas[lado]), Pixeles(this, 90),
                                Pixeles(this, kAnchoTabla), Pixeles(this, 300));
    tablas_[lado] = new TablaTitulares(this);
    tablas_[lado]->setObjectName(QString("TablaTitulares%1").arg(lado));
    tablas_[lado]->setGeometry(Pixeles(this, kIzquierdaTablas[lado]), Pixeles(this, kArribaTablas),
                               Pixeles(this, kAnchoTabla), Pixeles(this, kAltoTabla));
    // The signal carries only the cell, so each connection adds its side. `lado` is captured by
    // value because the loop variable is gone when the signal arrives.
    connect(tablas_[lado], &TablaTitulares::Pulsada, this,
            [this, lado](int f, int c, Qt::MouseButton b, Qt::KeyboardModifiers t) {
              PulsarCelda(lado, f, c, b, t);
            });
    connect(tablas_[lado], &VistaRejilla::DobleClic, this,
            [this, lado](int f, int c) { DobleClicCelda(lado, f, c); });
    // Starters and substitutes: a red and a blue bar at the grid's left.
    const int alto = Pixeles(this, 240);
    // The row height is turned into pixels once and then multiplied, so rounding does not add up
    // to a different length from row to row. Red skips the heading and covers rows 1 to 11, and
    // blue covers rows 12 to 14.
    auto* rojo = new QFrame(this);
    rojo->setStyleSheet("background: #d00000;");
    rojo->setGeometry(Pixeles(this, kIzquierdaTablas[lado] - 90),
                      Pixeles(this, kArribaTablas + 20) + alto, Pixeles(this, 60), alto * 11);
    auto* azul = new QFrame(this);
    azul->setStyleSheet("background: #0030c0;");
    azul->setGeometry(Pixeles(this, kIzquierdaTablas[lado] - 90),
                      Pixeles(this, kArribaTablas + 20) + alto * 12, Pixeles(this, 60), alto * 3);
  }
  // Created after the name labels, so it is stacked above them where their boxes overlap.
  goles_ = new QLabel(this);
  goles_->setObjectName("TextoGoles");
  QFont grande = negrita;
  grande.setPointSizeF(14);
  goles_->setFont(grande);
  goles_->setAlignment(Qt::AlignCenter);
  // The middle of the gap between the grids: (200 + 3330 + 3650) / 2 = 3590. The score box, 900
  // wide, then runs from 3140 to 4040.
  const int centro = (kIzquierdaTablas[0] + kAnchoTabla + kIzquierdaTablas[1]) / 2;
  goles_->setGeometry(Pixeles(this, centro - 450), Pixeles(this, 60), Pixeles(this, 900),
                      Pixeles(this, 360));
  // A name as wide as its grid would run into the score: each keeps clear of the score's box on
  // both sides, so that it stays centred over its grid.
  const int solape = Pixeles(this, kIzquierdaTablas[0] + kAnchoTabla - (centro - 450));
  // The left name reaches 3530 and the score starts at 3140, an overlap of 390 twips. On the right
  // the score ends at 4040 and the name starts at 3650, again 390, so one margin serves both.
  for (QLabel* nombre : nombres_) nombre->setContentsMargins(solape, 0, solape, 0);

  const int x = kIzquierdaBotones;
  aceptar_ = boton("BotonAceptar", "OK", x, kArribaTablas, 740);
  // Two buttons of 740 with a gap of 70 make 1550, the width of the single buttons below.
  cancelar_ = boton("BotonCancelar", "NO", x + 810, kArribaTablas, 740);
  imprimir_ = boton("BotonImp", "Imprimir", x, 900, kAnchoBoton);
  extraer_ = boton("BotonExtraer", "HTML", x, 1280, kAnchoBoton);
  extraer_->setToolTip("Extrae a formato HTML");
  color_ = boton("BotonColor", "B / N", x, 1660, kAnchoBoton);
  ayuda_ = boton("BotonAyuda", "?", x, 2040, kAnchoBoton);
  // Icon buttons are 480 wide and stand 535 apart, so the third starts at 1070 and ends at 1550,
  // level with the column's right edge.
  tacticas_[0] =
      imagen("BotonTacticasCasa0", ":/partido/tactica.svg", "Táctica del Equipo Local", x, 2480);
  tacticas_[1] = imagen("BotonTacticasCasa1", ":/partido/tactica.svg",
                        "Táctica del Equipo Visitante", x + 535, 2480);
  arbitro_ = imagen("BotonArbitro", ":/partido/arbitro.svg", "Árbitro", x + 1070, 2480);
  block_ = imagen("BotonBlock", ":/partido/block.svg", "Block de Notas", x, 2900);
  mas_ = boton("ComandoMas", ">", x + 1070, 2900, 480);
  QFont botonNegrita = mas_->font();
  botonNegrita.setBold(true);
  mas_->setFont(botonNegrita);

  auto* etFecha = new QLabel("Fecha", this);
  etFecha->setGeometry(Pixeles(this, x), Pixeles(this, 3380), Pixeles(this, kAnchoBoton),
                       Pixeles(this, 240));
  fecha_ = new QLineEdit(this);
  fecha_->setObjectName("TextoFecha");
  fecha_->setInputMask("99/99/99;_");  // day/month/two-digit year
  fecha_->setGeometry(Pixeles(this, x), Pixeles(this, 3620), Pixeles(this, kAnchoBoton),
                      Pixeles(this, 300));
  auto* etPublico = new QLabel("Público", this);
  etPublico->setGeometry(Pixeles(this, x), Pixeles(this, 3950), Pixeles(this, kAnchoBoton),
                         Pixeles(this, 240));
  asistencia_ = new QLineEdit(this);
  asistencia_->setObjectName("TextoAsistencia");
  asistencia_->setMaxLength(6);
  asistencia_->setGeometry(Pixeles(this, x), Pixeles(this, 4190), Pixeles(this, kAnchoBoton),
                           Pixeles(this, 300));

  connect(aceptar_, &QPushButton::clicked, this, &PantPartido::Aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &PantPartido::Cancelar);
  connect(color_, &QPushButton::clicked, this, &PantPartido::CambiarColor);
  connect(imprimir_, &QPushButton::clicked, this, &PantPartido::Imprimir);
  connect(extraer_, &QPushButton::clicked, this, &PantPartido::ExportarHTML);
  connect(ayuda_, &QPushButton::clicked, this, [this] { app_.MostrarAyuda(kTemaAyuda); });
  connect(mas_, &QPushButton::clicked, this, &PantPartido::PasarEstadisticas);
  connect(arbitro_, &QPushButton::clicked, this, &PantPartido::AbrirArbitro);
  connect(block_, &QPushButton::clicked, this, &PantPartido::AbrirBlock);
  for (int lado = 0; lado < 2; ++lado)
    connect(tacticas_[lado], &QPushButton::clicked, this, [this, lado] { AbrirTacticas(lado); });
  // A value of 0 or less (or no number) empties the box at once.
  connect(asistencia_, &QLineEdit::textEdited, this, [this](const QString& texto) {
    if (!texto.isEmpty() && ValorCaja(texto.toStdString()) <= 0) asistencia_->clear();
  });
}

// Must run before Cargar(), which changes the captions' visibility and writes the figures.
void PantPartido::CrearPanel() {
  // Four counts, then the two averages, which need room for "0000.0".
  const int anchos[6] = {450, 450, 450, 450, 700, 830};
  // The widths add up to 4 × 450 + 700 + 830 = 3330, the width of a grid, so the six figures line
  // up under it. Each label is 40 twips narrower than its step, which leaves a gap before the
  // next.
  for (int lado = 0; lado < 2; ++lado) {
    int x = kIzquierdaTablas[lado];
    for (int i = 0; i < 6; ++i) {
      auto* et = new QLabel(this);
      et->setObjectName(QString("Estadistica%1_%2").arg(lado).arg(i));
      et->setToolTip(kTextosEstadistica[i]);
      et->setAlignment(Qt::AlignCenter);
      et->setFrameShape(QFrame::Panel);
      et->setFrameShadow(QFrame::Sunken);
      et->setGeometry(Pixeles(this, x), Pixeles(this, kArribaPanel - 20),
                      Pixeles(this, anchos[i] - 40), Pixeles(this, 300));
      auto* titulo = new QLabel(this);
      titulo->setObjectName(QString("TituloEstadistica%1_%2").arg(lado).arg(i));
      titulo->setToolTip(kTextosEstadistica[i]);
      titulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
      QFont pequena = titulo->font();
      pequena.setPointSizeF(7.5);
      titulo->setFont(pequena);
      titulo->setGeometry(Pixeles(this, x), Pixeles(this, kArribaPanel - 270),
                          Pixeles(this, anchos[i] - 40), Pixeles(this, 240));
      EncajarTexto(titulo, kTitulosEstadistica[i]);
      titulos_[lado][i] = titulo;
      x += anchos[i];
      estadisticas_[lado][i] = et;
    }
  }
}

// Fills the new window from the working copy. The league is used only for the team names and the
// week number.
void PantPartido::Cargar() {
  const EstadoLiga& estado = app_.Estado();
  const Partido& p = hoja_.PartidoEnEdicion;
  // An attendance of 0 means none was entered, so the box stays empty. A date of 0 or less is
  // treated the same way and leaves the bare mask.
  if (p.Asistencia != 0) PonerTextoCaja(asistencia_, QString::number(p.Asistencia));
  if (p.Fecha > 0) fecha_->setText(Q(TextoDeFecha(p.Fecha)));
  PonerMas();
  std::array<QString, 2> cortos;
  for (int lado = 0; lado < 2; ++lado) {
    // Team names are stored in Windows-1252, hence the conversion.
    cortos[lado] = QCp1252(estado.liga.NombresCortos[p.Equipos[lado]].Texto());
    EncajarTexto(nombres_[lado], cortos[lado]);
  }
  PintarTablas();
  goles_->setText(QString("%1-%2").arg(p.Goles[0]).arg(p.Goles[1]));
  setWindowTitle(
      QString("Jornada %1. Partido: %2 - %3").arg(estado.JornadaActual).arg(cortos[0], cortos[1]));
  AjustarAltura();
  CalculaEstadisticasPartido();
}

void PantPartido::PintarTablas() {
  for (int lado = 0; lado < 2; ++lado) {
    TablaTitulares* t = tablas_[lado];
    // The current cell is read before Mostrar() replaces the contents, since the grid may lose its
    // position then.
    const int fila = t->FilaActual(), columna = t->ColumnaActual();
    t->Mostrar(RejillaTitulares(app_.Estado().liga, hoja_.PartidoEnEdicion, lado, modoColor_));
    // Putting the cell back is not a user action, so the grid's signals are held while it happens.
    const QSignalBlocker bloqueo(t);
    // The keyboard stays on its cell; it starts on the first player's name, not on the heading.
    if (fila >= 1)
      t->ElegirCelda(fila, columna);
    else
      t->ElegirCelda(1, kColNombre);
  }
}

// The button announces what the next press will do, not the present state: ">" opens the panel,
// ">>" narrows it to the starters and "<" closes it. It must follow the same three steps as
// PasarEstadisticas().
void PantPartido::PonerMas() {
  if (!EsCierto(EstadisticasPartido)) {
    mas_->setText(">");
    mas_->setToolTip("Abrir Estadísticas");
  } else if (!soloTitulares_) {
    mas_->setText(">>");
    mas_->setToolTip("Estadísticas Titulares");
  } else {
    mas_->setText("<");
    mas_->setToolTip("Cerrar Estadísticas");
  }
}

void PantPartido::AjustarAltura() {
  // The captions stand between 4380 and 4620 twips, inside even the closed height of 4650. A
  // shorter window does not cut them off, so they have to be hidden explicitly below.
  setFixedSize(Pixeles(this, kAnchoVentana),
               Pixeles(this, EsCierto(EstadisticasPartido) ? kAltoAbierto : kAltoCerrado));
  // The captions show with the panel they name.
  for (const auto& lado : titulos_)
    for (QLabel* titulo : lado)
      if (titulo) titulo->setVisible(EsCierto(EstadisticasPartido));
}

// Moves through three states in a ring: closed, open for the whole line-up, open for the starters
// only, closed again. Two flags hold the state, and soloTitulares_ is cleared on both opening and
// closing so that the panel opens with the whole line-up.
void PantPartido::PasarEstadisticas() {
  if (!EsCierto(EstadisticasPartido)) {
    EstadisticasPartido = kVerdadero;
    soloTitulares_ = false;
  } else if (!soloTitulares_) {
    soloTitulares_ = true;
  } else {
    EstadisticasPartido = kFalso;
    soloTitulares_ = false;
  }
  // The caption, the height and the figures each depend on the flags, so all three are refreshed
  // after every step.
  PonerMas();
  AjustarAltura();
  CalculaEstadisticasPartido();
}

// Works from the sheet's own line-up, so the figures follow changes not yet accepted. It runs with
// the panel closed as well, which keeps the labels up to date for when it opens.
void PantPartido::CalculaEstadisticasPartido() {
  for (int lado = 0; lado < 2; ++lado) {
    const EstadisticasLado e =
        CalcularEstadisticasLado(app_.Estado().liga, hoja_.PartidoEnEdicion, lado, soloTitulares_);
    for (int i = 0; i < 4; ++i) estadisticas_[lado][i]->setText(Cuenta(e.nacionalidades[i]));
    // Three whole digits suit a height in centimetres; the age below is padded to four.
    estadisticas_[lado][4]->setText(MediaConFormato(e.altura, 3));
    estadisticas_[lado][5]->setText(MediaConFormato(e.edad, 4));
  }
}

// Receives mouse presses and the keys that stand for them. Each combination of column, button and
// modifier has one meaning, and the rest do nothing.
void PantPartido::PulsarCelda(int lado, int fila, int columna, Qt::MouseButton boton,
                              Qt::KeyboardModifiers teclas) {
  // Row 0 is the heading, so row 1 is entry 0 of the line-up. Rows past the entries in use are
  // ignored.
  if (fila < 1 || fila > kEntradasUsadas) return;
  const Liga& liga = app_.Estado().liga;
  const int k = fila - 1;
  // An exact comparison: Ctrl and Shift together do not count as Shift.
  const bool shift = teclas == Qt::ShiftModifier;
  bool cambio = false;
  if (columna == kColTarjeta && boton == Qt::LeftButton && teclas == Qt::NoModifier)
    cambio = CambiarTarjetaEnFila(hoja_, lado, k);
  else if (columna == kColGoles && shift && boton == Qt::LeftButton)
    cambio = SumarGolEnFila(liga, hoja_, lado, k);
  else if (columna == kColGoles && shift && boton == Qt::RightButton)
    cambio = RestarGolEnFila(liga, hoja_, lado, k);
  else if (columna == kColPropios && shift && boton == Qt::LeftButton)
    cambio = SumarPropioEnFila(hoja_, lado, k);
  else if (columna == kColPropios && shift && boton == Qt::RightButton)
    cambio = RestarPropioEnFila(hoja_, lado, k);
  else if (columna == kColNombre && boton == Qt::LeftButton && teclas == Qt::ControlModifier) {
    // On success the request has filled in the team, player and origin that the signal carries.
    // The sheet is disabled first and stays so until FichaGuardada() or FichaCancelada() runs.
    if (PedirFichaDeFila(liga, hoja_, lado, k)) {
      setEnabled(false);
      emit FichaJugadorPedida(hoja_.EquipoSeleccionado, hoja_.JugadorEnFicha, hoja_.OrigenFicha);
    }
    return;
  }
  // The helpers report whether they changed anything, and only then are the grids repainted. The
  // panel is not recalculated, since goals and cards leave the line-up as it was.
  if (cambio) PintarTablas();
}

// Only a name opens the chooser, and only when no other is open, which lista_ tells.
void PantPartido::DobleClicCelda(int lado, int fila, int columna) {
  if (columna != kColNombre || fila < 1 || fila > kEntradasUsadas || lista_) return;
  const Liga& liga = app_.Estado().liga;
  // Kept in a member because the answer is just a position, and EleccionLista() has to look it up
  // in the very list that was shown.
  entradasLista_ = ListaPlantilla(liga, hoja_.PartidoEnEdicion, lado);
  AbrirLista(liga, hoja_, lado, fila - 1);
  lista_ = new PantLista(entradasLista_, app_.Ventana());
  connect(lista_, &PantLista::Elegida, this, &PantPartido::EleccionLista);
  lista_->move(pos() + QPoint(Pixeles(this, 1700), Pixeles(this, 275)));
  // Disabled only after everything is connected. PantLista emits its signal once however it
  // closes, with -1 for no choice, so EleccionLista() always gets the chance to enable the sheet
  // again.
  setEnabled(false);
  lista_->Mostrar();
}

// Every answer passes through ElegirEnLista(), including the -1 of a chooser closed without a
// choice.
void PantPartido::EleccionLista(int posicion) {
  if (lista_) {
    lista_->hide();
    // The chooser is still emitting the signal that led here, so it cannot be deleted on the spot.
    // Clearing the pointer lets the next double click open a new one.
    lista_->deleteLater();
    lista_ = nullptr;
  }
  const ResultadoLista r = ElegirEnLista(app_.Estado().liga, hoja_, entradasLista_, posicion);
  // For a new player the sheet stays disabled and passes straight from the chooser to the card,
  // with -1 as the player. Leaving early keeps the code below from enabling it too soon.
  if (r == ResultadoLista::FichaNueva) {
    emit FichaJugadorPedida(hoja_.EquipoSeleccionado, -1, hoja_.OrigenFicha);
    return;  // the player card gives the sheet back
  }
  if (r == ResultadoLista::LimiteJugadores)
    app_.Cuadros().Mensaje("Has llegado al límite de 50 jugadores", "");
  PintarTablas();
  if (r != ResultadoLista::Cancelado) CalculaEstadisticasPartido();
  // Enabling comes before setFocus(), because a disabled widget cannot take the focus.
  setEnabled(true);
  tablas_[hoja_.LadoEnEdicion]->setFocus(Qt::OtherFocusReason);  // the keys go on in the grid
  activateWindow();
}

void PantPartido::FichaGuardada(int dorsalAnterior, int dorsalNuevo) {
  const EstadoLiga& e = app_.Estado();
  // The stored match is passed along because the card worked on the league and not on this sheet.
  // This has to come before the repaint and the figures, which read the working copy.
  FichaGuardadaEnHoja(hoja_, dorsalAnterior, dorsalNuevo,
                      e.liga.Partidos[e.JornadaActual - 1][hoja_.PartidoAbierto]);
  PintarTablas();
  CalculaEstadisticasPartido();
  setEnabled(true);
  activateWindow();
  // After a card the focus goes to "OK", so the next Enter accepts the sheet.
  aceptar_->setFocus();
}

void PantPartido::FichaCancelada() {
  FichaCanceladaEnHoja(hoja_);
  setEnabled(true);
  activateWindow();
  aceptar_->setFocus();
}

// The button names the mode it switches to, so in colour it reads "B / N". Nothing in the match
// changes, only how the grids are drawn.
void PantPartido::CambiarColor() {
  modoColor_ = !modoColor_;
  color_->setText(modoColor_ ? "B / N" : "COLOR");
  PintarTablas();
}

void PantPartido::Aceptar() {
  // The sheet is disabled while a chooser or card is pending, and saving then would take a line-up
  // still waiting for its answer.
  if (!isEnabled()) return;
  app_.MarcarCambio();
  Partido& p = hoja_.PartidoEnEdicion;
  // displayText() keeps the mask's blank positions, so the text has its eight characters even when
  // the date is incomplete; text() would drop the blanks. Date and attendance stay in their boxes
  // until this point, while the grids change the working copy as they are used.
  p.Fecha = FechaDeTexto(fecha_->displayText().toStdString(), p.Fecha, QDate::currentDate().year());
  p.Asistencia = AsistenciaDeTexto(asistencia_->text().toStdString());
  EstadoLiga& estado = app_.Estado();
  // AceptarHoja() may need to ask the user something in the middle of its work and does so through
  // this function. No answer is passed on as an empty optional, which is different from an empty
  // text.
  AceptarHoja(estado, hoja_, [this](const PreguntaEncajados& pregunta) {
    std::optional<QString> r =
        app_.Cuadros().Entrada(Q(pregunta.texto), Q(kTituloPreguntaEncajados), QString());
    return RespuestaEncajados(r ? std::optional(r->toStdString()) : std::nullopt);
  });
  // Opened from the cross-table, the sheet leaves the week's view alone; PartidoAceptado() is
  // called in both cases, after the league has the new data.
  if (!hoja_.AbiertoDesdeTablaX) app_.PintarJornada();
  app_.PartidoAceptado();
  Terminar();
}

// Dropping the window drops the working copy with it, so there is nothing to undo here. A player
// saved through his card stays saved, because the card wrote him to the league itself.
void PantPartido::Cancelar() {
  if (!isEnabled()) return;
  Terminar();
}

void PantPartido::Terminar() {
  close();  // the companion rule gives the opener back its controls and the focus
}

// Enter arrives here when the focused control does not use it, for example from a grid whose
// current cell is not a name.
void PantPartido::keyPressEvent(QKeyEvent* ev) {
  if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) {
    // Enter presses the button that has the focus ("NO" does not save); elsewhere it is "OK".
    auto* enfocado = qobject_cast<QAbstractButton*>(focusWidget());
    if (enfocado && enfocado->isEnabled() && isAncestorOf(enfocado))
      enfocado->click();
    else
      Aceptar();
    return;
  }
  QWidget::keyPressEvent(ev);
}

void PantPartido::Imprimir() {
  const EstadoLiga& estado = app_.Estado();
  const auto r = SalidaInformes::ImprimirPagina(
      estado, NombrePdf(estado.JornadaActual, hoja_.PartidoAbierto),
      [&](Pagina& pagina, bool& impreso) {
        // The grids are printed from their contents on screen, so the page follows the present
        // colour mode and the edits not yet accepted.
        return ImprimirPartido(estado.liga, hoja_.PartidoEnEdicion, tablas_[0]->Contenido(),
                               tablas_[1]->Contenido(), pagina, impreso);
      });
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(app_.Cuadros(), MensajeDe(r.papel));
    return;
  }
  // The paper can be fine and the page still not come out, so this second result is checked
  // separately from the one above.
  if (!r.impreso)
    app_.Cuadros().Mensaje("No se puede imprimir", "");
  else if (!r.estado.isEmpty())
    app_.MostrarEstado(r.estado);
}

void PantPartido::ExportarHTML() {
  const EstadoLiga& estado = app_.Estado();
  // Lives until the method returns, so it covers the whole export.
  const PunteroEspera espera;
  const std::string titulo = TituloPartidoHTML(estado, estado.JornadaActual, hoja_.PartidoAbierto);
  // This may give no folder, and then nothing is exported. The status text appears only when the
  // export itself reports success.
  const auto carpeta = CarpetaExtraccion(SalidaInformes::CarpetaBase(estado), estado.TituloFichero);
  if (carpeta && ExportarPartidoHTML(titulo, tablas_[0]->Contenido(), tablas_[1]->Contenido(),
                                     *carpeta, &SalidaInformes::GuardarComoBmp))
    app_.MostrarEstado("HTML guardado en " +
                       SalidaInformes::Texto(*carpeta / (Recortar(titulo) + ".htm")));
}

// Opens a secondary window while this sheet waits, and names "OK" as the control that gets the
// focus afterwards.
void PantPartido::AbrirCompanera(QWidget* ventana) {
  Companera::Abrir(ventana, {this}, aceptar_);
}

void PantPartido::AbrirArbitro() {
  // The referee and the comment come from the working copy, not from the match stored in the
  // league.
  auto* v = new PantallaUnArbitro(app_.Estado().liga, hoja_.PartidoEnEdicion.Arbitro,
                                  hoja_.ComentarioEnEdicion, app_.Ventana());
  AbrirCompanera(v);
}

void PantPartido::AbrirBlock() {
  PantallaBlock::Abrir(hoja_.PartidoEnEdicion.Notas, this, aceptar_);
}

void PantPartido::AbrirTacticas(int lado) {
  enCasa_ = lado;
  auto* v = new PantallaTacticasPartido(hoja_.PartidoEnEdicion, lado, hoja_.Posiciones[lado],
                                        app_.Ventana());
  const QPoint origen = pos();
  // Placed relative to the sheet, 600 twips down: the home side's window starts 2750 to the right
  // of the sheet's left edge and the visitors' 175 to the left of it.
  v->move(origen + QPoint(Pixeles(this, lado == 0 ? 2750 : -175), Pixeles(this, 600)));
  AbrirCompanera(v);
}

}  // namespace tornelo
