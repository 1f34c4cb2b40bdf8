/*
 * Shows one team's squad in a grid and lets the user edit it: open a player's card, change a birth
 * year, list the matches behind a figure, delete a player by dragging the row to the bin, print,
 * copy or export. Grid rows are in display order, so gestures on a row are first turned into a
 * squad index through `orden_`, which Dibujar rebuilds together with the grid. Changes are written
 * straight into the application's state, and the window is then redrawn with Redibujar so that
 * `orden_` and the rows agree again.
 */
#include "people/PantPlantilla.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "league/Texto.h"
#include "people/ImpresionFichas.h"
#include "people/PantJugador.h"
#include "people/Plantilla.h"
#include "people/TextoTecleado.h"
#include "reports/SalidaInformes.h"
#include "reports/SalidaTablas.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/Iconos.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

PantPlantilla::PantPlantilla(Aplicacion& app, int equipo, QWidget* padre)
    : QWidget(padre, Qt::Window), app_(app), equipo_(equipo) {
  setObjectName("PantPlantilla");
  // The window frees itself when closed, so it has to be created with `new`. Without the next
  // attribute, closing it as the last visible window could end the application.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle("Plantilla de " +
                 QCp1252(std::string(app_.Estado().liga.Nombres[equipo_].Crudo())));
  tabla_ = new VistaRejilla(this);
  tabla_->setObjectName("TablaPlantilla");
  // A scroll area gets its mouse events on the viewport, not on the grid itself, so the drag to
  // the bin has to be watched there.
  tabla_->viewport()->installEventFilter(this);
  tabla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabla_->setTabKeyNavigation(false);  // Tab goes on to the buttons
  tabla_->setIconSize(
      QSize(Pixeles(this, 210), Pixeles(this, 140)));  // the flags leave room for the name
  connect(tabla_, &VistaRejilla::DobleClic, this, &PantPlantilla::DobleClic);

  auto boton = [this](const char* nombre, const QString& texto, const QString& consejo) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    b->setToolTip(consejo);
    return b;
  };
  botonColor_ = boton("BotonColor", "B / N", QString());
  auto* sumar = boton("BotonSumar", "Añadir Jugador", "Añade un Jugador a la Plantilla");
  auto* imprimir = boton("BotonImp", "Imprimir", "Imprime la Plantilla del Equipo");
  auto* ayuda = boton("BotonAyuda", "Ayuda", QString());
  auto* portapapeles = boton("BotonPortaPapeles", QString(), "Copiar al Portapapeles");
  portapapeles->setIcon(QIcon::fromTheme("edit-copy"));
  // An icon theme without "edit-copy" gives a null icon, which would leave the button blank.
  if (portapapeles->icon().isNull()) portapapeles->setText("Copiar");
  botonMas_ = boton("BotonMasPlantilla", QString(), QString());
  auto* extraer = boton("BotonExtraer", "HTML", QString());
  basura_ = new QLabel(this);
  basura_->setObjectName("ImagenBasura");
  basura_->setPixmap(IconoDe(":/equipo/basura.svg").pixmap(Pixeles(this, 400), Pixeles(this, 480)));
  basura_->setToolTip("Arrastra aquí un jugador para eliminarlo");

  auto* fila = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(botonColor_), static_cast<QWidget*>(sumar),
                     static_cast<QWidget*>(imprimir), static_cast<QWidget*>(portapapeles),
                     static_cast<QWidget*>(extraer), static_cast<QWidget*>(botonMas_),
                     static_cast<QWidget*>(ayuda)})
    fila->addWidget(w);
  fila->addStretch();
  fila->addWidget(basura_);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(Pixeles(this, 60), Pixeles(this, 60), Pixeles(this, 60),
                              Pixeles(this, 60));
  columna->addWidget(tabla_);
  columna->addLayout(fila);

  connect(botonColor_, &QPushButton::clicked, this, &PantPlantilla::CambiarColor);
  connect(botonMas_, &QPushButton::clicked, this, &PantPlantilla::CambiarExpansion);
  connect(sumar, &QPushButton::clicked, this, &PantPlantilla::AnadirJugador);
  connect(imprimir, &QPushButton::clicked, this, &PantPlantilla::Imprimir);
  connect(extraer, &QPushButton::clicked, this, &PantPlantilla::ExportarHTML);
  connect(ayuda, &QPushButton::clicked, this, [this] { app_.MostrarAyuda(1052); });
  connect(portapapeles, &QPushButton::clicked, this, [this] { tabla_->CopiarPortapapeles(); });
  // Must stay last: Dibujar uses the grid, both toggle buttons and the layout created above.
  Dibujar();
}

