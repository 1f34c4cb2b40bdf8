// The monkey: the demo league in the real main window, with random clicks, double clicks, drags
// and keys sent to random visible widgets of every window it reaches, and every question
// answered at random. Every few hundred events the league must still hold together (teams in
// range, goals up to 19, line-up numbers in the squad, contrasted totals as a fresh count gives
// them) and must survive a save and a read back unchanged. A crash, a hang or a broken league
// prints the seed and the event number so the run can be replayed.
//
// Usage: tornelo-mono [SECONDS [SEED]]  (also MONKEY_SECS and MONKEY_SEED)
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <thread>

#include "formats/FicheroLiga.h"
#include "people/Contraste.h"
#include "people/LigaDemo.h"
#include "people/PantLista.h"
#include "people/PantallaInfo.h"
#include "reports/SalidaInformes.h"
#include "shell/PantallaPrincipal.h"
#include "ui/Companera.h"
#include "ui/Dialogos.h"

namespace tornelo {
namespace {

using Reloj = std::chrono::steady_clock;

constexpr int kEventosEntreComprobaciones = 300;
constexpr unsigned kAccionesPorCierre = 4;  // one close box in about forty events
constexpr int kSegundosSinRespuesta = 30;   // longer than any one step may take

std::atomic<long> gEvento{0};

const char* ClaseDe(const QObject* o) {
  return o->metaObject()->className();
}
std::atomic<uint32_t> gSemilla{0};
std::atomic<Reloj::rep> gUltimoLatido{0};

void Informar(const char* que) {
  std::fprintf(stderr, "tornelo-mono: %s at event %ld; replay with MONKEY_SEED=%u\n", que,
               gEvento.load(), gSemilla.load());
}

[[noreturn]] void Fallar(const std::string& que) {
  Informar(que.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// QTest's note on every event a widget leaves alone says nothing here: most random events are.
void Mensajes(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (texto.contains("not accepted by receiving widget") || texto.contains("This plugin does not"))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

extern "C" void AlMorir(int senal) {
  Informar(senal == SIGABRT ? "abort" : "crash");
  std::signal(senal, SIG_DFL);
  std::raise(senal);
}

// Answers every dialog at random. Files offered are only ever inside the run's own folder.
class DialogosAlAzar : public Dialogos {
 public:
  DialogosAlAzar(std::mt19937& azar, QString carpeta) : azar_(azar), carpeta_(std::move(carpeta)) {}

  void Mensaje(const QString&, const QString&) override {}
  Respuesta Pregunta(const QString&, const QString&, Botones botones, Respuesta) override {
    switch (botones) {
      case Botones::SiNo:
        return Uno({Respuesta::Si, Respuesta::No});
      case Botones::SiNoCancelar:
        return Uno({Respuesta::Si, Respuesta::No, Respuesta::Cancelar});
      case Botones::ReintentarCancelar:
        return Uno({Respuesta::Reintentar, Respuesta::Cancelar});
    }
    return Respuesta::Cancelar;
  }
  std::optional<QString> Entrada(const QString&, const QString&, const QString& inicial) override {
    switch (Hasta(5)) {
      case 0:
        return std::nullopt;
      case 1:
        return inicial;
      case 2:
        return QString();
      case 3:
        return QString::number(static_cast<int>(Hasta(45)) - 5);
      default:
        return QString("Nombre <&> %1").arg(Hasta(1000));
    }
  }
  QString FicheroAbrir(const QString& filtro) override {
    QString ruta = Uno({QString(), carpeta_ + "/demo.mpw", carpeta_ + "/otra.mpw",
                        carpeta_ + "/no-esta.mpw", carpeta_ + "/basura.mpw"});
    // A team loaded on its card brings its own squad, totals included, while the team's played
    // line-ups stay as they were: their shirt numbers need not be worn by anybody any more, and
    // the loaded totals are the other league's until the next recount.
    if (!ruta.isEmpty() && filtro.contains(".deq")) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* ficha = qobject_cast<PantallaInfo*>(w); ficha && ficha->isVisible())
          equiposCargados_.insert(ficha->Equipo());
    }
    return ruta;
  }
  QString FicheroGuardar(const QString&, const QString&) override {
    return Uno({QString(), carpeta_ + "/otra.mpw", carpeta_ + "/demo.mpw"});
  }

 private:
  unsigned Hasta(unsigned n) { return azar_() % n; }
  template <typename T>
  T Uno(std::initializer_list<T> opciones) {
    return *(opciones.begin() + Hasta(static_cast<unsigned>(opciones.size())));
  }

  std::mt19937& azar_;
  QString carpeta_;

 public:
  std::set<int> equiposCargados_;  // teams replaced from a file during the run
};

// The main window stays: "Salir" and closing it are the one way out the monkey must not take.
class SinCerrar : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) {
      e->ignore();
      return true;
    }
    return false;
  }
};

