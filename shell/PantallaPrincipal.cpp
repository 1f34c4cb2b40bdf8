#include "shell/PantallaPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <chrono>
#include <filesystem>
#include <random>

#include "board/EstJornada.h"
#include "board/EstLiga.h"
#include "board/HerramientasJornada.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "people/PantPartido.h"
#include "league/Calendario.h"
#include "league/Intercambio.h"
#include "people/Contraste.h"
#include "reports/SalidaInformes.h"
#include "shell/AcercaDeTornelo.h"
#include "shell/Dialogos.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/VentanaAyuda.h"

namespace tornelo {

const char* const kFiltroLigas = "Archivos de ligas (*.mpw);;Archivos Backup (*.mp$);;Todos (*.*)";

namespace {

const char* kTituloInicial = "Tornelo";
const char* kTituloCerrada = "Tornelo ";
const char* kPreguntaRegenerar =
    "Esta acción recalculará todos los ENFRENTAMIENTOS a partir de la PRIMERA JORNADA"
    "           (¡¡¡ SE BORRAN TODOS LOS DATOS DE LOS PARTIDOS !!!)";

std::string RutaLocal(const QString& ruta) {
  return QFile::encodeName(ruta).toStdString();
}

// A path without a folder is refused: the file would land wherever the program happens to run.
bool TieneCarpeta(const QString& ruta) {
  return ruta.contains('/') || ruta.contains(QDir::separator());
}

QString CaptionEstJornada(int jornada, bool conBlanco) {
  return QString("Estadísticas de la jornada ") + (conBlanco ? " " : "") + QString::number(jornada);
}

}  // namespace

QString RutaDeLineaDeOrdenes(const QString& linea) {
  if (linea.startsWith('"')) return linea.mid(1, linea.size() - 2);
  return linea;
}

PantallaPrincipal::PantallaPrincipal(Dialogos& dialogos, QWidget* padre)
    : QMainWindow(padre), dialogos_(dialogos) {
  setObjectName("PantallaPrincipal");
  setWindowTitle(kTituloInicial);
  tablero_ = new TableroJornada(estado_, dialogos_, this);
  setCentralWidget(tablero_);
  estJornada_ = new EstJornada(estado_, this);
  pantallaEquipos_ = new PantallaEquipos(dialogos_, this);
  pantallaNombres_ = new PantallaNombres(dialogos_, this);
  CrearMenus();
  PonerEstadoMenus(false);
  tablas_ = new GestorTablas(*this, dialogos_);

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
          [this](int slot) { PantPartido::Abrir(*this, slot); });
  connect(tablas_, &GestorTablas::PartidoPedido, this,
          [this](int hueco, QWidget* tablaX) { PantPartido::Abrir(*this, hueco, tablaX); });
  connect(tablero_, &TableroJornada::AyudaPedida, this, &PantallaPrincipal::MostrarAyuda);
  connect(tablero_, &TableroJornada::ImpresionPedida, this, &PantallaPrincipal::ImprimirJornada);
  connect(tablero_, &TableroJornada::ExportacionPedida, this, &PantallaPrincipal::ExportarJornada);

