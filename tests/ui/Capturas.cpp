// tornelo-capturas LIGA CARPETA: opens LIGA in the main window on a real display (Xvfb) and
// saves pictures of the screen (main window, board and statistics box), of the standings (colour
// and black and white), of the two evolution charts, of the cross-table, of the league
// statistics, of the match sheet with its chooser and tactics window, of the five player lists
// and the referee list, of a team's tactics and chart, of the team card, squad and player card
// of the results list, the zones dialog, the match's referee and notes windows, and of the two
// new-league dialogs into CARPETA.
// tornelo-capturas --nombres-largos CARPETA does the same on the league whose names and numbers
// are as long as the file holds them (written into CARPETA as largos.mpw).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "Cortes.h"
#include "Hijos.h"
#include "Ligas.h"
#include "board/EstLiga.h"
#include "board/PantEstEquipo.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantEvolLiga.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaEvolucion.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaTablaX.h"
#include "competition/PantallaZonas.h"
#include "league/Texto.h"
#include "people/CajaFoto.h"
#include "people/PantArbitros.h"
#include "people/PantGoles.h"
#include "people/PantJugador.h"
#include "people/PantPartido.h"
#include "people/PantPlantilla.h"
#include "people/PantallaInfo.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/PantallaPrincipal.h"
#include "tactics/PantTacticas.h"
#include "tactics/PantallaTacticasPartido.h"
#include "tactics/Tacticas.h"
#include "ui/DialogosQt.h"

using namespace tornelo;

namespace {

void Esperar(int ms) {
  QEventLoop bucle;
  QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
  bucle.exec();
}

// The window's picture; the texts it shows cut, if any, are named on the standard error.
bool Guardar(QWidget* ventana, const QString& fichero) {
  for (const QString& corte : TextosCortados(ventana))
    std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(fichero).fileName()), qPrintable(corte));
  return ventana->grab().save(fichero);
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
    Hijo<QPushButton>(ventana.Tablero(), "BotonJorSig")->click();
  for (int s = 0; s < e.NumEquipos / 2; ++s)
    if (EsCierto(e.liga.Partidos[e.JornadaActual - 1][s].Jugado)) {
      ventana.Tablero()->SoltarRatonEnGuion(s, Qt::LeftButton, Qt::ControlModifier);
      return;
    }
}

// The team chart with several teams (positions, then points) and the league chart, each with a
// point selected as a click on its marker leaves it.
bool CapturarEvoluciones(GestorTablas& tablas, const QString& carpeta) {
  tablas.AbrirEvolucion();
  PantallaEvolucion* evol = tablas.Evolucion();
  if (!evol) return false;
  evol->move(60, 60);
  evol->ElegirEquipos({0, 1, 2, 3, 4, 5});
  evol->ElegirPunto(2, evol->Grafico().categorias.size() / 2);
  Esperar(500);
  bool bien = Guardar(evol, carpeta + "/evolucion.png");
  Hijo<QComboBox>(evol, "ListaOpciones")->setCurrentIndex(1);
  evol->ElegirLinea(0);
  Esperar(300);
  bien = Guardar(evol, carpeta + "/evolucion_puntos.png") && bien;
  evol->close();

  tablas.AbrirEvolucionLiga();
  PantEvolLiga* liga = tablas.EvolucionLiga();
  if (!liga) return false;
  liga->move(60, 60);
  Hijo<QComboBox>(liga, "ListaEquipos")->setCurrentIndex(0);
  liga->ElegirPunto(4);
  Esperar(500);
  bien = Guardar(liga, carpeta + "/evolucion_liga.png") && bien;
  liga->close();
  return bien;
}

// The standings in colour and in black and white, with the demo's zones, and the cross-table.
bool CapturarTablas(PantallaPrincipal& ventana, const QString& carpeta) {
  Hijo<QPushButton>(ventana.Tablero(), "BotonClasificacion")->click();
  PantallaClasificacion* clas = ventana.Tablas()->Clasificacion();
  if (!clas) return false;
  clas->move(60, 60);
  Esperar(500);
  bool bien = Guardar(clas, carpeta + "/clasificacion.png");
  clas->CambiarColor();
  Esperar(300);
  bien = Guardar(clas, carpeta + "/clasificacion_bn.png") && bien;
  clas->CambiarColor();
  bien = CapturarEvoluciones(*ventana.Tablas(), carpeta) && bien;
  clas->close();
  ventana.Tablas()->MostrarTablaX();
  PantallaTablaX* tabla = ventana.Tablas()->TablaX();
  if (!tabla) return false;
  tabla->move(60, 60);
  Esperar(500);
  bien = Guardar(tabla, carpeta + "/tablax.png") && bien;
  tabla->close();

  ListaPartidos partidos;  // the first team's matches, as the standings list them
  const EstadoLiga& e = ventana.Estado();
  for (int j = 0; j < e.NumJornadas; ++j)
    for (int s = 0; s < e.NumEquipos / 2; ++s)
      if (e.liga.Partidos[j][s].Equipos[0] == 0 || e.liga.Partidos[j][s].Equipos[1] == 0)
        partidos.Agregar(j, s);
  ventana.Tablas()->MostrarListaPartidos(partidos, "Partidos de un equipo");
  PantallaResultados* resultados = ventana.Tablas()->Resultados();
  if (!resultados) return false;
  resultados->move(60, 60);
  Esperar(400);
  bien = Guardar(resultados, carpeta + "/resultados.png") && bien;
  resultados->close();

  ventana.Tablas()->MarcadoDeZonas();
  PantallaZonas* zonas = ventana.Tablas()->Zonas();
  if (!zonas) return false;
  zonas->move(60, 60);
  Esperar(400);
  bien = Guardar(zonas, carpeta + "/zonas.png") && bien;
  zonas->reject();
  Esperar(200);
  return bien;
}