// Row 0 holds the headings, so row 1 is `orden_[0]`. With 20 players, row 20 gives `orden_[19]`,
// while rows 0, 21 and the -1 that rowAt returns below the last row all give -1.
int PantPlantilla::JugadorDeFila(int fila) const {
  return fila >= 1 && fila <= static_cast<int>(orden_.size()) ? orden_[fila - 1] : -1;
}

void PantPlantilla::Dibujar() {
  const std::string separador = QLocale::system().decimalPoint().toStdString();
  orden_ = OrdenPlantilla(app_.Estado().liga, equipo_);
  tabla_->Mostrar(
      tornelo::TablaPlantilla(app_.Estado(), equipo_, modoColor_, Expandida(), separador));
  botonColor_->setText(modoColor_ ? "B / N" : "COLOR");
  botonMas_->setText(Expandida() ? "<<" : ">>");
  // A drag still pending holds an index taken before this redraw, which may now belong to another
  // player.
  arrastre_ = -1;
  AjustarTamano();
}

void PantPlantilla::Redibujar() {
  // Filling the grid again can move the scroll position, so it is saved first and put back once
  // the new rows and size are in place.
  const int arriba = tabla_->verticalScrollBar()->value();
  Dibujar();
  tabla_->verticalScrollBar()->setValue(arriba);
}

