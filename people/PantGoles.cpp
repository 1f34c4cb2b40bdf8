/*
 * Shows one of the league's player lists in a window with menus to sort, recolour, widen, print
 * and export it. The list is built before the window exists, and the window then keeps its own
 * copy in lista_. Sorting, colouring and refreshing change that copy first and then pass it whole
 * to the grid view, so the view is never edited directly. A double click leads either to the
 * player's card or to the matches behind a total. Whether the contract columns show is kept in the
 * application's preferences, not in the window.
 */
#include "people/PantGoles.h"

#include <QLocale>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>

#include "people/PantJugador.h"
#include "reports/SalidaInformes.h"
#include "reports/SalidaTablas.h"
#include "ui/Aplicacion.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

namespace {

constexpr int kAnchoExpandida = 8205, kAnchoComprimida = 6240;  // twips
constexpr int kFilasVisibles = 25;
constexpr int kTemaAyuda = 1070;

QString TextoGen(TipoLista tipo) {
  if (tipo == TipoLista::Amonestados) return "&Tarjetas";
  if (tipo == TipoLista::Expulsados) return "E&xpulsiones";  // "E" is "Equipos"
  return "&Goles";
}

// The player cell carries his nationality's flag at its right.
class BanderaALaDerecha : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base delegate calls this both to paint and to measure a cell, so the flag's side applies
  // to both.
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    opcion->decorationPosition = QStyleOptionViewItem::Right;
  }
};

}  // namespace

PantGoles* PantGoles::Abrir(Aplicacion& app, TipoLista tipo) {
  const EstadoLiga& e = app.Estado();
  if (!e.LigaAbierta) return nullptr;
  // Declared outside the block so that the list outlives `espera`, whose scope ends before the
  // window is created.
  std::optional<ListaGoles> lista;
  {
    const PunteroEspera espera;
    // The list is built in colour, which has to match the "&B / N" text CrearMenus gives the
    // colour action, because EnColor takes the mode from that text.
    lista =
        ConstruirListaGoles(e.liga, e.NumEquipos, tipo, app.Preferencias().EstadisticasExpandidas,
                            true, QLocale::system().decimalPoint().toStdString());
  }
  // No list means no window: callers get null here as they do when no league is open.
  if (!lista) return nullptr;
  auto* ventana = new PantGoles(app, std::move(*lista), app.Ventana());
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  Companera::Abrir(ventana, app.ControlesPrincipales(), app.Ventana());
  return ventana;
}

PantGoles::PantGoles(Aplicacion& app, ListaGoles lista, QWidget* padre)
    : QMainWindow(padre, Qt::Window), app_(app), lista_(std::move(lista)) {
  setObjectName("PantGoles");
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(Q(lista_.titulo));
  tabla_ = new VistaRejilla(this);
  tabla_->AnchoSegunTextos(true);
  tabla_->setObjectName("TablaGoles");
  setCentralWidget(tabla_);
  connect(tabla_, &VistaRejilla::DobleClic, this, &PantGoles::DobleClic);
  // The player's column depends on the list type, so it is looked up. The view is made the
  // delegate's parent because setItemDelegateForColumn takes no ownership.
  tabla_->setItemDelegateForColumn(EtiquetaNombres(lista_.tipo), new BanderaALaDerecha(tabla_));
  // The menus come first: Mostrar sets the text of agrandar_ and enables the actions in contrato_,
  // which must exist by then.
  CrearMenus();
  Mostrar();
}

// A null `menu` puts the action straight on the menu bar. The object name is the key by which
// Accion finds it again.
QAction* PantGoles::NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto) {
  QAction* a = menu ? menu->addAction(texto) : menuBar()->addAction(texto);
  a->setObjectName(nombre);
  return a;
}

// The search is recursive, so it reaches actions owned by the menus as well as by the menu bar; an
// unknown name gives null.
QAction* PantGoles::Accion(const QString& nombre) const {
  return findChild<QAction*>(nombre);
}

