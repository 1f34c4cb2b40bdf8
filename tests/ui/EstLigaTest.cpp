// The league statistics window from the main window's menu: its texts and places, the refusal
// without matches, and the windows that wait while it is open.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/EstLiga.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "shell/PantallaPrincipal.h"
#include "ui/UnidadesVista.h"

using namespace tornelo;

// Each test starts from a fresh main window on a four-team league with no results, writes scores
// straight into the league data and triggers the statistics action of the menu. What is then read
// back is the label texts and places, the script's pending messages, the enabled state of the
// other windows, or the leader in the standings grid. Scores must be written before the statistics
// window is opened, since with no match played the window is refused.
class EstLigaTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Plays slot `s` of round `r` (1-based).
  void Jugar(int r, int s, int local, int visitante) {
    // Rounds count from 1 here but from 0 in the array; the slot is used as it comes. Only the
    // data changes: no window is told, so an open standings grid keeps its old contents.
    Partido& p = Liga().liga.Partidos[r - 1][s];
    p.Jugado = kVerdadero;
    p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
  }
  // Null when the program refuses to open the window, which the test without matches relies on.
  EstLiga* Abrir() {
    ventana_->Accion("MenuEstadisticasLiga")->trigger();
    return ventana_->VentanaEstLiga();
  }
  PantallaClasificacion* AbrirClasificacion() {
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    return ventana_->Tablas()->Clasificacion();
  }
  // Reads the name in row 1, column 1 of the grid as it was last filled, not from the league data,
  // so a stale table still gives the old leader.
  QString Lider(PantallaClasificacion* clas) {
    return QString::fromStdString(Hijo<VistaRejilla>(clas, "Tabla")->Contenido().En(1, 1).Texto);
  }
  // What waits for the statistics window: the menus, the board, the box and the standings.
  void Esperan(bool esperan) {
    QCOMPARE(ventana_->menuBar()->isEnabled(), !esperan);
    QCOMPARE(ventana_->Tablero()->isEnabled(), !esperan);
    QCOMPARE(ventana_->EstadisticasJornada()->isEnabled(), !esperan);
    // The standings are checked only when open. A failed comparison leaves this helper alone: the
    // calling test is marked failed but runs on.
    if (auto* clas = ventana_->Tablas()->Clasificacion()) QCOMPARE(clas->isEnabled(), !esperan);
  }

 private slots:
  // A 4-team league; round 1 is 0-2, 1-3.
  void init() { AbrirPrincipal(4); }

  void seAbreDesdeElMenuConLosTextosEnSuSitio() {
    Jugar(1, 0, 2, 1);  // EQUIPO 1 beats EQUIPO 3 at home
    Jugar(1, 1, 0, 0);  // EQUIPO 2 and EQUIPO 4 draw
    EstLiga* est = Abrir();
    QVERIFY(est);
    QVERIFY(est->isVisible());
    QVERIFY(est->isEnabled());
    QCOMPARE(est->windowTitle(), QString("Estadísticas de La Liga"));
    QCOMPARE(Hijo<QWidget>(est, "Area")->size(), QSize(Pixeles(est, 8610), Pixeles(est, 4485)));
    QCOMPARE(Hijo<QWidget>(est, "Area")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(Hijo<QAction>(est, "MenuImprimir")->text(), QString("&Imprimir"));
    // The average, 3 goals in 2 matches, is written with the system's decimal sign, so the
    // expected text takes the same sign to hold under any locale.
    const QString coma = QLocale::system().decimalPoint();
    const struct {
      int indice;
      const char* nombre;
      QString texto;
      int izquierda, arriba, ancho;
      Qt::Alignment alineacion;
      const char* color;
    } casos[] = {
        {0, "Etiqueta1",
         "2 Partidos: 1 Victorias Locales(50%), 1 Empates(50%) y 0 Victorias Foráneas(0%)", 0, 50,
         8500, Qt::AlignHCenter, "#000000"},
        {1, "etiqueta32",
         " 3 Goles: 2 por Locales(67%) y 1 por Visitantes(33%). Media por Partido: 1" + coma + "5",
         0, 300, 8500, Qt::AlignHCenter, "#000000"},
        {2, "Etiqueta2", "Más Victorias Locales: EQUIPO 1(1)", 0, 615, 4100, Qt::AlignLeft,
         "#ff0000"},
        {11, "etiqueta11", "Menos Victorias Locales: EQUIPO 2(0)", 4500, 615, 4100, Qt::AlignRight,
         "#0000c0"},
        {20, "etiqueta20", "Más Goleador en Casa: EQUIPO 1(2)", 0, 3015, 4100, Qt::AlignLeft,
         "#800000"},
        {28, "etiqueta28", "Más Goleado: EQUIPO 3(2)", 0, 4185, 4100, Qt::AlignLeft, "#800000"},
        {31, "etiqueta31", "Menos goleado: EQUIPO 2(0)", 4500, 4185, 4100, Qt::AlignRight,
         "#000080"},
    };
    // The index does not follow the number in the name: index 1 is etiqueta32. Ties show in these
    // rows too: EQUIPO 2 and EQUIPO 4 both conceded 0, and the label names EQUIPO 2.
    for (const auto& c : casos) {
      QLabel* l = est->Etiqueta(c.indice);
      QVERIFY2(l, c.nombre);
      QCOMPARE(l->objectName(), QString(c.nombre));
      QCOMPARE(l->text(), c.texto);
      QCOMPARE(l->geometry(), QRect(Pixeles(est, c.izquierda), Pixeles(est, c.arriba),
                                    Pixeles(est, c.ancho), Pixeles(est, 250)));
      // The label's alignment can carry vertical flags as well, so only the horizontal part is
      // compared.
      QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, c.alineacion);
      QVERIFY2(l->styleSheet().contains(QString("color: ") + c.color), c.nombre);
      QVERIFY(l->font().bold());
      QCOMPARE(l->font().pointSizeF(), 8.25);
    }
    est->close();
  }

  // Nothing played: the message instead of the window, and nothing is left waiting.
  void sinPartidosNoSeAbre() {
    // The expected message must be scripted before the menu is triggered; no pending entry
    // afterwards proves that it was shown.
    guion_.EsperaMensaje("No se han disputado partidos", "");
    QVERIFY(!Abrir());
    QCOMPARE(guion_.Pendientes(), 0);
    Esperan(false);
  }

  void cerrarlaDevuelveLasVentanasYRefrescaLaClasificacion() {
    Jugar(1, 0, 2, 1);  // EQUIPO 1 leads
    PantallaClasificacion* clas = AbrirClasificacion();
    QVERIFY(clas);
    QCOMPARE(Lider(clas), QString("EQUIPO 1"));
    // A change the standings have not seen yet.
    Jugar(1, 0, 0, 0);
    // With 0-0 in the other match, this 3-0 makes EQUIPO 2 the only winner, so the refreshed table
    // must change its leader.
    Jugar(1, 1, 3, 0);
    EstLiga* est = Abrir();
    QVERIFY(est);
    Esperan(true);
    // Still the old leader: opening the statistics does not refill the standings, closing them
    // does.
    QCOMPARE(Lider(clas), QString("EQUIPO 1"));
    est->close();
    // The pointer must be null as soon as close() returns, as no events are processed in between.
    QVERIFY(!ventana_->VentanaEstLiga());
    Esperan(false);
    QCOMPARE(Lider(clas), QString("EQUIPO 2"));
  }

  void imprimirSinImpresoraDejaUnPdf() {
    Jugar(1, 0, 2, 1);
    EstLiga* est = Abrir();
    QVERIFY(est);
    Hijo<QAction>(est, "MenuImprimir")->trigger();
    const QString estado = est->Estado()->currentMessage();
    // An empty status message means that the job went to a printer, so there is no PDF to check.
    if (estado.isEmpty()) QSKIP("printed on a real printer");
    QVERIFY(est->Estado()->isVisible());
    QVERIFY(estado.endsWith("Estadisticas Liga.pdf"));
    // The path is what follows the fixed prefix of the message; a change in that wording breaks
    // the file check below.
    const QString pdf = estado.mid(QString("Impresión guardada en ").size());
    QVERIFY(QFileInfo(pdf).size() > 0);
    // Removes the folder with all it holds, so the PDF has to lie in a folder of its own.
    QFileInfo(pdf).dir().removeRecursively();
    est->close();
  }

  // Without the standings window closing leaves nothing disabled.
  void cerrarlaSinClasificacion() {
    Jugar(1, 0, 1, 0);
    EstLiga* est = Abrir();
    QVERIFY(est);
    Esperan(true);
    est->close();
    Esperan(false);
  }
};

QTEST_MAIN(EstLigaTest)
#include "EstLigaTest.moc"