// Runs after the grid is filled, since it depends on the number of players and on the real column
// widths.
void PantPlantilla::AjustarTamano() {
  const MedidasPlantilla m = MedidasDePlantilla(static_cast<int>(orden_.size()), Expandida());
  tabla_->setVerticalScrollBarPolicy(m.barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Columns widened for their headings and numbers widen the grid: nothing is hidden past it.
  const int barra = m.barra ? tabla_->verticalScrollBar()->sizeHint().width() : 0;
  // The wider of the planned width and the real need wins: with 300 pixels planned, columns of 310
  // and a bar of 15, the grid gets 325.
  const int ancho = qMax(Pixeles(this, m.anchoRejilla), tabla_->AnchoColumnas() + barra);
  tabla_->setFixedSize(ancho + 2 * tabla_->frameWidth(),
                       Pixeles(this, m.altoRejilla) + 2 * tabla_->frameWidth());
  // The grid's size is fixed before this, because the layout's minimum, which sets the window's
  // height, is derived from it.
  setFixedSize(qMax(Pixeles(this, m.anchoVentana), layout()->minimumSize().width()),
               layout()->minimumSize().height());
}

void PantPlantilla::CambiarColor() {
  modoColor_ = !modoColor_;
  Redibujar();
}

bool PantPlantilla::Expandida() const {
  return app_.Preferencias().PlantillaExpandida;
}

void PantPlantilla::CambiarExpansion() {
  // A reference into the application's preferences, so the choice outlives this window; the colour
  // mode is a member and ends with it.
  bool& expandida = app_.Preferencias().PlantillaExpandida;
  expandida = !expandida;
  Redibujar();
}

// `jugador` is a squad index, or -1 for a new player. One card at a time: a request is ignored
// while the previous card is still visible. The card's parent is the main window, so it isn't
// destroyed along with this one; closeEvent closes it.
void PantPlantilla::AbrirFicha(int jugador) {
  if (ficha_ && ficha_->isVisible()) return;
  Ficha f;
  f.equipo = equipo_;
  f.jugador = jugador;
  f.origen = OrigenFicha::Plantilla;
  {
    const PunteroEspera espera;
    ficha_ = new PantJugador(app_, f, app_.Ventana());
  }
  connect(ficha_, &PantJugador::Aceptada, this, &PantPlantilla::Redibujar);
  Companera::Abrir(ficha_, {this}, this);
}

void PantPlantilla::AnadirJugador() {
  if (app_.Estado().liga.Equipos[equipo_].Plantilla.Entradas() >= kMaxJugadores) {
    app_.Cuadros().Mensaje("Has llegado al límite de 50 jugadores", QString());
    return;
  }
  AbrirFicha(-1);
}

void PantPlantilla::DobleClic(int fila, int columna) {
  const int jugador = JugadorDeFila(fila);
  if (jugador < 0) return;
  if (columna == kColumnaApodo)
    AbrirFicha(jugador);
  else if (columna == kColumnaNacimiento)
    CambiarNacimiento(jugador);
  else if (columna >= 4 && !tabla_->Contenido().En(fila, columna).Texto.empty())
    ListarPartidos(jugador, columna);
}

void PantPlantilla::CambiarNacimiento(int jugador) {
  Jugador& j = app_.Estado().liga.Equipos[equipo_].Plantilla[jugador];
  // Zero stands for no year, and the box then starts empty.
  const std::optional<QString> respuesta =
      app_.Cuadros().Entrada(Q(PreguntaNacimiento(j)), "Cambio de Año de Nacimiento",
                             j.Nacimiento > 0 ? QString::number(j.Nacimiento) : QString());
  int16_t anio = 0;
  // Cancelling and leaving the box blank lead to the same question; only "Sí" goes on, with `anio`
  // still 0, and clears the year.
  if (!respuesta || respuesta->trimmed().isEmpty()) {
    if (app_.Cuadros().Pregunta("¿ Desea Anular el Valor Anterior ?", QString(), Botones::SiNo,
                                Respuesta::Si) != Respuesta::Si)
      return;
  } else {
    const double valor = ValorCaja(respuesta->toStdString());
    // Checked before narrowing: 1985 is stored, while 12000 leaves the player untouched.
    if (valor < 0 || valor > 9999) return;
    anio = static_cast<int16_t>(EnteroCaja(respuesta->toStdString(), 0, 9999));
  }
  j.Nacimiento = anio;
  app_.MarcarCambio();
  Redibujar();
}

void PantPlantilla::ListarPartidos(int jugador, int columna) {
  const Jugador& j = app_.Estado().liga.Equipos[equipo_].Plantilla[jugador];
  // Only a warning; the listing goes on after it.
  if (!EsCierto(j.Contrastado))
    app_.Cuadros().Mensaje("Los datos del jugador no están contrastados", "AVISO IMPORTANTE");
  const std::optional<ClasePartido> clase = ClaseDeColumna(columna);
  if (!clase) return;  // the contract columns list no match
  ListaPartidos lista;
  {
    const PunteroEspera espera;
    // The scorers' statistics list is not one of this window's: a goalkeeper's goals column
    // lists the matches he conceded in.
    lista = PartidosDelJugador(app_.Estado(), equipo_, j.Dorsal, *clase, false);
  }
  if (lista.Vacia()) return;
  app_.MostrarListaPartidos(lista, Q(TituloPartidosDelJugador(j, *clase)));
}

// Any left press on a player's row arms a drag; it comes to nothing unless the button is released
// over the bin.
void PantPlantilla::EmpezarArrastre(int fila) {
  arrastre_ = JugadorDeFila(fila);
  if (arrastre_ >= 0) tabla_->viewport()->setCursor(Qt::DragMoveCursor);
}

void PantPlantilla::SoltarEn(const QPoint& global) {
  // Disarmed before anything else, so whatever the release leads to, no drag is left pending.
  const int jugador = std::exchange(arrastre_, -1);
  tabla_->viewport()->unsetCursor();
  if (jugador < 0) return;
  if (!basura_->rect().contains(basura_->mapFromGlobal(global))) return;
  Eliminar(jugador);
}

void PantPlantilla::Eliminar(int jugador) {
  const Jugador& j = app_.Estado().liga.Equipos[equipo_].Plantilla[jugador];
  if (app_.Cuadros().Pregunta(Q(PreguntaEliminar(j)), QString(), Botones::SiNo, Respuesta::Si) !=
      Respuesta::Si)
    return;
  // `j` refers into the squad being changed, so it must not be used from here on. The redraw comes
  // last because `orden_` still describes the squad before the removal.
  EliminarJugador(app_.Estado(), equipo_, jugador);
  app_.MarcarCambio();
  app_.RefrescarEvoluciones();
  Redibujar();
}

// The widget that took the press also receives the release, even with the pointer over the bin,
// which is why the drop is passed on in global coordinates. The events aren't consumed, so the
// grid still selects cells and reports double clicks.
bool PantPlantilla::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tabla_->viewport()) {
    if (evento->type() == QEvent::MouseButtonPress) {
      auto* ev = static_cast<QMouseEvent*>(evento);
      if (ev->button() == Qt::LeftButton)
        EmpezarArrastre(tabla_->rowAt(ev->position().toPoint().y()));
    } else if (evento->type() == QEvent::MouseButtonRelease) {
      auto* ev = static_cast<QMouseEvent*>(evento);
      if (ev->button() == Qt::LeftButton) SoltarEn(ev->globalPosition().toPoint());
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Prints the grid's current content, so the colour mode and the expansion in use decide what
// reaches the page. The result is told in order: a paper problem, then nothing printed, then the
// status text if there is one.
void PantPlantilla::Imprimir() {
  const int arriba = tabla_->verticalScrollBar()->value();
  tabla_->verticalScrollBar()->setValue(0);
  // Row 1 exists only when there is at least one player.
  if (!orden_.empty()) tabla_->ElegirCelda(1, 0);
  if (orden_.empty()) {
    app_.Cuadros().Mensaje("No hay jugadores", QString());
    return;
  }
  const std::string nombre = Utf8DesdeCp1252(app_.Estado().liga.Nombres[equipo_].Texto());
  const auto r = SalidaInformes::ImprimirPagina(
      app_.Estado(), "Plantilla", [&](Pagina& pagina, bool& impreso) {
        return ImprimirPlantilla(nombre, tabla_->Contenido(), pagina, impreso);
      });
  tabla_->verticalScrollBar()->setValue(arriba);  // the grid's top row as the user left it
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(app_.Cuadros(), MensajeDe(r.papel));
  } else if (!r.impreso) {
    app_.Cuadros().Mensaje("No se puede imprimir", QString());
  } else if (!r.estado.isEmpty()) {
    app_.MostrarEstado(r.estado);
  }
}

// Exports what the grid holds at the moment, so it refuses while the table is compressed.
void PantPlantilla::ExportarHTML() {
  if (!Expandida()) {
    app_.Cuadros().Mensaje(
        "No se puede extraer la plantilla a HTML si la tabla está comprimida. Pulsar antes >> "
        "para poder extraer",
        QString());
    return;
  }
  const QString hecho = SalidaTablas::ExportarHTML(app_.Estado(), tabla_->Contenido());
  if (!hecho.isEmpty()) app_.MostrarEstado(hecho);
}

void PantPlantilla::keyPressEvent(QKeyEvent* ev) {
  // A plain QWidget, unlike a QDialog, doesn't close on Escape by itself.
  if (ev->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(ev);
}

void PantPlantilla::closeEvent(QCloseEvent* ev) {
  if (ficha_) ficha_->close();
  QWidget::closeEvent(ev);
}

}  // namespace tornelo