  connect(pantallaEquipos_, &PantallaEquipos::Elegido, pantallaNombres_, &PantallaNombres::Abrir);
  connect(pantallaEquipos_, &PantallaEquipos::Cancelado, this,
          &PantallaPrincipal::NuevaLigaCancelada);
  connect(pantallaNombres_, &PantallaNombres::NumeroACambiar, this, [this] {
    pantallaEquipos_->Reiniciar();
    pantallaEquipos_->show();
  });
  connect(pantallaNombres_, &PantallaNombres::Cancelado, this,
          &PantallaPrincipal::NuevaLigaCancelada);
  connect(pantallaNombres_, &PantallaNombres::Aceptado, this, &PantallaPrincipal::CrearFicheroLiga);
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
  QMenu* m = menuBar()->addMenu("Archivo");
  connect(NuevaAccion(m, "MenuArchivoAbrir", "Abrir", QKeySequence("Ctrl+A")), &QAction::triggered,
          this, &PantallaPrincipal::AbrirLiga);
  connect(NuevaAccion(m, "MenuArchivoCerrar", "Cerrar", QKeySequence("Ctrl+C")),
          &QAction::triggered, this, &PantallaPrincipal::Cerrar);
  connect(NuevaAccion(m, "MenuArchivoGuardar", "Guardar", QKeySequence("Ctrl+S")),
          &QAction::triggered, this, &PantallaPrincipal::GuardarLiga);
  menuComo_ = m->addMenu("Guardar Como");
  menuComo_->menuAction()->setObjectName("MenuArchivoComo");
  connect(NuevaAccion(menuComo_, "MenuArchivoGuardar3x", "Versión 3.x", QKeySequence("F3")),
          &QAction::triggered, this, &PantallaPrincipal::GuardarVersion3x);
  NuevaAccion(menuComo_, "MenuArchivoGuardar4x", "Versión 4.x")->setEnabled(false);
  connect(NuevaAccion(m, "MenuArchivoNuevo", "Nuevo", QKeySequence("Ctrl+N")), &QAction::triggered,
          this, &PantallaPrincipal::NuevaLiga);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuArchivoSalir", "Salir"), &QAction::triggered, this,
          &PantallaPrincipal::Salir);
}

QAction* PantallaPrincipal::NuevaOpcion(QMenu* menu, const QString& nombre, const QString& texto,
                                        Flag Liga::*campo) {
  QAction* a = NuevaAccion(menu, nombre, texto);
  a->setCheckable(true);
  connect(a, &QAction::triggered, this, [this, a, campo] { CambiarOpcion(a, campo); });
  return a;
}

void PantallaPrincipal::CrearMenuOpciones() {
  QMenu* m = menuOpciones_ = menuBar()->addMenu("Opciones");
  NuevaOpcion(m, "MenuOpcionesEstJornada", "Estadísticas Jornada", &Liga::MostrarEstJornada)
      ->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesVerificar", "Verificar Cambios", &Liga::VerificarCambios)
      ->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesParticular", "Enfrentamientos Particulares", &Liga::Particulares)
      ->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesPartComp", "Particulares Completos", &Liga::ParticularesCompletos);
  NuevaOpcion(m, "MenuOpcionesFlechas", "Flechas Indicativas", &Liga::Flechas)->setChecked(true);
  NuevaOpcion(m, "MenuOpcionesEvolucion", "Actualizar Evolución", &Liga::ActualizarEvolucion);
  NuevaOpcion(m, "MenuOpcionesMostrarZonas", "Mostrar Zonas", &Liga::MostrarZonas)
      ->setChecked(true);
  // The print layouts always fit the page: the item shows it and cannot be changed.
  QAction* redimension = NuevaAccion(m, "MenuOpcionesRedimension", "Redimensionar al Imprimir");
  redimension->setCheckable(true);
  redimension->setChecked(true);
  redimension->setEnabled(false);
  m->addSeparator();
  NuevaAccion(m, "MenuOpcionesArbitros", "Árbitros");
  NuevaAccion(m, "MenuOpcionesZonas", "Marcado de Zonas");
}

void PantallaPrincipal::CrearMenuEstadisticas() {
  menuEstadisticas_ = menuBar()->addMenu("Estadísticas");
  menuEstadisticas_->menuAction()->setObjectName("MenuEstadisticas");
  connect(NuevaAccion(menuEstadisticas_, "MenuEstadisticasLiga", "Liga"), &QAction::triggered, this,
          &PantallaPrincipal::MostrarEstadisticasLiga);
  QMenu* jugadores = menuEstadisticas_->addMenu("Jugadores");
  for (const char* texto : {"Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"})
    jugadores->addAction(texto);
}

