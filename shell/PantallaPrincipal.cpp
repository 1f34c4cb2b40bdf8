#include "shell/PantallaPrincipal.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <cmath>

#include "board/EstJornada.h"
#include "board/EstLiga.h"
#include "board/MenuCambios.h"
#include "board/PantEstEquipo.h"
#include "board/TableroJornada.h"
#include "competition/Clasificacion.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "people/PantArbitros.h"
#include "people/PantGoles.h"
#include "people/PantPartido.h"
#include "people/PantallaInfo.h"
#include "reports/SalidaInformes.h"
#include "shell/AcercaDeTornelo.h"
#include "shell/CicloLiga.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/PublicarWeb.h"
#include "shell/TamanoInterfaz.h"
#include "shell/VentanaAyuda.h"
#include "tactics/PantTacticas.h"
#include "ui/BarraEstado.h"
#include "ui/CierreBloqueado.h"
#include "ui/CierreConEscape.h"
#include "ui/ColocarVentana.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"
#include "ui/NombresAccesibles.h"
#include "ui/PunteroEspera.h"
#include "ui/TextoQt.h"

namespace tornelo {

namespace {

const char* kTituloInicial = "Tornelo";
const char* kTituloCerrada = "Tornelo ";
QString CaptionEstJornada(int jornada, bool conBlanco) {
  return QString("Estadísticas de la jornada ") + (conBlanco ? " " : "") + QString::number(jornada);
}

// The width the menu bar needs for every menu title, none left in its overflow: the titles as
// the style sizes them, each after the spacing the bar puts before it. (The bar's own size
// hint holds only its first title: the board's width held the others, but only just.)
int AnchoMenus(const QMenuBar& barra) {
  const QStyle* estilo = barra.style();
  const int marco = estilo->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &barra);
  const int margen = estilo->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &barra);
  const int espacio = estilo->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &barra);
  // The first title starts past the frame, the margin and one spacing; the last must end inside
  // the frame on both sides.
  int ancho = 3 * marco + margen;
  for (QAction* a : barra.actions()) {
    if (!a->isVisible() || a->isSeparator()) continue;
    QStyleOptionMenuItem opcion;
    opcion.initFrom(&barra);
    opcion.menuItemType = QStyleOptionMenuItem::Normal;
    opcion.text = a->text();
    opcion.icon = a->icon();
    const QSize texto = barra.fontMetrics().size(Qt::TextShowMnemonic, a->text());
    ancho +=
        estilo->sizeFromContents(QStyle::CT_MenuBarItem, &opcion, texto, &barra).width() + espacio;
  }
  return ancho;
}

}  // namespace

