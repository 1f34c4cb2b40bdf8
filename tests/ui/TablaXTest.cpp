// The results cross-table from the board's "Tabla" button: alphabetical rows and columns, the
// locked match, the round restored on closing; and the results list's HTML.
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Celdas.h"
#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaTablaX.h"
#include "shell/PantallaPrincipal.h"

using namespace tornelo;

class TablaXTest : public PruebaVentana {
  Q_OBJECT

 private:
  QPushButton* BotonTabla() {
    for (QPushButton* b : ventana_->Tablero()->findChildren<QPushButton*>())
      if (b->text() == "Tabla") return b;
    return nullptr;
  }
  PantallaTablaX* Abrir() {
    BotonTabla()->click();
    return ventana_->Tablas()->TablaX();
  }
  // Column and row of a team by its name in the header column.
  int Fila(PantallaTablaX* t, const QString& nombre) {
    for (int f = 1; f < Hijo<VistaRejilla>(t, "TablaX")->model()->rowCount(); ++f)
      if (TextoCelda(Hijo<VistaRejilla>(t, "TablaX"), f, 1) == nombre) return f;
    return -1;
  }

 private slots:
  // Four teams; team 0 is renamed so that it sorts last.
  void init() {
    AbrirPrincipal(4);
    Liga().liga.NombresCortos[0].Asignar("ZAMORA");
  }

  // Sixteen teams: the window opens with every column and row in view, and it can be made
  // larger or smaller.
  void seAbreEnteraYSePuedeRedimensionar() {
    AbrirPrincipal(16);  // in place of the four teams of init()
    PantallaTablaX* t = Abrir();
    QVERIFY(t && t->isVisible());
    VistaRejilla* tabla = Hijo<VistaRejilla>(t, "TablaX");
    // The grid lays its scroll bars out once the window has settled.
    QTRY_VERIFY(tabla->viewport()->width() >= tabla->AnchoColumnas());
    QTRY_VERIFY(tabla->viewport()->height() >= tabla->model()->rowCount() * tabla->rowHeight(0));
    QVERIFY(t->minimumSize() != t->maximumSize());
    const QSize antes = t->size();
    t->resize(antes - QSize(100, 100));
    QCOMPARE(t->size(), antes - QSize(100, 100));
    t->close();
  }

  void alfabeticaConResultadosYDiagonal() {
    // Round 1 holds 0-2 and 1-3 (a four-team league's first round).
    Partido& p = Liga().liga.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {2, 1, 0};
    const QString local = p.Equipos[0] == 0 ? "ZAMORA" : QString("EQUIPO %1").arg(p.Equipos[0] + 1);
    const QString visitante =
        p.Equipos[1] == 0 ? "ZAMORA" : QString("EQUIPO %1").arg(p.Equipos[1] + 1);
    PantallaTablaX* t = Abrir();
    QVERIFY(t && t->isVisible());
    QCOMPARE(t->windowTitle(), QString("Tabla de Resultados"));
    QCOMPARE(Hijo<VistaRejilla>(t, "TablaX")->toolTip(),
             QString("Doble Click para ver los datos del Partido"));
    QCOMPARE(Hijo<VistaRejilla>(t, "TablaX")->model()->rowCount(), 5);
    QCOMPARE(Hijo<VistaRejilla>(t, "TablaX")->model()->columnCount(), 6);
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(t, "TablaX"), 0, 1), QString("Equipos"));
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(t, "TablaX"), 1, 1), QString("EQUIPO 2"));
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(t, "TablaX"), 4, 1), QString("ZAMORA"));
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(t, "TablaX"), 2, 3), QColor(Qt::red));
    const int f = Fila(t, local), c = Fila(t, visitante) + 1;
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(t, "TablaX"), f, c), QString("2-1"));
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(t, "TablaX"), c - 1, f + 1), QString());
    // The main window waits while the table is open.
    QVERIFY(!ventana_->menuBar()->isEnabled());
    QVERIFY(!ventana_->centralWidget()->isEnabled());
    const QStringList menus = {"ImprimeTabla", "MenuCopiarPortapapeles", "MenuExtraer"};
    for (const QString& m : menus) QVERIFY(t->findChild<QAction*>(m));
    t->close();
    QVERIFY(ventana_->menuBar()->isEnabled());
    QVERIFY(ventana_->centralWidget()->isEnabled());
  }

  void partidoBloqueadoYJornadaRestaurada() {
    Liga().JornadaActual = 1;
    // Round 3's first match, played and locked.
    Partido& p = Liga().liga.Partidos[2][0];
    p.Jugado = kVerdadero;
    p.Arbitro = static_cast<int16_t>(kBloqueo + 2);
    const QString local = p.Equipos[0] == 0 ? "ZAMORA" : QString("EQUIPO %1").arg(p.Equipos[0] + 1);
    const QString visitante =
        p.Equipos[1] == 0 ? "ZAMORA" : QString("EQUIPO %1").arg(p.Equipos[1] + 1);
    PantallaTablaX* t = Abrir();
    const int f = Fila(t, local), c = Fila(t, visitante) + 1;
    guion_.EsperaMensaje("El partido está bloqueado", "AVISO");
    emit Hijo<VistaRejilla>(t, "TablaX")->DobleClic(f, c);
    QCOMPARE(int(Liga().JornadaActual), 3);
    // An empty cell changes nothing.
    emit Hijo<VistaRejilla>(t, "TablaX")->DobleClic(c - 1, f + 1);
    QCOMPARE(int(Liga().JornadaActual), 3);
    t->close();
    QCOMPARE(int(Liga().JornadaActual), 1);
  }

  void listaDeResultadosEnHtml() {
    Partido& p = Liga().liga.Partidos[0][1];
    p.Jugado = kVerdadero;
    ListaPartidos lista;
    lista.Agregar(0, 1);
    ventana_->Tablas()->MostrarListaPartidos(lista, "Partidos de prueba");
    PantallaResultados* r = ventana_->Tablas()->Resultados();
    QVERIFY(r->isVisible());
    QCOMPARE(Hijo<VistaRejilla>(r, "TablaResultados")->model()->rowCount(), 1);
    r->findChild<QAction*>("MenuExtraer")->trigger();
    const QString estado = r->statusBar()->currentMessage();
    QVERIFY(estado.startsWith("HTML guardado en "));
    const QString fichero = estado.mid(QString("HTML guardado en ").size());
    QVERIFY(fichero.endsWith("/TablaResultados.htm") && QFile::exists(fichero));
    const QString carpeta = QFileInfo(fichero).absolutePath();
    QDir(carpeta).removeRecursively();
  }
};

QTEST_MAIN(TablaXTest)
#include "TablaXTest.moc"