// A window (or the main window's menu bar) waiting for a companion needs one to be open:
// otherwise the user is locked out of it for good.
std::string EsperaSinCompanera(PantallaPrincipal& principal) {
  QStringList esperan;
  bool hayCompanera = false;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w == &principal) continue;
    if (!w->isEnabled()) esperan << ClaseDe(w);
    // The line-up chooser is the one companion that makes its sheet wait by itself.
    if (w->isEnabled() && (Companera::Abierta(w) || qobject_cast<PantLista*>(w)))
      hayCompanera = true;
  }
  if (!principal.menuBar()->isEnabled()) esperan << "the main window's menu bar";
  if (esperan.isEmpty() || hayCompanera) return {};
  return "waiting with nothing open to wait for: " + esperan.join(", ").toStdString();
}

std::string Comprobar(const EstadoLiga& e, const std::set<int>& equiposCargados) {
  if (!e.LigaAbierta) return {};
  const Liga& l = e.liga;
  const int n = e.NumEquipos;
  for (int j = 0; j < e.NumJornadas; ++j) {
    for (int h = 0; h < n / 2; ++h) {
      const Partido& p = l.Partidos.at(j).at(h);
      for (int lado = 0; lado < 2; ++lado) {
        const int equipo = p.Equipos[lado];
        if (equipo >= n) return "a match names a team outside the league";
        if (p.Goles[lado] > 19) return "a match has more than 19 goals";
        for (const EntradaAlineacion& a : p.Alineacion[lado]) {
          if (a.Dorsal != 0 && !equiposCargados.contains(equipo) &&
              JugadorConDorsal(l, equipo, a.Dorsal) < 0)
            return "a line-up names a shirt number nobody in the squad wears (round " +
                   std::to_string(j + 1) + ", match " + std::to_string(h + 1) + ", team " +
                   std::to_string(equipo + 1) + ", number " + std::to_string(a.Dorsal) +
                   (EsCierto(p.Jugado) ? ", played)" : ", not played)");
        }
      }
    }
  }
  Liga recontada = l;
  for (int t = 0; t < n; ++t) {
    for (int i = 0; i < l.Equipos[t].Plantilla.Entradas(); ++i) {
      if (!EsCierto(l.Equipos[t].Plantilla[i].Contrastado) || equiposCargados.contains(t)) continue;
      ContrastarJugador(recontada, n, t, i);
      const Jugador& fresco = recontada.Equipos[t].Plantilla[i];
      const Jugador& guardado = l.Equipos[t].Plantilla[i];
      if (!(fresco == guardado)) {
        return "a contrasted player's totals differ from a fresh count (team " +
               std::to_string(t + 1) + ", number " + std::to_string(guardado.Dorsal) + "; goals " +
               std::to_string(guardado.GolesJugador) + " against " +
               std::to_string(fresco.GolesJugador) + ", matches " +
               std::to_string(guardado.Jugados) + " against " + std::to_string(fresco.Jugados) +
               ", goalkeeper " + std::to_string(guardado.GolesPortero) + " against " +
               std::to_string(fresco.GolesPortero) + ")";
      }
    }
  }
  const std::vector<uint8_t> bytes = EscribirFicheroLiga(l, e.NumEquipos, e.VersionFichero);
  const auto leida = LeerFicheroLiga(bytes);
  if (!leida) return "the saved league does not read back";
  if (!(leida->liga == l)) return "the league read back differs from the one saved";
  return {};
}

class Mono : public QObject {
 public:
  Mono(PantallaPrincipal& principal, const DialogosAlAzar& dialogos, std::mt19937& azar,
       int segundos)
      : principal_(principal),
        dialogos_(dialogos),
        azar_(azar),
        fin_(Reloj::now() + std::chrono::seconds(segundos)) {
    QTimer::singleShot(0, this, &Mono::Paso);
  }

 public:
  QStringList Vistas() const { return {vistas_.begin(), vistas_.end()}; }

 private:
  unsigned Hasta(unsigned n) { return azar_() % n; }