PantallaPrincipal::PantallaPrincipal(Dialogos& dialogos, QWidget* padre)
    : QMainWindow(padre), dialogos_(dialogos) {
  setObjectName("PantallaPrincipal");
  setWindowTitle(kTituloInicial);
  CierreBloqueado::Instalar();
  CierreConEscape::Instalar(this);
  NombresAccesibles::Instalar();
  ColocarVentana::Instalar();
  tablero_ = new TableroJornada(estado_, dialogos_, this);
  setCentralWidget(tablero_);
  estJornada_ = new EstJornada(estado_, this);
  pantallaEquipos_ = new PantallaEquipos(dialogos_, this);
  pantallaNombres_ = new PantallaNombres(dialogos_, this);
  ciclo_ = new CicloLiga(estado_, dialogos_, this);
  tablas_ = new GestorTablas(*this, this);
  cambios_ = new MenuCambios(*this, tablas_->Estado(), this);
  CrearMenus();
  PonerEstadoMenus(false);
  connect(tablero_, &TableroJornada::ClasificacionPedida, tablas_,
          &GestorTablas::MostrarClasificacion);
  connect(tablero_, &TableroJornada::TablaPedida, tablas_, &GestorTablas::MostrarTablaX);
  connect(this, &PantallaPrincipal::ResultadoCambiado, tablas_, &GestorTablas::ResultadoCambiado);
  connect(Accion("MenuOpcionesZonas"), &QAction::triggered, tablas_, &GestorTablas::MarcadoDeZonas);

  connect(tablero_, &TableroJornada::Cambio, this, &PantallaPrincipal::MarcarCambio);
  connect(tablero_, &TableroJornada::Pintada, this,
          [this] { estJornada_->CalculaEstadisticasJornada(); });
  connect(tablero_, &TableroJornada::JornadaCambiada, this,
          [this](int jornada) { estJornada_->setWindowTitle(CaptionEstJornada(jornada, true)); });
  connect(tablero_, &TableroJornada::CuentaAtrasVencida, this,
          &PantallaPrincipal::ResultadoCambiado);
  connect(tablero_, &TableroJornada::EquiposIntercambiados, this,
          &PantallaPrincipal::RefrescarClasificacion);
  // The match sheet, from a match's dash on the board or a result in the cross-table.
  connect(tablero_, &TableroJornada::PartidoPedido, this,
          [this](int slot) { PantPartido::Abrir(*this, slot, nullptr, EsperanEdicion()); });
  connect(tablas_, &GestorTablas::PartidoPedido, this,
          [this](int hueco, QWidget* tablaX) { PantPartido::Abrir(*this, hueco, tablaX); });
  connect(tablero_, &TableroJornada::AyudaPedida, this, &PantallaPrincipal::MostrarAyuda);
  connect(tablero_, &TableroJornada::EquipoPedido, this, &PantallaPrincipal::AbrirFichaEquipo);
  connect(tablero_, &TableroJornada::ImpresionPedida, this, &PantallaPrincipal::ImprimirJornada);
  connect(tablero_, &TableroJornada::ExportacionPedida, this, &PantallaPrincipal::ExportarJornada);

  connect(cambios_, &MenuCambios::OtraJornada, this, [this](int jornada, bool conBlanco) {
    estJornada_->setWindowTitle(CaptionEstJornada(jornada, conBlanco));
  });
  connect(cambios_, &MenuCambios::Informe, this,
          [this](const QString& t) { MostrarEnBarraEstado(*statusBar(), t); });

  connect(ciclo_, &CicloLiga::LigaLista, this, &PantallaPrincipal::LigaLista);
  connect(ciclo_, &CicloLiga::Cerrando, tablas_, &GestorTablas::LigaCerrada);
  // The team card closes with the squad and player card it opened, before the league goes.
  connect(ciclo_, &CicloLiga::Cerrando, this, [this] {
    if (fichaEquipo_) fichaEquipo_->close();
  });
  connect(ciclo_, &CicloLiga::Cerrada, this, &PantallaPrincipal::LigaCerradaEnVentana);
  connect(ciclo_, &CicloLiga::Guardada, this, &PantallaPrincipal::LigaGuardada);
  connect(ciclo_, &CicloLiga::NuevaPedida, this, &PantallaPrincipal::EmpezarLigaNueva);
  connect(ciclo_, &CicloLiga::NombresPedidos, pantallaNombres_, &QWidget::show);
  connect(ciclo_, &CicloLiga::Importada, this, &PantallaPrincipal::MarcarCambio);
  connect(ciclo_, &CicloLiga::Actualizada, this, [this] {
    MarcarCambio();
    PintarJornada();
    RefrescarClasificacion();
  });
  connect(ciclo_, &CicloLiga::Informe, this,
          [this](const QString& t) { MostrarEnBarraEstado(*statusBar(), t); });

  connect(pantallaEquipos_, &PantallaEquipos::Elegido, pantallaNombres_, &PantallaNombres::Abrir);
  connect(pantallaEquipos_, &PantallaEquipos::Cancelado, this,
          &PantallaPrincipal::NuevaLigaCancelada);
  connect(pantallaNombres_, &PantallaNombres::NumeroACambiar, this,
          &PantallaPrincipal::EmpezarLigaNueva);
  connect(pantallaNombres_, &PantallaNombres::Cancelado, this,
          &PantallaPrincipal::NuevaLigaCancelada);
  connect(pantallaNombres_, &PantallaNombres::Aceptado, ciclo_, &CicloLiga::CrearFichero);
  statusBar()->setSizeGripEnabled(false);  // the window's size is fixed
  AjustarAltura();
}