void PantallaPrincipal::CrearMenuEspecial() {
  menuEspecial_ = menuBar()->addMenu("Cambios");
  menuEspecial_->menuAction()->setObjectName("MenuEspecial");
  QMenu* m = menuEspecial_;
  connect(NuevaAccion(m, "MenuEspecialAleatorio", "Aleatorio"), &QAction::triggered, this,
          &PantallaPrincipal::Aleatorio);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuEspecialBloquear", "Bloquear Partidos"), &QAction::triggered, this,
          &PantallaPrincipal::BloquearTodos);
  connect(NuevaAccion(m, "MenuEspecialDesbloquear", "Desbloquear Partidos"), &QAction::triggered,
          this, &PantallaPrincipal::DesbloquearTodos);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuEspecialCambiar", "Cambiar Jornada"), &QAction::triggered, this,
          &PantallaPrincipal::CambiarJornadaActual);
  connect(NuevaAccion(m, "MenuEspecialCopiar", "Copiar Jornada"), &QAction::triggered, this,
          &PantallaPrincipal::CopiarJornadaActual);
  connect(NuevaAccion(m, "MenuEspecialRegenerar", "Regenerar Jornadas"), &QAction::triggered, this,
          &PantallaPrincipal::RegenerarJornadas);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuEspecialContrastar", "Contrastar Jugadores"), &QAction::triggered,
          this, &PantallaPrincipal::ContrastarJugadores);
  connect(NuevaAccion(m, "MenuEspecialDesContrastar", "DesContrastar Jugadores"),
          &QAction::triggered, this, &PantallaPrincipal::DesContrastarJugadores);
  m->addSeparator();
  connect(NuevaAccion(m, "MenuEspecialGrabarEquipos", "Grabar Equipos"), &QAction::triggered, this,
          &PantallaPrincipal::GrabarEquipos);
  connect(NuevaAccion(m, "MenuEspecialGrabar", "Grabar Jugadores"), &QAction::triggered, this,
          &PantallaPrincipal::GrabarJugadores);
}

void PantallaPrincipal::CrearMenuAyuda() {
  QMenu* m = menuBar()->addMenu("?");
  connect(NuevaAccion(m, "MenuAyudaContenidos", "Contenidos"), &QAction::triggered, this,
          [this] { MostrarAyuda(0); });
  connect(NuevaAccion(m, "MenuAyudaAcerca", "Acerca de Tornelo"), &QAction::triggered, this,
          [this] {
            AcercaDeTornelo acerca(this);
            acerca.exec();
          });
}

void PantallaPrincipal::PonerEstadoMenus(bool abierta) {
  for (const char* nombre : {"MenuArchivoCerrar", "MenuArchivoGuardar", "MenuArchivoComo",
                             "MenuOpcionesZonas", "MenuOpcionesArbitros"})
    Accion(nombre)->setEnabled(abierta);
  menuEstadisticas_->menuAction()->setEnabled(abierta);
  menuEspecial_->menuAction()->setVisible(abierta);
  tablero_->MostrarBotones(abierta);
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
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  VentanasActivas(false);
  auto* est = new EstLiga(this);
  est->setAttribute(Qt::WA_DeleteOnClose);
  const bool hayPartidos = est->Rellenar(estado_, tablas_->Estado());
  QGuiApplication::restoreOverrideCursor();
  if (!hayPartidos) {
    delete est;
    dialogos_.Mensaje(EstLiga::MensajeSinPartidos(), "");
    VentanasActivas(true);
    activateWindow();
    return;
  }
  estLiga_ = est;
  connect(est, &EstLiga::Cerrada, this, &PantallaPrincipal::EstLigaCerrada);
  est->show();
  est->raise();
  est->activateWindow();
}

void PantallaPrincipal::VentanasActivas(bool activas) {
  menuBar()->setEnabled(activas);
  tablero_->setEnabled(activas);
  // The box is enabled again whatever its option: a hidden box keeps its state until the option
  // shows it again, and it must not come back disabled.
  estJornada_->setEnabled(activas);
  if (QWidget* clasificacion = tablas_->Clasificacion()) clasificacion->setEnabled(activas);
}