  // Each step asks for the next one before it acts: a timer does not fire again while its own
  // call is running, so the next step must come from a new one when the action opens a dialog
  // with its own event loop.
  void Paso() {
    if (Reloj::now() >= fin_) {
      QApplication::exit(0);  // leaves every nested loop too
      return;
    }
    QTimer::singleShot(0, this, &Mono::Paso);
    gUltimoLatido = Reloj::now().time_since_epoch().count();
    if (profundidad_ > 8) {  // deep in nested dialogs: leave one
      if (QWidget* w = QApplication::activePopupWidget()) {
        w->close();
      } else if (QWidget* w = QApplication::activeModalWidget()) {
        w->close();
      }
      return;
    }
    ++profundidad_;
    const long n = ++gEvento;
    Actuar();
    if (n % cada_ == 0) {
      std::string fallo = Comprobar(principal_.Estado(), dialogos_.equiposCargados_);
      if (fallo.empty()) fallo = EsperaSinCompanera(principal_);
      if (!fallo.empty()) Fallar(fallo);
    }
    --profundidad_;
  }

  QWidget* Destino() {
    QList<QWidget*> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) ventanas << w;
    if (QWidget* modal = QApplication::activeModalWidget()) ventanas = {modal};
    if (QWidget* menu = QApplication::activePopupWidget()) ventanas = {menu};
    if (ventanas.isEmpty()) return nullptr;
    QWidget* ventana = ventanas[Hasta(ventanas.size())];
    vistas_.insert(QString(ventana->metaObject()->className()));
    QList<QWidget*> candidatos{ventana};
    for (QWidget* w : ventana->findChildren<QWidget*>())
      if (w->isVisible() && w->window() == ventana) candidatos << w;
    return candidatos[Hasta(candidatos.size())];
  }

  QPoint PuntoEn(QWidget* w) {
    const QSize s = w->size();
    return {static_cast<int>(Hasta(std::max(s.width(), 1))),
            static_cast<int>(Hasta(std::max(s.height(), 1)))};
  }

  Qt::KeyboardModifiers Modificadores() {
    switch (Hasta(8)) {
      case 0:
        return Qt::ShiftModifier;
      case 1:
        return Qt::ControlModifier;
      case 2:
        return Qt::AltModifier;
      default:
        return Qt::NoModifier;
    }
  }

  void Actuar() {
    QPointer<QWidget> w = Destino();
    if (!w) return;
    const QPoint p = PuntoEn(w);
    const Qt::KeyboardModifiers mod = Modificadores();
    // Now and then the window's close box, as a user leaves a window no button closes.
    const unsigned accion = Hasta(10 * kAccionesPorCierre + 1);
    if (accion == 10 * kAccionesPorCierre) {
      if (traza_) std::fprintf(stderr, "%ld close %s\n", gEvento.load(), ClaseDe(w->window()));
      if (w->window() != &principal_ && w->window()->windowHandle()) {
        QCloseEvent cierre;  // what the window system sends for the close box
        QCoreApplication::sendEvent(w->window()->windowHandle(), &cierre);
      }
      return;
    }
    if (traza_) {
      QString texto;
      if (const auto* boton = qobject_cast<QAbstractButton*>(w.data())) texto = boton->text();
      if (const auto* menu = qobject_cast<QMenu*>(w.data()); menu && menu->actionAt(p))
        texto = menu->actionAt(p)->text();
      std::fprintf(stderr, "%ld %s%s/%s %u (%d,%d) %s\n", gEvento.load(), ClaseDe(w->window()),
                   w->isEnabled() ? "" : "(off)", ClaseDe(w), accion, p.x(), p.y(),
                   qPrintable(texto));
    }
    switch (accion % 10) {
      case 0:
      case 1:
      case 2:
        QTest::mouseClick(w, Qt::LeftButton, mod, p);
        break;
      case 3:
        QTest::mouseClick(w, Qt::RightButton, mod, p);
        break;
      case 4:
        QTest::mouseDClick(w, Qt::LeftButton, mod, p);
        break;
      case 5:
        Arrastrar(w, p, mod);
        break;
      default:
        Tecla(w, mod);
    }
  }

  void Arrastrar(QPointer<QWidget> origen, QPoint p, Qt::KeyboardModifiers mod) {
    QTest::mousePress(origen, Qt::LeftButton, mod, p);
    QPointer<QWidget> destino = Destino();
    if (origen && destino) QTest::mouseMove(destino, PuntoEn(destino));
    if (destino) {
      QTest::mouseRelease(destino, Qt::LeftButton, mod, PuntoEn(destino));
    } else if (origen) {
      QTest::mouseRelease(origen, Qt::LeftButton, mod, p);
    }
  }

  void Tecla(QWidget* w, Qt::KeyboardModifiers mod) {
    static const Qt::Key kTeclas[] = {
        Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Tab,   Qt::Key_Space,  Qt::Key_Up,
        Qt::Key_Down,   Qt::Key_Left,      Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,
        Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F1,    Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_0,      Qt::Key_1,         Qt::Key_7,     Qt::Key_A,      Qt::Key_S,
        Qt::Key_N,      Qt::Key_G,         Qt::Key_J};
    const Qt::Key tecla = kTeclas[Hasta(std::size(kTeclas))];
    QTest::keyClick(w, tecla, mod);
  }

  PantallaPrincipal& principal_;
  const DialogosAlAzar& dialogos_;
  std::mt19937& azar_;
  Reloj::time_point fin_;
  int profundidad_ = 0;
  const bool traza_ = std::getenv("MONKEY_TRAZA") != nullptr;  // every event on stderr
  const long cada_ = std::getenv("MONKEY_CADA") ? 1 : kEventosEntreComprobaciones;
  std::set<QString> vistas_;  // the kinds of window reached
};