PantallaPrincipal::~PantallaPrincipal() = default;

VentanaAyuda* PantallaPrincipal::Ayuda() const {
  return ayuda_;
}
EstLiga* PantallaPrincipal::VentanaEstLiga() const {
  return estLiga_;
}

// ---- Menus ----

QAction* PantallaPrincipal::NuevaAccion(QMenu* menu, const QString& nombre, const QString& texto,
                                        const QKeySequence& atajo) {
  QAction* a = menu->addAction(texto);
  a->setObjectName(nombre);
  if (!atajo.isEmpty()) a->setShortcut(atajo);
  return a;
}

QAction* PantallaPrincipal::Accion(const QString& nombre) const {
  return findChild<QAction*>(nombre);
}

void PantallaPrincipal::CrearMenus() {
  CrearMenuArchivo();
  CrearMenuOpciones();
  CrearMenuEstadisticas();
  CrearMenuEspecial();
  CrearMenuAyuda();
}

void PantallaPrincipal::CrearMenuArchivo() {
  QMenu* m = menuBar()->addMenu("&Archivo");
  QAction* abrir = NuevaAccion(m, "MenuArchivoAbrir", "&Abrir");
  // Ctrl+O as well, where other desktop programs open a file.
  abrir->setShortcuts({QKeySequence("Ctrl+A"), QKeySequence::Open});
  connect(abrir, &QAction::triggered, ciclo_, &CicloLiga::Abrir);
  connect(NuevaAccion(m, "MenuArchivoCerrar", "&Cerrar", QKeySequence("Ctrl+C")),
          &QAction::triggered, ciclo_, &CicloLiga::Cerrar);
  connect(NuevaAccion(m, "MenuArchivoGuardar", "&Guardar", QKeySequence("Ctrl+S")),
          &QAction::triggered, ciclo_, &CicloLiga::Guardar);
  menuComo_ = m->addMenu("Guardar C&omo");
  menuComo_->menuAction()->setObjectName("MenuArchivoComo");
  connect(NuevaAccion(menuComo_, "MenuArchivoGuardar3x", "Versión &3.x", QKeySequence("F3")),
          &QAction::triggered, ciclo_, &CicloLiga::GuardarVersion3x);
  NuevaAccion(menuComo_, "MenuArchivoGuardar4x", "Versión &4.x")->setEnabled(false);
  connect(NuevaAccion(m, "MenuArchivoNuevo", "&Nuevo", QKeySequence("Ctrl+N")), &QAction::triggered,
          ciclo_, &CicloLiga::Nueva);
  connect(NuevaAccion(m, "MenuArchivoPublicarWeb", "&Publicar Web…"), &QAction::triggered, this,
          [this] { PublicarWeb(estado_, dialogos_); });
  m->addSeparator();
  connect(NuevaAccion(m, "MenuArchivoImportar", "&Importar Temporada…"), &QAction::triggered,
          ciclo_, &CicloLiga::ImportarTemporada);
  connect(NuevaAccion(m, "MenuArchivoExportar", "&Exportar Temporada…"), &QAction::triggered,
          ciclo_, &CicloLiga::ExportarTemporada);
  connect(NuevaAccion(m, "MenuArchivoActualizar", "Ac&tualizar Resultados…"), &QAction::triggered,
          ciclo_, &CicloLiga::ActualizarResultados);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuArchivoSalir", "&Salir"), &QAction::triggered, this, &QWidget::close);
}

QAction* PantallaPrincipal::NuevaOpcion(QMenu* menu, const QString& nombre, const QString& texto,
                                        Flag Liga::*campo) {
  QAction* a = NuevaAccion(menu, nombre, texto);
  a->setCheckable(true);
  connect(a, &QAction::triggered, this, [this, a, campo] { CambiarOpcion(a, campo); });
  return a;
}