// The league statistics from the menu, as the demo's results leave them.
bool CapturarEstLiga(PantallaPrincipal& ventana, const QString& carpeta) {
  ventana.Accion("MenuEstadisticasLiga")->trigger();
  EstLiga* est = ventana.VentanaEstLiga();
  if (!est) return false;
  est->move(60, 60);
  Esperar(500);
  const bool bien = Guardar(est, carpeta + "/estliga.png");
  est->close();
  return bien;
}

// The match sheet of the first played, unlocked match of the round shown: in colour with the
// statistics panel open, in black and white, with the line-up chooser open, and the match
// tactics window of the home side.
bool CapturarPartido(PantallaPrincipal& ventana, const QString& carpeta) {
  const EstadoLiga& e = ventana.Estado();
  PantPartido* hoja = nullptr;
  for (int s = 0; s < e.NumEquipos / 2 && !hoja; ++s) hoja = PantPartido::Abrir(ventana, s);
  if (!hoja) return false;
  hoja->move(60, 60);
  Esperar(500);
  bool bien = Guardar(hoja, carpeta + "/partido.png");
  hoja->CambiarColor();
  Esperar(300);
  bien = Guardar(hoja, carpeta + "/partido_bn.png") && bien;
  hoja->CambiarColor();
  hoja->DobleClicCelda(0, 12, 1);
  Esperar(500);
  bien = GuardarPantalla(carpeta + "/partido_lista.png") && bien;
  if (hoja->Lista()) hoja->Lista()->Elegir(0);
  hoja->AbrirTacticas(0);
  Esperar(500);
  if (auto* tactica = ventana.findChild<PantallaTacticasPartido*>()) {
    for (auto [linea, entrada] : {std::pair{0, 4}, {1, 4}, {2, 2}})  // "4a", "4", "2"
      tactica->Linea(linea)->setCurrentIndex(entrada);
    Esperar(200);
    bien = Guardar(tactica, carpeta + "/tacticas_partido.png") && bien;
    bien = GuardarPantalla(carpeta + "/partido_tacticas_pantalla.png") && bien;
    tactica->close();
  } else {
    bien = false;
  }
  Esperar(200);
  for (auto [boton, nombre] :
       {std::pair{Hijo<QPushButton>(hoja, "BotonArbitro"), "partido_arbitro"},
        {Hijo<QPushButton>(hoja, "BotonBlock"), "partido_notas"}}) {
    const QWidgetList antes = QApplication::topLevelWidgets();
    boton->click();
    Esperar(400);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!antes.contains(w) && w->isVisible()) {
        bien = Guardar(w, carpeta + "/" + nombre + ".png") && bien;
        w->close();
      }
    Esperar(200);
  }
  hoja->Cancelar();
  return bien;
}

// The five player lists from their menu items, and the referee list from the Options menu.
bool CapturarListas(PantallaPrincipal& ventana, const QString& carpeta) {
  bool bien = true;
  for (const char* lista : {"Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"}) {
    ventana.Accion(QString("MenuJugadores") + lista)->trigger();
    PantGoles* v = ventana.findChild<PantGoles*>();
    if (!v) return false;
    v->move(60, 60);
    Esperar(400);
    bien = Guardar(v, carpeta + "/jugadores_" + QString(lista).toLower() + ".png") && bien;
    v->close();
    delete v;
  }
  ventana.Accion("MenuOpcionesArbitros")->trigger();
  PantArbitros* arbitros = ventana.findChild<PantArbitros*>();
  if (!arbitros) return false;
  arbitros->move(60, 60);
  Esperar(300);
  bien = Guardar(arbitros, carpeta + "/arbitros.png") && bien;
  arbitros->close();
  return bien;
}