// A step that does not come back is a hang.
void Vigilar() {
  std::thread([] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto ultimo = Reloj::time_point(Reloj::duration(gUltimoLatido.load()));
      if (ultimo.time_since_epoch().count() != 0 &&
          Reloj::now() - ultimo > std::chrono::seconds(kSegundosSinRespuesta)) {
        Fallar("no answer for " + std::to_string(kSegundosSinRespuesta) + " s (a hang)");
      }
    }
  }).detach();
}

long Numero(const char* texto, long porDefecto) {
  return texto && *texto ? std::strtol(texto, nullptr, 10) : porDefecto;
}

void Escribir(const QString& ruta, const std::vector<uint8_t>& datos) {
  std::ofstream(ruta.toStdString(), std::ios::binary)
      .write(reinterpret_cast<const char*>(datos.data()),
             static_cast<std::streamsize>(datos.size()));
}

}  // namespace
}  // namespace tornelo

int main(int argc, char** argv) {
  using namespace tornelo;
  const long segundos = Numero(argc > 1 ? argv[1] : std::getenv("MONKEY_SECS"), 600);
  const auto semilla =
      static_cast<uint32_t>(Numero(argc > 2 ? argv[2] : std::getenv("MONKEY_SEED"),
                                   static_cast<long>(std::random_device{}() & 0x7FFFFFFF)));
  gSemilla = semilla;
  std::signal(SIGSEGV, AlMorir);
  std::signal(SIGABRT, AlMorir);
  std::signal(SIGFPE, AlMorir);
  std::signal(SIGBUS, AlMorir);
  std::fprintf(stderr, "tornelo-mono: %ld s, MONKEY_SEED=%u\n", segundos, semilla);

  qInstallMessageHandler(Mensajes);
  QApplication app(argc, argv);
  QTemporaryDir carpeta;
  // Random clicks on "Tamaño de la interfaz" must not change the user's own settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta.path());
  std::mt19937 azar(semilla);
  std::mt19937 azarDemo(kSemillaDemo);
  EstadoLiga demo;
  demo.liga = CrearLigaDemo(azarDemo);
  Escribir(carpeta.filePath("demo.mpw"), EscribirFicheroLiga(demo.liga, kEquiposDemo));
  Escribir(carpeta.filePath("otra.mpw"),
           EscribirFicheroLiga(CrearLigaDemo(azarDemo), kEquiposDemo));
  Escribir(carpeta.filePath("basura.mpw"), {9, 1, 2, 3, 4, 5});

  DialogosAlAzar dialogos(azar, carpeta.path());
  PantallaPrincipal principal(dialogos);
  SinCerrar sinCerrar;
  principal.installEventFilter(&sinCerrar);
  principal.show();
  principal.ArrancarCon(carpeta.filePath("demo.mpw"));
  if (!principal.Estado().LigaAbierta) Fallar("the demo league did not open");
  if (const std::string fallo = Comprobar(principal.Estado(), dialogos.equiposCargados_);
      !fallo.empty())
    Fallar(fallo);

  Vigilar();
  Mono mono(principal, dialogos, azar, static_cast<int>(segundos));
  QApplication::exec();
  if (const std::string fallo = Comprobar(principal.Estado(), dialogos.equiposCargados_);
      !fallo.empty())
    Fallar(fallo);
  std::fprintf(stderr, "tornelo-mono: %ld events over %s; no crash, hang or broken league\n",
               gEvento.load(), qPrintable(mono.Vistas().join(", ")));
  return 0;
}