void PantallaPrincipal::EstLigaCerrada() {
  estLiga_ = nullptr;  // closed now, deleted later
  VentanasActivas(true);
  if (tablas_->Clasificacion() && tablas_->Clasificacion()->isVisible()) RefrescarClasificacion();
  activateWindow();
}

// Skipped by the standings while their window is closed.
void PantallaPrincipal::PartidoAceptado() {
  tablas_->PartidoAceptado();
}

void PantallaPrincipal::MostrarEstado(const QString& texto) {
  statusBar()->showMessage(texto);
}

void PantallaPrincipal::RefrescarClasificacion() {
  tablas_->RefrescarClasificacion();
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

void PantallaPrincipal::CerrarLiga() {
  tablas_->LigaCerrada();
  CerrarEstado(estado_);
  tablero_->BorrarTablero();
  PonerEstadoMenus(false);
  tablero_->PonerRotuloJornada("!!!!");
  setWindowTitle(kTituloCerrada);
  estJornada_->hide();
  AjustarAltura();
}

void PantallaPrincipal::AjustarAltura() {
  const int ancho = std::max(tablero_->minimumWidth(), menuBar()->sizeHint().width());
  setFixedSize(ancho, menuBar()->heightForWidth(ancho) + tablero_->AlturaNecesaria());
}

void PantallaPrincipal::MostrarEstJornada() {
  estJornada_->CalculaEstadisticasJornada();
  ColocarEstJornada();
  estJornada_->show();
}

// Right under the main window, when it still fits on the screen.
void PantallaPrincipal::ColocarEstJornada() {
  const QRect marco = frameGeometry();
  const QScreen* pantalla = screen();
  const int alto = estJornada_->frameGeometry().height();
  if (!pantalla || pantalla->geometry().height() > marco.bottom() + 1 + alto)
    estJornada_->move(marco.left(), marco.bottom() + 1);
}

// ---- File menu ----

void PantallaPrincipal::MostrarAviso(Aviso aviso) {
  const TextoAviso t = TextosDe(aviso);
  dialogos_.Mensaje(QString::fromUtf8(t.mensaje.data(), t.mensaje.size()),
                    QString::fromUtf8(t.titulo.data(), t.titulo.size()));
}

void PantallaPrincipal::ArrancarCon(const QString& lineaDeOrdenes) {
  if (!lineaDeOrdenes.isEmpty()) IntentarAbrirFichero(RutaDeLineaDeOrdenes(lineaDeOrdenes));
}

bool PantallaPrincipal::IntentarAbrirFichero(const QString& ruta) {
  const Aviso aviso = AbrirFicheroLiga(RutaLocal(ruta), estado_);
  if (aviso != Aviso::Ninguno) {
    MostrarAviso(aviso);
    return false;
  }
  LigaLista();
  return true;
}

bool PantallaPrincipal::GuardarYCerrarConAviso() {
  const Aviso aviso = tornelo::GuardarYCerrar(estado_);
  if (aviso != Aviso::Ninguno) {
    MostrarAviso(aviso);
    return false;
  }
  CerrarLiga();
  return true;
}

void PantallaPrincipal::AbrirLiga() {
  if (estado_.LigaAbierta) {
    if (estado_.Cambiado) {
      switch (dialogos_.Pregunta("¿Guardas los cambios?", "Aviso", Botones::SiNoCancelar,
                                 Respuesta::Si)) {
        case Respuesta::Si:
          if (!GuardarYCerrarConAviso()) return;
          break;
        case Respuesta::No:
          CerrarLiga();
          break;
        default:
          return;
      }
    } else {
      CerrarLiga();
    }
  }
  for (;;) {
    const QString ruta = dialogos_.FicheroAbrir(kFiltroLigas).trimmed();
    if (ruta.isEmpty()) return;
    if (!TieneCarpeta(ruta)) {
      MostrarAviso(Aviso::DebeIntroducirNombre);
      continue;
    }
    if (IntentarAbrirFichero(ruta)) return;
  }
}

void PantallaPrincipal::Cerrar() {
  if (!estado_.LigaAbierta) return;
  if (!estado_.Cambiado) {
    CerrarLiga();
    return;
  }
  switch (
      dialogos_.Pregunta("¿Guardas los cambios?", "Aviso", Botones::SiNoCancelar, Respuesta::Si)) {
    case Respuesta::Si:
      GuardarYCerrarConAviso();
      break;
    case Respuesta::No:
      CerrarLiga();
      break;
    default:
      break;
  }
}

bool PantallaPrincipal::SaldarParaSalir() {
  if (!estado_.LigaAbierta) return true;
  if (!estado_.Cambiado) {
    CerrarLiga();
    return true;
  }
  switch (
      dialogos_.Pregunta("¿Guardas los cambios?", "Aviso", Botones::SiNoCancelar, Respuesta::Si)) {
    case Respuesta::Si:
      return GuardarYCerrarConAviso();
    case Respuesta::No:
      CerrarLiga();
      return true;
    default:
      return false;
  }
}

void PantallaPrincipal::Salir() {
  close();
}

void PantallaPrincipal::closeEvent(QCloseEvent* ev) {
  if (!SaldarParaSalir()) {
    ev->ignore();
    return;
  }
  if (ayuda_) ayuda_->close();
  ev->accept();
}

void PantallaPrincipal::changeEvent(QEvent* ev) {
  QMainWindow::changeEvent(ev);
  if (ev->type() != QEvent::WindowStateChange) return;
  const bool conCaja = estado_.LigaAbierta && EsCierto(estado_.liga.MostrarEstJornada);
  PantallaClasificacion* clasificacion = tablas_->Clasificacion();
  if (isMinimized()) {
    if (conCaja) estJornada_->hide();
    // The standings go with the main window and come back with it.
    clasificacionOculta_ = clasificacion && clasificacion->isVisible();
    if (clasificacionOculta_) clasificacion->hide();
  } else {
    if (conCaja) estJornada_->show();
    if (clasificacionOculta_ && clasificacion) clasificacion->show();
    clasificacionOculta_ = false;
  }
}

void PantallaPrincipal::GuardarLiga() {
  if (estado_.LigaAbierta) GuardarCon(tornelo::GuardarLiga);
}

void PantallaPrincipal::GuardarVersion3x() {
  if (!estado_.LigaAbierta) return;
  if (dialogos_.Pregunta("Estás Seguro ?", QString(), Botones::SiNo, Respuesta::Si) !=
      Respuesta::Si)
    return;
  GuardarCon(tornelo::GuardarVersion3x);
}

void PantallaPrincipal::GuardarCon(Aviso (*guardar)(EstadoLiga&,
                                                    const std::function<bool()>& reintentar)) {
  bool reintentado = false;
  const Aviso aviso = guardar(estado_, [&] {
    reintentado =
        dialogos_.Pregunta("No se pudo guardar el archivo", "Error", Botones::ReintentarCancelar,
                           Respuesta::Reintentar) == Respuesta::Reintentar;
    return reintentado;
  });
  if (aviso == Aviso::Ninguno) {
    tablero_->PonerRotuloJornada(QString::number(estado_.JornadaActual));
    setWindowTitle(QFile::decodeName(estado_.TituloFichero.c_str()));
  } else if (reintentado) {
    // The retry failed as well: say so rather than leave the user thinking it was saved.
    MostrarAviso(Aviso::NoSePudoGuardar);
  }
}

// ---- New league ----

void PantallaPrincipal::NuevaLiga() {
  if (estado_.LigaAbierta) {
    if (estado_.Cambiado) {
      if (dialogos_.Pregunta("Hay un fichero abierto. ¿Continuas?", "Aviso", Botones::SiNo,
                             Respuesta::Si) != Respuesta::Si)
        return;
      if (!GuardarYCerrarConAviso()) return;
    } else {
      CerrarLiga();
    }
  }
  pantallaEquipos_->Reiniciar();
  pantallaEquipos_->show();
}

void PantallaPrincipal::NuevaLigaCancelada() {
  activateWindow();
}

void PantallaPrincipal::CrearFicheroLiga(const std::vector<std::string>& nombres) {
  EstadoLiga nuevo;
  nuevo.liga = CrearLigaNueva(nombres);
  nuevo.NumEquipos = static_cast<uint8_t>(nombres.size());
  nuevo.NumJornadas = static_cast<uint8_t>(JornadasDe(nuevo.NumEquipos));
  nuevo.VersionFichero = kVersionActual;
  for (;;) {
    const QString ruta = dialogos_.FicheroGuardar(kFiltroLigas, "mpw").trimmed();
    if (ruta.isEmpty()) {
      // Back to the names as typed.
      pantallaNombres_->show();
      return;
    }
    if (!TieneCarpeta(ruta)) {
      MostrarAviso(Aviso::DebeIntroducirNombre);
      continue;
    }
    const QFileInfo info(ruta);
    if (info.exists() && info.size() > 0 &&
        dialogos_.Pregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Botones::SiNo,
                           Respuesta::Si) != Respuesta::Si)
      continue;
    nuevo.RutaFichero = RutaLocal(ruta);
    nuevo.TituloFichero = TituloDe(nuevo.RutaFichero);
    const std::string error = EscribirLigaNueva(nuevo);
    if (!error.empty()) {
      dialogos_.Mensaje(QString::fromLocal8Bit(error.c_str()), QString());
      dialogos_.Mensaje("Error en la creación del fichero", "Error");
      continue;
    }
    ValoresLigaAbierta(nuevo);
    estado_ = std::move(nuevo);
    LigaLista();
    return;
  }
}

