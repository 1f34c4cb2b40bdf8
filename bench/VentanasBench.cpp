// Every window a user reaches, opened from the real main window on the largest league the way
// its menu item, button or double click opens it, until it has painted for the first time: the
// median of several openings each. Then each window opened and closed again and again, with the
// resident size before and after, so that memory a window keeps after closing shows up; and the
// peak resident size of the whole run.
//
// Usage: tornelo-ventanas [-platform offscreen] [--ciclos N] [--solo TEXTO]
//   N open/close cycles of each window (default 100, 0 for none); --solo measures only the
//   windows whose name holds TEXTO (for a profiler).
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "../tests/ui/Hijos.h"
#include "LigaGrande.h"
#include "SinDialogos.h"
#include "board/EstJornada.h"
#include "board/EstLiga.h"
#include "board/PantEstEquipo.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantEvolLiga.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaEvolucion.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaTablaX.h"
#include "formats/AbrirGuardar.h"
#include "people/Contraste.h"
#include "people/PantArbitros.h"
#include "people/PantGoles.h"
#include "people/PantJugador.h"
#include "people/PantLista.h"
#include "people/PantPartido.h"
#include "people/PantPlantilla.h"
#include "people/PantallaInfo.h"
#include "shell/PantallaPrincipal.h"
#include "tactics/PantTacticas.h"
#include "ui/Dialogos.h"

namespace tornelo {
namespace {

using Reloj = std::chrono::steady_clock;

constexpr int kAperturas = 7;

// Notes the last paint of any widget, with the widget, so that a window's first paint can be
// told from the rest.
class Pinturas : public QObject {
 public:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint)
      if (auto* w = qobject_cast<QWidget*>(objeto)) pintados_.push_back({w, Reloj::now()});
    return false;
  }
  void Empezar() { pintados_.clear(); }
  // When `ventana` (or a widget in it) last painted since Empezar(); nothing if it has not.
  std::optional<Reloj::time_point> Ultima(const QWidget* ventana) const {
    std::optional<Reloj::time_point> t;
    for (const auto& [w, cuando] : pintados_)
      if (w == ventana || ventana->isAncestorOf(w)) t = cuando;
    return t;
  }

 private:
  std::vector<std::pair<QPointer<QWidget>, Reloj::time_point>> pintados_;
};

void Procesar() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // closed windows go
  QApplication::processEvents();
}

// The resident size now, in kB (0 where the system does not say).
long ResidenteKb() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, residente = 0;
  if (!(statm >> total >> residente)) return 0;
  return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

// Heap growth across the cycles still taken for caches settling (fonts, glyphs, a chart's
// first layouts) rather than memory kept at each opening.
constexpr long kCrecimientoAdmitidoKb = 64;

// The heap in use now, in kB: what the program holds, apart from the allocator's free pages.
long MontonKb() {
  return static_cast<long>(mallinfo2().uordblks / 1024);
}

long PicoKb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss;
}

struct Ventana {
  const char* nombre;
  std::function<QWidget*()> abrir;  // opens it as the user does; the window, or null
  std::function<void(QWidget*)> cerrar;
};

// Opens the window once and waits for its first paint; the milliseconds, or a negative value.
double UnaApertura(const Ventana& v, Pinturas& pinturas) {
  Procesar();
  pinturas.Empezar();
  const Reloj::time_point inicio = Reloj::now();
  QPointer<QWidget> w = v.abrir();
  if (!w) return -1;
  const Reloj::time_point limite = inicio + std::chrono::seconds(10);
  std::optional<Reloj::time_point> fin;
  while (!(fin = pinturas.Ultima(w)) && Reloj::now() < limite)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  if (fin) QApplication::processEvents();  // the rest of the same paint, if it was split
  if (w) fin = pinturas.Ultima(w);
  if (w) v.cerrar(w);
  Procesar();
  if (!fin) return -1;
  return std::chrono::duration<double, std::milli>(*fin - inicio).count();
}