void PantGoles::CrearMenus() {
  QMenu* orden = menuBar()->addMenu("&Orden");
  orden->menuAction()->setObjectName("OrdenGeneral");
  QMenu* por = orden->addMenu("Ordenar &Por");
  por->menuAction()->setObjectName("OrdenPor");
  const TipoLista tipo = lista_.tipo;
  const auto item = [&](const char* nombre, const QString& texto, int etiqueta) {
    QAction* a = NuevaAccion(por, nombre, texto);
    // The tag is captured by value, because the slot runs long after this call has returned.
    connect(a, &QAction::triggered, this, [this, etiqueta] { OrdenarPor(etiqueta); });
    return a;
  };
  item("OrdNombres", "&Nombres", EtiquetaNombres(tipo));
  item("OrdEquipos", "&Equipos", EtiquetaEquipos(tipo));
  item("OrdGen", TextoGen(tipo), kColCuenta);
  item("OrdJugados", "&Jugados", kColJugados);
  item("OrdCoeficiente", tipo == TipoLista::Porteros ? "&Coeficiente" : "&Media", kColMedia);
  // Kept together so that Mostrar can disable them while their columns are hidden.
  contrato_ = {
      item("OrdAltura", "&Altura", kColAltura), item("OrdFin", "&Fin de Contrato", kColFin),
      item("OrdClausula", "C&láusula", kColClausula), item("OrdFicha", "F&icha", kColFicha)};
  ascendente_ = NuevaAccion(orden, "Ascendente", "Orden &Ascendente");
  ascendente_->setCheckable(true);
  ascendente_->setChecked(true);
  connect(ascendente_, &QAction::triggered, this, &PantGoles::CambiarAscendente);
  color_ = NuevaAccion(nullptr, "MenuColor", "&B / N");
  connect(color_, &QAction::triggered, this, &PantGoles::CambiarColor);
  connect(NuevaAccion(nullptr, "ImprimirEstadisticas", "&Imprimir"), &QAction::triggered, this,
          &PantGoles::Imprimir);
  connect(NuevaAccion(nullptr, "MenuExtraer", "&HTML"), &QAction::triggered, this,
          &PantGoles::ExportarHTML);
  agrandar_ = NuevaAccion(nullptr, "AgrandarEstadisticas", "&>>");
  connect(agrandar_, &QAction::triggered, this, &PantGoles::CambiarExpandidas);
  QAction* ayuda = NuevaAccion(nullptr, "MenuAyuda", "&?");
  ayuda->setShortcut(QKeySequence::HelpContents);
  connect(ayuda, &QAction::triggered, this, [this] { app_.MostrarAyuda(kTemaAyuda); });
}

// The text names the mode a click would switch to, so "&B / N" means that colours are on now.
// Changing the menu text changes this test.
bool PantGoles::EnColor() const {
  return color_->text() == "&B / N";
}

// Abrir formats the first ratios with this same separator, so a rewritten row matches the others.
std::string PantGoles::Separador() const {
  return QLocale::system().decimalPoint().toStdString();
}

// The order matters: the widths go into the grid, Rellenar passes them to the view, and
// Dimensionar then measures the view's columns.
void PantGoles::Mostrar() {
  AnchosTablaGoles(lista_.tabla, Expandidas());
  agrandar_->setText(Expandidas() ? "&<<" : "&>>");
  for (QAction* a : contrato_) a->setEnabled(Expandidas());
  Rellenar();
  Dimensionar();
}

// The twips widths are those of the list's design; a column whose texts need more room on this
// screen gets it, so that no figure is cut.
void PantGoles::Rellenar() {
  tabla_->Mostrar(lista_.tabla);
}

void PantGoles::Dimensionar() {
  // The header counts as a row: a grid of 12 rows gets a height of 12, one of 200 gets 25 and
  // scrolls.
  const int filas = std::min(lista_.tabla.Filas(), kFilasVisibles);
  const int alto = menuBar()->sizeHint().height() + statusBar()->sizeHint().height() +
                   Pixeles(tabla_, filas * lista_.tabla.AltoFila) + 8;
  int ancho = 2 * tabla_->frameWidth() + tabla_->verticalScrollBar()->sizeHint().width();
  // Measured on the view, since its columns may be wider than the twips widths; the design width
  // below is only a minimum.
  for (int c = 0; c < kColumnasGoles; ++c) ancho += tabla_->columnWidth(c);
  const int diseno = Pixeles(tabla_, Expandidas() ? kAnchoExpandida : kAnchoComprimida);
  resize(std::max(ancho, diseno), alto);
}

void PantGoles::OrdenarPor(int etiqueta) {
  OrdenarPorEtiqueta(lista_, etiqueta, ascendente_->isChecked());
  Rellenar();
}