void PantallaPrincipal::RegenerarJornadas() {
  if (!estado_.LigaAbierta) return;
  if (dialogos_.Pregunta(kPreguntaRegenerar, "IMPORTANTE", Botones::SiNo, Respuesta::No) !=
      Respuesta::Si)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tornelo::RegenerarJornadas(estado_.liga, estado_.NumEquipos);
  tablero_->PintarJornada();
  RefrescarClasificacion();
  MarcarCambio();
  QApplication::restoreOverrideCursor();
}

// ---- Round tools ----

void PantallaPrincipal::Aleatorio() {
  if (!estado_.LigaAbierta) return;
  if (dialogos_.Pregunta("¿Estás seguro?", "Aviso", Botones::SiNo, Respuesta::Si) != Respuesta::Si)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MarcarCambio();
  std::mt19937 generador(
      static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  ResultadosAleatorios(estado_, tablas_->Estado(), [&] { return uniforme(generador); });
  tablero_->PintarJornada();
  QApplication::restoreOverrideCursor();
  RefrescarClasificacion();
}

void PantallaPrincipal::BloquearTodos() {
  if (!estado_.LigaAbierta) return;
  tornelo::BloquearPartidos(estado_);
  MarcarCambio();
  tablero_->PintarJornada();
}

void PantallaPrincipal::DesbloquearTodos() {
  if (!estado_.LigaAbierta) return;
  tornelo::DesbloquearPartidos(estado_);
  MarcarCambio();
  tablero_->PintarJornada();
}

std::optional<int> PantallaPrincipal::PedirJornadaDestino(const QString& texto,
                                                          const QString& titulo,
                                                          const QString& error) {
  const std::optional<QString> respuesta =
      dialogos_.Entrada(texto, titulo, QString::number(estado_.JornadaActual));
  if (!respuesta) return std::nullopt;
  const DestinoJornada destino = LeerDestinoJornada(respuesta->toStdString(), estado_);
  if (destino.tipo == DestinoJornada::Tipo::Rechazado) dialogos_.Mensaje(error, "Error");
  if (destino.tipo != DestinoJornada::Tipo::Valido) return std::nullopt;
  return destino.jornada;
}

void PantallaPrincipal::MostrarOtraJornada(bool captionConBlanco) {
  MarcarCambio();  // also puts the new round on its button
  tablero_->PintarJornada();
  estJornada_->setWindowTitle(CaptionEstJornada(estado_.JornadaActual, captionConBlanco));
}

void PantallaPrincipal::CopiarJornadaActual() {
  if (!estado_.LigaAbierta) return;
  const std::optional<int> destino =
      PedirJornadaDestino("Introduce la Jornada a donde vas a copiar la Jornada Actual",
                          "Copiar Jornada Actual", "No se puede Copiar la Jornada");
  if (!destino) return;
  tornelo::CopiarJornada(estado_, *destino);
  MostrarOtraJornada(true);
}

void PantallaPrincipal::CambiarJornadaActual() {
  if (!estado_.LigaAbierta) return;
  const std::optional<int> destino = PedirJornadaDestino(
      "Introduce el nuevo número de jornada ", "Cambio de jornada", "No se puede Cambiar Jornada");
  if (!destino) return;
  tornelo::CambiarJornada(estado_, *destino);
  MostrarOtraJornada(false);
}

bool PantallaPrincipal::ConfirmarTodosLosJugadores(const QString& pregunta) {
  if (!HayJugadores(estado_.liga, estado_.NumEquipos)) {
    dialogos_.Mensaje("No Hay Jugadores", QString());
    return false;
  }
  return dialogos_.Pregunta(pregunta, "IMPORTANTE", Botones::SiNo, Respuesta::No) == Respuesta::Si;
}

void PantallaPrincipal::ContrastarJugadores() {
  if (!estado_.LigaAbierta) return;
  if (!ConfirmarTodosLosJugadores(
          "Estás Seguro de que deseas CONTRASTAR los datos de todos los JUGADORES ?"))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ContrastarTodos(estado_.liga, estado_.NumEquipos);
  MarcarCambio();
  QApplication::restoreOverrideCursor();
}

void PantallaPrincipal::DesContrastarJugadores() {
  if (!estado_.LigaAbierta) return;
  if (!ConfirmarTodosLosJugadores(
          "Estás Seguro de que deseas DESCONTRASTAR los datos de todos los JUGADORES ?"))
    return;
  DesContrastarTodos(estado_.liga, estado_.NumEquipos);
  MarcarCambio();
}

void PantallaPrincipal::MostrarAyuda(int tema) {
  if (!ayuda_) ayuda_ = new VentanaAyuda(this);
  ayuda_->MostrarTema(tema);
}

void PantallaPrincipal::ImprimirJornada() {
  const auto resultado = SalidaInformes::ImprimirJornada(estado_, estado_.JornadaActual);
  if (resultado.papel != ResultadoPapel::Correcto) {
    const MensajePapel m = MensajeDe(resultado.papel);
    dialogos_.Mensaje(QString::fromUtf8(m.mensaje.data(), m.mensaje.size()),
                      QString::fromUtf8(m.titulo.data(), m.titulo.size()));
  } else if (!resultado.estado.isEmpty()) {
    statusBar()->showMessage(resultado.estado);
  }
}

void PantallaPrincipal::ExportarJornada() {
  const QString texto = SalidaInformes::ExportarJornada(estado_, estado_.JornadaActual);
  if (!texto.isEmpty()) statusBar()->showMessage(texto);
}

void PantallaPrincipal::GrabarEquipos() {
  if (!estado_.LigaAbierta) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ResultadoExportacion r = ExportarEquipos(estado_, SalidaInformes::CarpetaBase());
  QApplication::restoreOverrideCursor();
  MostrarExportacion(r);
}

void PantallaPrincipal::GrabarJugadores() {
  if (!estado_.LigaAbierta) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ResultadoExportacion r = ExportarJugadores(estado_, SalidaInformes::CarpetaBase());
  QApplication::restoreOverrideCursor();
  MostrarExportacion(r);
}

// Failed entries are skipped without a word; the status bar only names where the files went.
void PantallaPrincipal::MostrarExportacion(const ResultadoExportacion& r) {
  if (r.escritos > 0) statusBar()->showMessage("Guardado en " + SalidaInformes::Texto(r.carpeta));
}

}  // namespace tornelo