void PantallaPrincipal::CrearMenuOpciones() {
  QMenu* m = menuOpciones_ = menuBar()->addMenu("&Opciones");
  NuevaOpcion(m, "MenuOpcionesEstJornada", "&Estadísticas Jornada", &Liga::MostrarEstJornada)
      ->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesVerificar", "&Verificar Cambios", &Liga::VerificarCambios)
      ->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesParticular", "E&nfrentamientos Particulares", &Liga::Particulares)
      ->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesPartComp", "&Particulares Completos", &Liga::ParticularesCompletos);
  NuevaOpcion(m, "MenuOpcionesFlechas", "&Flechas Indicativas", &Liga::Flechas)->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesEvolucion", "&Actualizar Evolución", &Liga::ActualizarEvolucion);
  NuevaOpcion(m, "MenuOpcionesMostrarZonas", "&Mostrar Zonas", &Liga::MostrarZonas)
      ->setChecked(true);
  // The print layouts always fit the page: the item shows it and cannot be changed.
  QAction* redimension = NuevaAccion(m, "MenuOpcionesRedimension", "&Redimensionar al Imprimir");
  redimension->setCheckable(true);
  redimension->setChecked(true);
  redimension->setEnabled(false);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuOpcionesArbitros", "Ár&bitros"), &QAction::triggered, this,
          [this] { PantArbitros::Abrir(*this); });
  NuevaAccion(m, "MenuOpcionesZonas", "Marcado de &Zonas");
  m->addSeparator();
  m->addMenu(CrearMenuTamano(this));
}

void PantallaPrincipal::CrearMenuEstadisticas() {
  menuEstadisticas_ = menuBar()->addMenu("&Estadísticas");
  menuEstadisticas_->setObjectName("MenuEstadisticas");
  menuEstadisticas_->menuAction()->setObjectName("MenuEstadisticas");
  connect(NuevaAccion(menuEstadisticas_, "MenuEstadisticasLiga", "&Liga"), &QAction::triggered,
          this, &PantallaPrincipal::MostrarEstadisticasLiga);
  QMenu* jugadores = menuEstadisticas_->addMenu("&Jugadores");
  jugadores->menuAction()->setObjectName("MenuEstadisticasJugadores");
  for (int i = 0; i < kTiposLista; ++i) {
    const auto tipo = static_cast<TipoLista>(i);
    const std::string_view texto = kNombresListas[i];
    QAction* a = NuevaAccion(jugadores, "MenuJugadores" + Q(texto), "&" + Q(texto));
    connect(a, &QAction::triggered, this, [this, tipo] { PantGoles::Abrir(*this, tipo); });
  }
}

void PantallaPrincipal::CrearMenuEspecial() {
  menuEspecial_ = menuBar()->addMenu("&Cambios");
  menuEspecial_->setObjectName("MenuEspecial");
  menuEspecial_->menuAction()->setObjectName("MenuEspecial");
  QMenu* m = menuEspecial_;
  const auto item = [this, m](const char* nombre, const char* texto, void (MenuCambios::*orden)()) {
    connect(NuevaAccion(m, nombre, texto), &QAction::triggered, cambios_, orden);
  };
  item("MenuEspecialAleatorio", "&Aleatorio", &MenuCambios::Aleatorio);
  m->addSeparator();
  item("MenuEspecialBloquear", "&Bloquear Partidos", &MenuCambios::BloquearTodos);
  item("MenuEspecialDesbloquear", "&Desbloquear Partidos", &MenuCambios::DesbloquearTodos);
  m->addSeparator();
  item("MenuEspecialCambiar", "&Cambiar Jornada", &MenuCambios::CambiarJornadaActual);
  item("MenuEspecialCopiar", "C&opiar Jornada", &MenuCambios::CopiarJornadaActual);
  item("MenuEspecialRegenerar", "&Regenerar Jornadas", &MenuCambios::RegenerarJornadas);
  m->addSeparator();
  item("MenuEspecialContrastar", "Con&trastar Jugadores", &MenuCambios::ContrastarJugadores);
  item("MenuEspecialDesContrastar", "De&sContrastar Jugadores",
       &MenuCambios::DesContrastarJugadores);
  m->addSeparator();
  item("MenuEspecialGrabarEquipos", "&Grabar Equipos", &MenuCambios::GrabarEquipos);
  item("MenuEspecialGrabar", "Grabar &Jugadores", &MenuCambios::GrabarJugadores);
}

