// tornelo-capturas LIGA CARPETA: opens LIGA in the main window on a real display (Xvfb) and
// saves pictures of the screen (main window, board and statistics box), of the standings (colour
// and black and white), of the two evolution charts, of the cross-table, of the league statistics
// and of the two new-league dialogs into CARPETA.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include "board/EstLiga.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantEvolLiga.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaEvolucion.h"
#include "competition/PantallaTablaX.h"
#include "shell/DialogosQt.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/PantallaPrincipal.h"

using namespace tornelo;

namespace {

void Esperar(int ms) {
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

bool GuardarPantalla(const QString& fichero) {
  return QGuiApplication::primaryScreen()->grabWindow(0).save(fichero);
}

bool HayJugados(const EstadoLiga& e) {
  for (int s = 0; s < e.NumEquipos / 2; ++s)
    if (EsCierto(e.liga.Partidos[e.JornadaActual - 1][s].Jugado)) return true;
  return false;
}

// Moves on to a round with results, as the "next round" button does, and locks its first
// played match as a Ctrl + click on its dash does.
void BloquearUnPartido(PantallaPrincipal& ventana) {
  EstadoLiga& e = ventana.Estado();
  for (int i = 0; i < e.NumJornadas && !HayJugados(e); ++i)
    ventana.Tablero()->BotonJorSig()->click();
  for (int s = 0; s < e.NumEquipos / 2; ++s)
    if (EsCierto(e.liga.Partidos[e.JornadaActual - 1][s].Jugado)) {
      ventana.Tablero()->SoltarRatonEnGuion(s, Qt::LeftButton, Qt::ControlModifier);
      return;
    }
}

// The team chart with several teams (positions, then points) and the league chart, each with a
// point selected as a click on its marker leaves it.
bool CapturarEvoluciones(PantallaClasificacion& clas, const QString& carpeta) {
  clas.AbrirEvolucion();
  PantallaEvolucion* evol = clas.Evolucion();
  if (!evol) return false;
  evol->move(60, 60);
  evol->ElegirEquipos({0, 1, 2, 3, 4, 5});
  evol->ElegirPunto(2, evol->Grafico().categorias.size() / 2);
  Esperar(500);
  bool bien = evol->grab().save(carpeta + "/evolucion.png");
  evol->ListaOpciones()->setCurrentIndex(1);
  evol->ElegirLinea(0);
  Esperar(300);
  bien = evol->grab().save(carpeta + "/evolucion_puntos.png") && bien;
  evol->close();

  clas.AbrirEvolucionLiga();
  PantEvolLiga* liga = clas.EvolucionLiga();
  if (!liga) return false;
  liga->move(60, 60);
  liga->ListaEquipos()->setCurrentIndex(0);
  liga->ElegirPunto(4);
  Esperar(500);
  bien = liga->grab().save(carpeta + "/evolucion_liga.png") && bien;
  liga->close();
  return bien;
}

// The standings in colour and in black and white, with the demo's zones, and the cross-table.
bool CapturarTablas(PantallaPrincipal& ventana, const QString& carpeta) {
  ventana.Tablero()->BotonClasificacion()->click();
  PantallaClasificacion* clas = ventana.Tablas()->Clasificacion();
  if (!clas) return false;
  clas->move(60, 60);
  Esperar(500);
  bool bien = clas->grab().save(carpeta + "/clasificacion.png");
  clas->CambiarColor();
  Esperar(300);
  bien = clas->grab().save(carpeta + "/clasificacion_bn.png") && bien;
  clas->CambiarColor();
  bien = CapturarEvoluciones(*clas, carpeta) && bien;
  clas->close();
  ventana.Tablas()->MostrarTablaX();
  PantallaTablaX* tabla = ventana.Tablas()->TablaX();
  if (!tabla) return false;
  tabla->move(60, 60);
  Esperar(500);
  bien = tabla->grab().save(carpeta + "/tablax.png") && bien;
  tabla->close();
  return bien;
}

// The league statistics from the menu, as the demo's results leave them.
bool CapturarEstLiga(PantallaPrincipal& ventana, const QString& carpeta) {
  ventana.Accion("MenuEstadisticasLiga")->trigger();
  EstLiga* est = ventana.VentanaEstLiga();
  if (!est) return false;
  est->move(60, 60);
  Esperar(500);
  const bool bien = est->grab().save(carpeta + "/estliga.png");
  est->close();
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    qWarning("uso: tornelo-capturas LIGA CARPETA");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(carpeta);
  DialogosQt dialogos;
  PantallaPrincipal ventana(dialogos);
  ventana.move(40, 40);
  ventana.show();
  if (!ventana.IntentarAbrirFichero(QString::fromLocal8Bit(argv[1]))) return 1;
  BloquearUnPartido(ventana);
  Esperar(700);
  bool bien = GuardarPantalla(carpeta + "/principal.png");
  bien = ventana.grab().save(carpeta + "/ventana.png") && bien;

  bien = CapturarTablas(ventana, carpeta) && bien;
  bien = CapturarEstLiga(ventana, carpeta) && bien;

  PantallaEquipos equipos(dialogos, nullptr);
  equipos.move(40, 40);
  equipos.show();
  Esperar(300);
  bien = equipos.grab().save(carpeta + "/liga_nueva.png") && bien;
  equipos.hide();

  PantallaNombres nombres(dialogos, nullptr);
  nombres.move(40, 40);
  nombres.Abrir(20);
  Esperar(300);
  bien = nombres.grab().save(carpeta + "/nombres.png") && bien;
  nombres.hide();
  return bien ? 0 : 1;
}