void PantGoles::CambiarAscendente() {
  // The action ticks itself when triggered; the list follows the new tick.
  OrdenarPor(lista_.orden);
}

void PantGoles::CambiarColor() {
  // The text changes first, because the EnColor call below must already see the new mode: from "&B
  // / N" it becomes "&COLOR", EnColor turns false and the cells go white.
  color_->setText(EnColor() ? "&COLOR" : "&B / N");
  ColorearTablaGoles(lista_.tabla, app_.Estado().liga, EnColor());
  Rellenar();
}

bool PantGoles::Expandidas() const {
  return app_.Preferencias().EstadisticasExpandidas;
}

void PantGoles::CambiarExpandidas() {
  // A reference, so the switch is written to the shared preferences and the next list opened
  // starts in the same form.
  bool& expandidas = app_.Preferencias().EstadisticasExpandidas;
  expandidas = !expandidas;
  Mostrar();
}

void PantGoles::Imprimir() {
  Dialogos& d = app_.Cuadros();
  if (Expandidas()) {
    d.Mensaje("Pulsa << para poder Imprimir", "AVISO");
    return;
  }
  const std::string titulo = windowTitle().toStdString();
  const auto r = SalidaInformes::ImprimirPagina(
      app_.Estado(), std::string(kNombreTablaGoles), [&](Pagina& pagina, bool& impreso) {
        const ResultadoPapel papel = ImprimirTablaGoles(lista_.tabla, titulo, pagina);
        // Reported as printed only when the paper was accepted.
        impreso = papel == ResultadoPapel::Correcto;
        return papel;
      });
  if (r.papel != ResultadoPapel::Correcto) {
    Avisar(d, MensajeDe(r.papel));
  }
  if (!r.estado.isEmpty()) statusBar()->showMessage(r.estado);
}

void PantGoles::ExportarHTML() {
  // An empty text is taken as failure; any other is shown as the status message.
  const QString hecho = SalidaTablas::ExportarHTML(app_.Estado(), lista_.tabla);
  statusBar()->showMessage(hecho.isEmpty() ? "No se pudo escribir el HTML" : hecho);
}

void PantGoles::DobleClic(int fila, int columna) {
  // Row 0 is the header, so player rows start at 1.
  if (fila < 1 || fila >= lista_.tabla.Filas()) return;
  if (columna == kColPrimera || columna == kColSegunda) {
    AbrirFicha(fila);
    return;
  }
  std::optional<PartidosDeJugador> partidos;
  {
    const PunteroEspera espera;
    partidos = PartidosDeFilaGoles(lista_, fila, columna, app_.Estado());
  }
  if (partidos) app_.MostrarListaPartidos(partidos->lista, Q(partidos->titulo));
}

// The card opens a little right of and below the list's corner; only "Todos" lets it save, and
// a saved player's row is rewritten where it stands.
void PantGoles::AbrirFicha(int fila) {
  Ficha ficha;
  const ClaveFila clave = tabla_->Clave(fila);
  // A negative team or player means that the row names nobody, so no card opens.
  if (clave.Equipo < 0 || clave.Jugador < 0) return;
  ficha.equipo = clave.Equipo;
  ficha.jugador = clave.Jugador;
  ficha.origen = OrigenFicha::Estadisticas;
  ficha.listaDeTodos = lista_.tipo == TipoLista::Todos;
  emit JugadorPedido(ficha.equipo, ficha.jugador);
  PantJugador* tarjeta = PantJugador::Abrir(app_, ficha, this);
  tarjeta->move(pos() + QPoint(50, 67));  // 750 and 1000 twips
  // With `this` as context, Qt drops the connection if the list window is destroyed first.
  connect(tarjeta, &PantJugador::Aceptada, this, [this, fila] { RefrescarFila(fila); });
}

void PantGoles::RefrescarFila(int fila) {
  const EstadoLiga& e = app_.Estado();
  // The current colour mode and separator are passed so that the row matches its neighbours. It is
  // not sorted again, so `fila` still names it below.
  RefrescarFilaGoles(lista_, fila, e.liga, e.NumEquipos, EnColor(), Separador());
  Rellenar();
  tabla_->ElegirCelda(fila, kColPrimera);
}

}  // namespace tornelo