void PantallaPrincipal::CrearMenuAyuda() {
  QMenu* m = menuBar()->addMenu("&?");
  connect(NuevaAccion(m, "MenuAyudaContenidos", "&Contenidos"), &QAction::triggered, this,
          [this] { MostrarAyuda(0); });
  connect(NuevaAccion(m, "MenuAyudaAcerca", "&Acerca de Tornelo"), &QAction::triggered, this,
          [this] {
            AcercaDeTornelo acerca(this);
            acerca.exec();
          });
}

void PantallaPrincipal::PonerEstadoMenus(bool abierta) {
  for (const char* nombre : {"MenuArchivoCerrar", "MenuArchivoGuardar", "MenuArchivoComo",
                             "MenuArchivoPublicarWeb", "MenuArchivoExportar",
                             "MenuArchivoActualizar", "MenuOpcionesZonas", "MenuOpcionesArbitros"})
    Accion(nombre)->setEnabled(abierta);
  menuEstadisticas_->menuAction()->setEnabled(abierta);
  menuEspecial_->menuAction()->setVisible(abierta);
  tablero_->MostrarBotones(abierta);
  // F1 is the board's help while the board shows ("?" of its bar), the contents without it.
  Accion("MenuAyudaContenidos")->setShortcut(abierta ? QKeySequence() : QKeySequence::HelpContents);
}

void PantallaPrincipal::MarcasDeOpciones() {
  const Liga& l = estado_.liga;
  Accion("MenuOpcionesEstJornada")->setChecked(EsCierto(l.MostrarEstJornada));
  Accion("MenuOpcionesParticular")->setChecked(EsCierto(l.Particulares));
  Accion("MenuOpcionesPartComp")->setChecked(EsCierto(l.ParticularesCompletos));
  Accion("MenuOpcionesPartComp")->setEnabled(EsCierto(l.Particulares));
  Accion("MenuOpcionesEvolucion")->setChecked(EsCierto(l.ActualizarEvolucion));
  Accion("MenuOpcionesMostrarZonas")->setChecked(EsCierto(l.MostrarZonas));
  Accion("MenuOpcionesFlechas")->setChecked(EsCierto(l.Flechas));
  Accion("MenuOpcionesVerificar")->setChecked(EsCierto(l.VerificarCambios));
}

// ---- Options ----

void PantallaPrincipal::CambiarOpcion(QAction* accion, Flag Liga::*campo) {
  const bool marcada = accion->isChecked();
  if (campo == &Liga::MostrarEstJornada && marcada && !estado_.LigaAbierta) {
    accion->setChecked(false);  // nothing to show without a league
    return;
  }
  // Without a league there is nothing to store: the marks are set again when one opens.
  if (estado_.LigaAbierta) {
    estado_.liga.*campo = marcada ? kVerdadero : kFalso;
    MarcarCambio();
  }
  if (campo == &Liga::MostrarEstJornada) OpcionEstJornada(marcada);
  if (campo == &Liga::Particulares) OpcionParticulares(marcada);
  if (campo == &Liga::ActualizarEvolucion && marcada) tablas_->RefrescarEvoluciones();
  const bool refresca = campo == &Liga::Particulares || campo == &Liga::ParticularesCompletos ||
                        campo == &Liga::Flechas || campo == &Liga::MostrarZonas ||
                        (campo == &Liga::VerificarCambios && marcada);
  if (refresca) RefrescarClasificacion();
}

void PantallaPrincipal::OpcionEstJornada(bool marcada) {
  if (!marcada) {
    estJornada_->hide();
    return;
  }
  estJornada_->setWindowTitle(CaptionEstJornada(estado_.JornadaActual, false));
  MostrarEstJornada();
}