// The first team's tactics (a 4-4-2 is added when it has none) and its chart, by outcome and
// against the second team.
bool CapturarEquipo(PantallaPrincipal& ventana, const QString& carpeta) {
  Equipo& equipo = ventana.Estado().liga.Equipos[0];
  if (NumeroTacticas(equipo) == 0) {
    NuevaTactica(equipo, "4-4-2");
    for (auto [linea, entrada] : {std::pair{0, 4}, {1, 4}, {2, 2}})
      FijarLinea(equipo, 0, linea, entrada);
  }
  PantTacticas tacticas(ventana, 0, &ventana);
  tacticas.move(60, 60);
  tacticas.show();
  Esperar(300);
  bool bien = Guardar(&tacticas, carpeta + "/tacticas.png");
  tacticas.close();

  PantEstEquipo grafico(ventana, 0, &ventana);
  grafico.move(60, 60);
  grafico.show();
  Esperar(300);
  bien = Guardar(&grafico, carpeta + "/est_equipo.png") && bien;
  grafico.Opcion(9)->click();  // goals, home against away
  Esperar(200);
  bien = Guardar(&grafico, carpeta + "/est_equipo_goles.png") && bien;
  grafico.List1()->setCurrentIndex(1);
  grafico.ElegirComparado(1);
  Esperar(200);
  bien = Guardar(&grafico, carpeta + "/est_equipo_comparado.png") && bien;
  grafico.close();
  return bien;
}

// A made-up portrait for the player card: our own drawing, no real person.
QString DibujarFoto(const QString& carpeta) {
  QImage foto(230, 248, QImage::Format_RGB32);
  QPainter p(&foto);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(foto.rect(), QColor(120, 160, 210));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 90, 40));
  p.drawRoundedRect(QRect(35, 170, 160, 120), 40, 40);
  p.setBrush(QColor(230, 190, 160));
  p.drawEllipse(QRect(75, 55, 80, 100));
  p.setBrush(QColor(70, 45, 30));
  p.drawChord(QRect(72, 48, 86, 60), 0, 180 * 16);
  p.end();
  const QString ruta = carpeta + "/foto_jugador.png";
  foto.save(ruta);
  return ruta;
}

// The team card of the first home team shown, its squad in colour, black and white and
// expanded, and the card of its first player with a photo.
bool CapturarFichas(PantallaPrincipal& ventana, const QString& carpeta) {
  EstadoLiga& e = ventana.Estado();
  const int equipo = e.liga.Partidos[e.JornadaActual - 1][0].Equipos[0];
  ventana.AbrirFichaEquipo(equipo);
  PantallaInfo* ficha = ventana.FichaEquipo();
  if (!ficha) return false;
  ficha->move(60, 60);
  Esperar(500);
  bool bien = Guardar(ficha, carpeta + "/ficha_equipo.png");

  ficha->AbrirPlantilla();
  PantPlantilla* plantilla = ficha->Plantilla();
  if (!plantilla) return false;
  plantilla->move(60, 60);
  if (plantilla->Expandida()) plantilla->CambiarExpansion();
  Esperar(500);
  bien = Guardar(plantilla, carpeta + "/plantilla.png") && bien;
  plantilla->CambiarColor();
  Esperar(300);
  bien = Guardar(plantilla, carpeta + "/plantilla_bn.png") && bien;
  plantilla->CambiarColor();
  plantilla->CambiarExpansion();
  Esperar(300);
  bien = Guardar(plantilla, carpeta + "/plantilla_expandida.png") && bien;

  const int jugador = plantilla->JugadorDeFila(1);
  if (jugador < 0) return false;
  e.liga.Equipos[equipo].Plantilla[jugador].Foto.Asignar(
      Cp1252DesdeUtf8(DibujarFoto(carpeta).toStdString()));
  plantilla->DobleClic(1, 1);
  PantJugador* card = plantilla->VentanaJugador();
  if (!card) return false;
  card->move(60, 60);
  Esperar(500);
  bien = Guardar(card, carpeta + "/ficha_jugador.png") && bien;
  card->Cancelar();
  plantilla->close();
  ficha->Cancelar();
  Esperar(200);
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    qWarning("uso: tornelo-capturas LIGA|--nombres-largos CARPETA");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(carpeta);
  const QString liga = QString::fromLocal8Bit(argv[1]) == "--nombres-largos"
                           ? EscribirLigaNombresLargos(carpeta + "/largos.mpw")
                           : QString::fromLocal8Bit(argv[1]);
  DialogosQt dialogos;
  PantallaPrincipal ventana(dialogos);
  ventana.move(40, 40);
  ventana.show();
  if (!ventana.IntentarAbrirFichero(liga)) return 1;
  BloquearUnPartido(ventana);
  Esperar(700);
  bool bien = GuardarPantalla(carpeta + "/principal.png");
  bien = Guardar(&ventana, carpeta + "/ventana.png") && bien;

  bien = CapturarTablas(ventana, carpeta) && bien;
  bien = CapturarEstLiga(ventana, carpeta) && bien;
  bien = CapturarPartido(ventana, carpeta) && bien;
  bien = CapturarListas(ventana, carpeta) && bien;
  bien = CapturarEquipo(ventana, carpeta) && bien;
  bien = CapturarFichas(ventana, carpeta) && bien;

  PantallaEquipos equipos(dialogos, nullptr);
  equipos.move(40, 40);
  equipos.show();
  Esperar(300);
  bien = Guardar(&equipos, carpeta + "/liga_nueva.png") && bien;
  equipos.hide();

  PantallaNombres nombres(dialogos, nullptr);
  nombres.move(40, 40);
  nombres.Abrir(20);
  Esperar(300);
  bien = Guardar(&nombres, carpeta + "/nombres.png") && bien;
  nombres.hide();
  return bien ? 0 : 1;
}