int Medir(int argc, char** argv) {
  int ciclos = 100;
  const char* solo = "";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--ciclos") == 0) ciclos = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--solo") == 0) solo = argv[i + 1];
  }
  QApplication app(argc, argv);
  QTemporaryDir carpeta;
  EstadoLiga grande = banco::Liga26();
  // The players' season totals counted from the matches ("Contrastar Jugadores"), so that every
  // player list has players to show.
  ContrastarTodos(grande.liga, grande.NumEquipos);
  grande.RutaFichero = carpeta.filePath("grande.mpw").toStdString();
  if (!EscribirLigaNueva(grande).empty()) {
    std::fprintf(stderr, "tornelo-ventanas: could not write the league\n");
    return 1;
  }

  SinDialogos dialogos;
  PantallaPrincipal principal(dialogos);
  principal.show();
  principal.ArrancarCon(QString::fromStdString(grande.RutaFichero));
  if (!principal.Estado().LigaAbierta || !QTest::qWaitForWindowExposed(&principal)) {
    std::fprintf(stderr, "tornelo-ventanas: the league did not open\n");
    return 1;
  }
  Pinturas pinturas;
  app.installEventFilter(&pinturas);
  GestorTablas* tablas = principal.Tablas();
  TableroJornada* tablero = principal.Tablero();
  const EstadoLiga& e = principal.Estado();

  auto cerrar = [](QWidget* w) { w->close(); };
  auto menu = [&](const char* accion, auto buscar) {
    return [&principal, accion, buscar]() -> QWidget* {
      principal.Accion(accion)->trigger();
      return buscar();
    };
  };
  auto lista = [&](const char* nombre) {
    return Ventana{nombre, menu(nombre, [&principal] { return principal.findChild<PantGoles*>(); }),
                   [](QWidget* w) {
                     w->close();
                     delete w;
                   }};
  };
  ListaPartidos partidosEquipo;  // the first team's 50 matches, as the standings list them
  for (int j = 0; j < e.NumJornadas; ++j)
    for (int s = 0; s < e.NumEquipos / 2; ++s)
      if (e.liga.Partidos[j][s].Equipos[0] == 0 || e.liga.Partidos[j][s].Equipos[1] == 0)
        partidosEquipo.Agregar(j, s);

  // Windows opened from the main window.
  std::vector<Ventana> principales = {
      {"Clasificación (standings)",
       [&]() -> QWidget* {
         Hijo<QPushButton>(tablero, "BotonClasificacion")->click();
         return tablas->Clasificacion();
       },
       cerrar},
      {"Tabla de Resultados (cross-table)",
       [&]() -> QWidget* {
         tablas->MostrarTablaX();
         return tablas->TablaX();
       },
       cerrar},
      {"Partidos (results list, 50 matches)",
       [&]() -> QWidget* {
         tablas->MostrarListaPartidos(partidosEquipo, "Partidos de un equipo");
         return tablas->Resultados();
       },
       cerrar},
      {"Estadísticas de la jornada (round box, next round)",
       [&]() -> QWidget* {
         Hijo<QPushButton>(tablero, "BotonJorSig")->click();
         return principal.EstadisticasJornada();
       },
       [&](QWidget*) { Hijo<QPushButton>(tablero, "BotonJorAnt")->click(); }},
      {"Estadísticas de La Liga (league statistics)",
       menu("MenuEstadisticasLiga", [&] { return principal.VentanaEstLiga(); }), cerrar},
      {"Partido (match sheet)", [&]() -> QWidget* { return PantPartido::Abrir(principal, 0); },
       [](QWidget* w) { static_cast<PantPartido*>(w)->Cancelar(); }},
      {"Datos de (team card)",
       [&]() -> QWidget* {
         principal.AbrirFichaEquipo(0);
         return principal.FichaEquipo();
       },
       [](QWidget* w) { static_cast<PantallaInfo*>(w)->Cancelar(); }},
      lista("MenuJugadoresTodos"),
      lista("MenuJugadoresGoleadores"),
      lista("MenuJugadoresPorteros"),
      lista("MenuJugadoresAmonestados"),
      lista("MenuJugadoresExpulsados"),
      {"Árbitros (referees)",
       menu("MenuOpcionesArbitros", [&] { return principal.findChild<PantArbitros*>(); }), cerrar},
  };

  // Windows opened from another window, which stays open while they are measured.
  QPointer<PantallaClasificacion> clas;
  QPointer<PantPartido> hoja;
  QPointer<PantallaInfo> ficha;
  QPointer<PantPlantilla> plantilla;
  struct Grupo {
    std::function<void()> preparar, recoger;
    std::vector<Ventana> ventanas;
  };
  std::vector<Grupo> grupos = {
      {[&] {
         Hijo<QPushButton>(tablero, "BotonClasificacion")->click();
         clas = tablas->Clasificacion();
       },
       [&] { clas->close(); },
       {{"Evolución (team chart)",
         [&]() -> QWidget* {
           clas->AbrirEvolucion();
           return tablas->Evolucion();
         },
         cerrar},
        {"Evolución de la Liga",
         [&]() -> QWidget* {
           clas->AbrirEvolucionLiga();
           return tablas->EvolucionLiga();
         },
         cerrar}}},
      {[&] { hoja = PantPartido::Abrir(principal, 0); },
       [&] { hoja->Cancelar(); },
       {{"Plantilla (match chooser)",
         [&]() -> QWidget* {
           hoja->DobleClicCelda(0, 12, 1);
           return hoja->Lista();
         },
         [](QWidget* w) { static_cast<PantLista*>(w)->Elegir(0); }}}},
      {[&] {
         principal.AbrirFichaEquipo(0);
         ficha = principal.FichaEquipo();
       },
       [&] { ficha->Cancelar(); },
       {{"Plantilla de (squad)",
         [&]() -> QWidget* {
           ficha->AbrirPlantilla();
           return ficha->Plantilla();
         },
         cerrar},
        {"Estadísticas (team chart)",
         [&]() -> QWidget* {
           emit ficha->EstadisticasPedidas(0);
           return principal.findChild<PantEstEquipo*>();
         },
         cerrar},
        {"Tácticas (team tactics)",
         [&]() -> QWidget* {
           emit ficha->TacticasPedidas(0);
           return principal.findChild<PantTacticas*>();
         },
         cerrar}}},
      {[&] {
         principal.AbrirFichaEquipo(0);
         ficha = principal.FichaEquipo();
         ficha->AbrirPlantilla();
         plantilla = ficha->Plantilla();
       },
       [&] {
         plantilla->close();
         ficha->Cancelar();
       },
       {{"Ficha del jugador (player card)",
         [&]() -> QWidget* {
           plantilla->DobleClic(1, 1);
           return plantilla->VentanaJugador();
         },
         [](QWidget* w) { static_cast<PantJugador*>(w)->Cancelar(); }}}},
  };
  grupos.insert(grupos.begin(), Grupo{[] {}, [] {}, principales});

  int fallos = 0;
  std::printf("Open to first paint, largest league, median of %d openings (min, max):\n",
              kAperturas);
  for (Grupo& g : grupos) {
    g.preparar();
    Procesar();
    for (const Ventana& v : g.ventanas) {
      if (!std::strstr(v.nombre, solo)) continue;
      std::vector<double> t;
      for (int i = 0; i < kAperturas; ++i) t.push_back(UnaApertura(v, pinturas));
      std::sort(t.begin(), t.end());
      if (t.front() < 0) {
        // A player list whose menu item is off has nobody to show in this league.
        const bool lista = std::strstr(v.nombre, "MenuJugadores") == v.nombre;
        std::printf(
            "  %-52s %s\n", v.nombre,
            lista ? "menu item off: no player of this league qualifies" : "did not open or paint");
        fallos += lista ? 0 : 1;
        continue;
      }
      std::printf("  %-52s %6.1f ms  (%.1f, %.1f)%s\n", v.nombre, t[t.size() / 2], t.front(),
                  t.back(), t[t.size() / 2] > 16.0 ? "  over one frame" : "");
    }
    g.recoger();
    Procesar();
  }

  if (ciclos > 0) {
    std::printf("Resident size across %d openings and closings of each window:\n", ciclos);
    for (Grupo& g : grupos) {
      g.preparar();
      Procesar();
      for (const Ventana& v : g.ventanas) {
        if (!std::strstr(v.nombre, solo)) continue;
        for (int i = 0; i < 5; ++i) UnaApertura(v, pinturas);  // caches and fonts settle
        const long antes = ResidenteKb(), montonAntes = MontonKb();
        const auto widgetsAntes = QApplication::allWidgets().size();
        for (int i = 0; i < ciclos; ++i) UnaApertura(v, pinturas);
        const long despues = ResidenteKb(), montonDespues = MontonKb();
        const auto widgets = QApplication::allWidgets().size() - widgetsAntes;
        // A window that keeps a widget, or more than a few bytes a time, after closing leaks.
        const bool crece = widgets > 0 || montonDespues - montonAntes > kCrecimientoAdmitidoKb;
        fallos += crece ? 1 : 0;
        std::printf(
            "  %-52s %+6ld kB resident, %+6ld kB heap, %+4lld widgets  (%ld kB to %ld kB)%s\n",
            v.nombre, despues - antes, montonDespues - montonAntes, static_cast<long long>(widgets),
            antes, despues, crece ? "  grows" : "");
      }
      g.recoger();
      Procesar();
    }
  }
  std::printf("Peak resident size of the run: %ld kB\n", PicoKb());
  return fallos == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tornelo

int main(int argc, char** argv) {
  return tornelo::Medir(argc, argv);
}