void PantallaPrincipal::OpcionParticulares(bool marcada) {
  if (estado_.LigaAbierta) estado_.liga.ParticularesCompletos = marcada ? kVerdadero : kFalso;
  QAction* completos = Accion("MenuOpcionesPartComp");
  completos->setChecked(marcada);
  completos->setEnabled(marcada);
}

// ---- League statistics ----

// The figures count every round whatever the standings' interval, in a table of their own:
// the standings' rows are not touched, so they need no recomputing here.
void PantallaPrincipal::MostrarEstadisticasLiga() {
  if (!estado_.LigaAbierta || estLiga_) return;
  auto* est = new EstLiga(dialogos_, this);
  est->setAttribute(Qt::WA_DeleteOnClose);
  bool hayPartidos = false;
  {
    PunteroEspera espera;
    hayPartidos = est->Rellenar(estado_, tablas_->Estado());
  }
  if (!hayPartidos) {
    delete est;
    dialogos_.Mensaje(EstLiga::MensajeSinPartidos(), "");
    return;
  }
  estLiga_ = est;
  connect(est, &EstLiga::Cerrada, this, &PantallaPrincipal::EstLigaCerrada);
  // The main window itself stays enabled: disabling it would disable the statistics window too,
  // which is one of its children.
  Companera::Abrir(est, EsperanEdicion(), this);
}

void PantallaPrincipal::EstLigaCerrada() {
  estLiga_ = nullptr;  // closed now, deleted later
  if (tablas_->Clasificacion() && tablas_->Clasificacion()->isVisible()) RefrescarClasificacion();
}

void PantallaPrincipal::PartidoAceptado() {
  tablas_->PartidoAceptado();
}

void PantallaPrincipal::RefrescarEvoluciones() {
  tablas_->RefrescarEvoluciones();
}

// Skipped by the standings while their window is closed.
void PantallaPrincipal::RefrescarClasificacion() {
  tablas_->RefrescarClasificacion();
}

void PantallaPrincipal::DatosEquipoCambiados() {
  CopiarSanciones(estado_, tablas_->Estado());
  RefrescarClasificacion();
  PintarJornada();
}

void PantallaPrincipal::MostrarEstado(const QString& texto) {
  statusBar()->showMessage(texto);
}

void PantallaPrincipal::MostrarListaPartidos(const ListaPartidos& lista, const QString& titulo) {
  tablas_->MostrarListaPartidos(lista, titulo);
}

// ---- Team card ----

void PantallaPrincipal::AbrirFichaEquipo(int equipo) {
  if (!estado_.LigaAbierta || equipo < 0 || equipo >= estado_.NumEquipos) return;
  if (fichaEquipo_ && fichaEquipo_->isVisible()) {
    fichaEquipo_->raise();
    return;
  }
  {
    const PunteroEspera espera;
    fichaEquipo_ = new PantallaInfo(*this, equipo, this);
  }
  // Both count or draw before they show: the busy pointer until they are up.
  connect(fichaEquipo_, &PantallaInfo::EstadisticasPedidas, this, [this](int e) {
    const PunteroEspera espera;
    AbrirDesdeFicha(new PantEstEquipo(*this, e, this));
  });
  connect(fichaEquipo_, &PantallaInfo::TacticasPedidas, this, [this](int e) {
    const PunteroEspera espera;
    AbrirDesdeFicha(new PantTacticas(*this, e, this));
  });
  Companera::Abrir(fichaEquipo_, EsperanEdicion(), this);
}

// The team chart and the team's tactics: the card waits while they are open.
void PantallaPrincipal::AbrirDesdeFicha(QWidget* ventana) {
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  Companera::Abrir(ventana, {fichaEquipo_}, fichaEquipo_);
}

PantallaInfo* PantallaPrincipal::FichaEquipo() const {
  return fichaEquipo_;
}

// The main controls and the standings window, when open: what waits while a window that edits
// the league (match sheet, team card) or counts it whole (league statistics) is open.
QList<QWidget*> PantallaPrincipal::EsperanEdicion() {
  QList<QWidget*> esperan = ControlesPrincipales();
  if (QWidget* clasificacion = tablas_->Clasificacion()) esperan.append(clasificacion);
  return esperan;
}

// ---- What the windows see ----

QList<QWidget*> PantallaPrincipal::ControlesPrincipales() {
  return {menuBar(), tablero_, estJornada_};
}

void PantallaPrincipal::PintarJornada() {
  tablero_->PintarJornada();  // the statistics box follows the board's repaint
}

// ---- The open league ----

void PantallaPrincipal::MarcarCambio() {
  estado_.Cambiado = true;
  tablero_->PonerRotuloJornada(QString::number(estado_.JornadaActual));
  setWindowTitle(QFile::decodeName(estado_.TituloFichero.c_str()) + "*");
}

void PantallaPrincipal::ConfigurarLigaAbierta() {
  estado_.LigaAbierta = true;
  PonerEstadoMenus(true);
  tablero_->PonerRotuloJornada(QString::number(estado_.JornadaActual));
  setWindowTitle(QFile::decodeName(estado_.TituloFichero.c_str()));
  estado_.PuntosVictoriaActual = estado_.liga.PuntosVictoria;
  MarcasDeOpciones();
  tablas_->LigaAbierta();
  estado_.Cambiado = false;
  activateWindow();
}

// A league was just read or created: the setup, the board and the statistics box.
void PantallaPrincipal::LigaLista() {
  ConfigurarLigaAbierta();
  tablero_->CrearTablero();
  AjustarAltura();
  if (EsCierto(estado_.liga.MostrarEstJornada)) {
    estJornada_->setWindowTitle(CaptionEstJornada(estado_.JornadaActual, false));
    MostrarEstJornada();
  } else {
    estJornada_->hide();
  }
}

void PantallaPrincipal::LigaCerradaEnVentana() {
  tablero_->BorrarTablero();
  PonerEstadoMenus(false);
  tablero_->PonerRotuloJornada("!!!!");
  setWindowTitle(kTituloCerrada);
  estJornada_->hide();
  AjustarAltura();
}

void PantallaPrincipal::AjustarAltura() {
  // At a fractional interface size the width comes back from the screen's pixels one short.
  const qreal escala = devicePixelRatioF();
  const int redondeo = escala == std::floor(escala) ? 0 : 1;
  const int ancho = std::max(tablero_->minimumWidth(), AnchoMenus(*menuBar()) + redondeo);
  // The status bar gets its own room below the board: an export's message must not cover the
  // last match.
  setFixedSize(ancho, menuBar()->heightForWidth(ancho) + tablero_->AlturaNecesaria() +
                          statusBar()->sizeHint().height());
  // A board grown with the league's teams stays on the screen, before the box is put beside it.
  if (isVisible()) ColocarVentana::Colocar(this);
}

void PantallaPrincipal::MostrarEstJornada() {
  estJornada_->CalculaEstadisticasJornada();
  ColocarEstJornada();
  estJornada_->show();
  // Once more when the window manager has framed both windows: their frames are measured then.
  QTimer::singleShot(300, this, [this] {
    if (estJornada_->isVisible()) ColocarEstJornada();
  });
}

// Right under the main window when it fits there, otherwise beside it: never over the menus or
// the board. On a small screen (or a large interface size) the main window makes room, and the
// box, made smaller, scrolls its figures.
void PantallaPrincipal::ColocarEstJornada() {
  const QScreen* pantalla = screen();
  if (!pantalla) return;
  const QRect marcoCaja = ColocarVentana::Marco(estJornada_);
  const QSize marcos = marcoCaja.size() - estJornada_->size();
  const SitiosJuntos sitios = SitiosJunto(frameGeometry(), estJornada_->TamanoCompleto() + marcos,
                                          pantalla->availableGeometry());
  if (sitios.ancla.topLeft() != frameGeometry().topLeft()) move(sitios.ancla.topLeft());
  estJornada_->PonerTamanoMaximo(sitios.caja.size() - marcos);
  estJornada_->move(sitios.caja.topLeft());
}

// ---- File menu ----

void PantallaPrincipal::ArrancarCon(const QString& lineaDeOrdenes) {
  if (!lineaDeOrdenes.isEmpty()) IntentarAbrirFichero(RutaDeLineaDeOrdenes(lineaDeOrdenes));
}

bool PantallaPrincipal::IntentarAbrirFichero(const QString& ruta) {
  return ciclo_->IntentarAbrirFichero(ruta);
}

void PantallaPrincipal::closeEvent(QCloseEvent* ev) {
  if (!ciclo_->SaldarParaSalir()) {
    ev->ignore();
    return;
  }
  if (ayuda_) ayuda_->close();
  ev->accept();
}

void PantallaPrincipal::changeEvent(QEvent* ev) {
  QMainWindow::changeEvent(ev);
  if (ev->type() != QEvent::WindowStateChange) return;
  // The statistics box is a tool window of the main window: the window manager minimises and
  // restores it with its owner. Hiding it here and showing it during the restore made openbox
  // minimise the whole group again.
  PantallaClasificacion* clasificacion = tablas_->Clasificacion();
  if (isMinimized()) {
    // The standings and the statistics box go with the main window and come back with it.
    clasificacionOculta_ = clasificacion && clasificacion->isVisible();
    if (clasificacionOculta_) clasificacion->hide();
    cajaOculta_ = estJornada_->isVisible();
    if (cajaOculta_) estJornada_->hide();
    companerasPendientes_ = true;
  } else if (companerasPendientes_) {
    // Showing a window that belongs to one the window manager is still restoring makes some
    // managers (openbox) minimise the whole group again: wait until the restore is over.
    QTimer::singleShot(0, this, &PantallaPrincipal::DevolverCompaneras);
  }
}

void PantallaPrincipal::showEvent(QShowEvent* ev) {
  QMainWindow::showEvent(ev);
  if (companerasPendientes_) QTimer::singleShot(0, this, &PantallaPrincipal::DevolverCompaneras);
}

void PantallaPrincipal::DevolverCompaneras() {
  if (!companerasPendientes_ || isMinimized() || !isVisible()) return;  // the next show does it
  companerasPendientes_ = false;
  PantallaClasificacion* clasificacion = tablas_->Clasificacion();
  if (clasificacionOculta_ && clasificacion) clasificacion->show();
  clasificacionOculta_ = false;
  if (cajaOculta_ && estado_.LigaAbierta && EsCierto(estado_.liga.MostrarEstJornada))
    MostrarEstJornada();
  cajaOculta_ = false;
}

void PantallaPrincipal::LigaGuardada() {
  tablero_->PonerRotuloJornada(QString::number(estado_.JornadaActual));
  setWindowTitle(QFile::decodeName(estado_.TituloFichero.c_str()));
}

void PantallaPrincipal::EmpezarLigaNueva() {
  pantallaEquipos_->Reiniciar();
  pantallaEquipos_->show();
}

void PantallaPrincipal::NuevaLigaCancelada() {
  activateWindow();
}

void PantallaPrincipal::MostrarAyuda(int tema) {
  if (!ayuda_) ayuda_ = new VentanaAyuda(this);
  ayuda_->MostrarTema(tema);
}

void PantallaPrincipal::ImprimirJornada() {
  const auto resultado = SalidaInformes::ImprimirJornada(estado_, estado_.JornadaActual);
  if (resultado.papel != ResultadoPapel::Correcto) {
    Avisar(dialogos_, MensajeDe(resultado.papel));
  } else if (!resultado.estado.isEmpty()) {
    MostrarEnBarraEstado(*statusBar(), resultado.estado);
  }
}

void PantallaPrincipal::ExportarJornada() {
  const QString texto = SalidaInformes::ExportarJornada(estado_, estado_.JornadaActual);
  if (!texto.isEmpty()) MostrarEnBarraEstado(*statusBar(), texto);
}

}  // namespace tornelo
