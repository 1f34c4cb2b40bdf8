// The standings window with the mouse: its controls, the live refresh from the board, the round
// interval and its countdown, the date filter, black and white, the HTML refusal, the zones
// dialog and the results list behind a number.
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Celdas.h"
#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/TableroJornada.h"
#include "competition/ControlesClasificacion.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaResultados.h"
#include "competition/PantallaZonas.h"
#include "shell/PantallaPrincipal.h"
#include "shell/VentanaAyuda.h"
#include "ui/UnidadesVista.h"

using namespace tornelo;

// Qt Test runs init() before each of the other private slots, so a test starts with a 6-team
// league and the standings already open. Teams are numbered from 0 in the data and from 1 in their
// names: team 1 is EQUIPO 2.
class ClasificacionTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Not deleted here: the window comes from Tablas(). A test that closes and reopens the standings
  // has to assign it again.
  PantallaClasificacion* clas_ = nullptr;

  // The state belongs to the table manager, not to the window, so it can still be read after the
  // standings are closed.
  EstadoClasificacion& Estado() { return ventana_->Tablas()->Estado(); }
  // Plays slot `s` of round `r` (1-based) with a date.
  void Jugar(int r, int s, int local, int visitante, double fecha = 0) {
    // Writes straight into the league, past the board, so the standings show the result only after
    // a Refrescar() or a control that recomputes them. Goals are stored in one byte each; the date
    // is a count of days, 45000 being 15/03/2023.
    Partido& p = Liga().liga.Partidos[r - 1][s];
    p.Jugado = kVerdadero;
    p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
    p.Fecha = fecha;
  }
  PantallaClasificacion* Abrir() {
    // Goes through the board's button as a user would; the result may be null, which init()
    // checks.
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    return ventana_->Tablas()->Clasificacion();
  }
  // Reads the text from the grid's own contents. Row 0 holds the headings, so the team in position
  // n is in row n.
  QString Celda(int fila, int columna) {
    return QString::fromStdString(
        Hijo<VistaRejilla>(clas_, "Tabla")->Contenido().En(fila, columna).Texto);
  }
  QString Lider() { return Celda(1, 1); }

 private slots:
  // A 6-team league; round 1 is 0-3, 1-4, 2-5.
  void init() {
    AbrirPrincipal(6);
    clas_ = Abrir();
    // When a check in init() fails, Qt Test skips the test that was to follow, so the tests can
    // use clas_ without checking it.
    QVERIFY(clas_);
  }

  void seOcultaYVuelveConLaVentanaPrincipal() {
    ventana_->setWindowState(Qt::WindowMinimized);
    QVERIFY(!clas_->isVisible());
    ventana_->setWindowState(Qt::WindowNoState);
    // Hiding is expected at once, but the return may need the event loop, so this check is
    // repeated until it holds or times out.
    QTRY_VERIFY(clas_->isVisible());
    // Closed standings stay closed when the main window comes back.
    clas_->close();
    ventana_->setWindowState(Qt::WindowMinimized);
    ventana_->setWindowState(Qt::WindowNoState);
    // Either outcome is accepted: the manager has no standings window any more, or it has one that
    // is hidden.
    QVERIFY(!ventana_->Tablas()->Clasificacion() ||
            !ventana_->Tablas()->Clasificacion()->isVisible());
  }

  void seAbreDesdeElBotonConSusControles() {
    QVERIFY(clas_->isVisible());
    QCOMPARE(clas_->windowTitle(), QString("Clasificación"));
    QVERIFY(ventana_->Tablas()->CabeceraHecha());
    // Six teams and the heading row.
    QCOMPARE(Hijo<VistaRejilla>(clas_, "Tabla")->model()->rowCount(), 7);
    QCOMPARE(Hijo<VistaRejilla>(clas_, "Tabla")->model()->columnCount(), 38);
    QCOMPARE(Celda(0, 12), QString("Marca"));
    const struct {
      const char* nombre;
      const char* texto;
      const char* consejo;
    } controles[] = {
        {"Opcion3P", "3 puntos", "Contabiliza 3 Puntos por Victoria"},
        {"Opcion2P", "2 puntos", "Contabiliza 2 Puntos por Victoria"},
        {"OpcionTodas", "Todas", "Computa todas las Jornadas para el Cálculo de la Clasificación"},
        {"OpcionInter", "Intervalo",
         "Computa un Intervalo de Jornadas para el Cálculo de la Clasificación"},
        {"OrdenPuntos", "Puntos", "Ordena la Clasificación por los Puntos Obtenidos"},
        {"OrdenPuntosCasa", "Ptos. Casa",
         "Ordena la Clasificación por los Puntos Obtenidos en Casa"},
        {"OrdenPuntosFuera", "Ptos. Fuera",
         "Ordena la Clasificación por los Puntos Obtenidos Fuera de Casa"},
        {"OrdenGolesF", "Goles Favor", "Ordena la Clasificación por los Goles Marcados"},
        {"Option1", "Goles Contra", "Ordena la Clasificación por los Goles Encajados"},
    };
    for (const auto& c : controles) {
      QRadioButton* o = clas_->Opcion(c.nombre);
      // The name is passed as the message, so a failure tells which control is missing.
      QVERIFY2(o, c.nombre);
      QCOMPARE(o->text(), QString(c.texto));
      QCOMPARE(o->toolTip(), QString(c.consejo));
    }
    QVERIFY(clas_->Opcion("Opcion3P")->isChecked());
    QVERIFY(clas_->Opcion("OpcionTodas")->isChecked());
    QVERIFY(clas_->Opcion("OrdenPuntos")->isChecked());
    QCOMPARE(clas_->Boton("BotonExpande")->text(), QString("<<"));
    QCOMPARE(clas_->Boton("BotonColor")->text(), QString("B / N"));
    QCOMPARE(clas_->Boton("BotonPrint")->toolTip(), QString("Imprime la Clasificación"));
    QCOMPARE(clas_->Boton("BotonExporta")->toolTip(), QString("Extrae la Clasificación en HTML"));
    QCOMPARE(clas_->Boton("BotonPortapapeles")->toolTip(), QString("Copiar al Cortapapeles"));
    // The interval starts as rounds 1 to 4 even though "Todas" is chosen; the limits are shown
    // before they are applied.
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorIni")->text(), QString("1"));
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorFin")->text(), QString("4"));
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorFin")->toolTip(),
             QString("Límite Superior del Intervalo de Jornadas"));
    QVERIFY(!Hijo<QCheckBox>(clas_, "Fechas")->isChecked());
  }

  void unClicEnElTableroReordenaTrasLaCuentaAtras() {
    TableroJornada* tablero = ventana_->Tablero();
    QCOMPARE(Lider(), QString("EQUIPO 4"));  // no results: the sort's own order
    // Slot 1 of round 1 is team 1 against team 4, so the left goals are those of EQUIPO 2. The
    // first click turns an unplayed match into 0-0 and the second adds a goal.
    QTest::mouseClick(tablero->GolIzquierda(1), Qt::LeftButton);  // 0-0
    QTest::mouseClick(tablero->GolIzquierda(1), Qt::LeftButton);  // 1-0 for EQUIPO 2
    QCOMPARE(Lider(), QString("EQUIPO 4"));  // not before the countdown runs out
    // Ends the board's countdown by hand, so the test does not have to wait for it.
    tablero->VencerCuentaAtras();
    QCOMPARE(Lider(), QString("EQUIPO 2"));
    QCOMPARE(Celda(1, 2), QString("3"));
    // One arrow per team.
    QCOMPARE(clas_->Flechas().size(), 6);
  }

  void sinVerificarCambiosNoSeRefresca() {
    // The option starts switched on, as the previous test relies on, so triggering it once
    // switches it off.
    ventana_->Accion("MenuOpcionesVerificar")->trigger();
    TableroJornada* tablero = ventana_->Tablero();
    QTest::mouseClick(tablero->GolIzquierda(1), Qt::LeftButton);
    QTest::mouseClick(tablero->GolIzquierda(1), Qt::LeftButton);
    tablero->VencerCuentaAtras();
    // Even with the countdown over, the new result does not reach the standings.
    QCOMPARE(Lider(), QString("EQUIPO 4"));
  }

  void tresClicsUnSoloRecalculo() {
    // The spy has to exist before the clicks; it counts only the signals sent after it was
    // created.
    QSignalSpy recalculos(clas_, &PantallaClasificacion::Recalculada);
    for (int i = 0; i < 3; ++i)
      QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorFin"), Qt::LeftButton);
    // The label follows the clicks at once, 4 + 3 = 7, while the recomputing waits for the timer.
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorFin")->text(), QString("7"));
    QVERIFY(clas_->RelojClas().isActive());
    QVERIFY(clas_->RelojClas().isSingleShot());
    QCOMPARE(clas_->RelojClas().interval(), 400);
    QCOMPARE(recalculos.count(), 0);
    // The countdown runs out once: the standings are recomputed once and it does not restart.
    clas_->RelojClasVencido();
    QCOMPARE(recalculos.count(), 1);
    // The slot was called by hand with the timer still running, so it has to stop the timer
    // itself; left active, it would cause a second recomputation.
    QVERIFY(!clas_->RelojClas().isActive());
  }

  void elIntervaloCuentaSoloSusJornadas() {
    Jugar(1, 1, 2, 0);  // EQUIPO 2 wins in round 1
    Jugar(2, 0, 0, 3);  // round 2
    // One left click raises the first round from 1 to 2. The interval is then rounds 2 to 4, which
    // are indices 1 to 3 of JornadaIncluida.
    QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorIni"), Qt::LeftButton);
    QTest::mouseClick(clas_->Opcion("OpcionInter"), Qt::LeftButton);
    // The choice of "Intervalo" takes effect when the countdown ends, so it is ended here before
    // the state is read.
    clas_->RelojClasVencido();
    QVERIFY(!Estado().JornadaIncluida[0]);
    QVERIFY(Estado().JornadaIncluida[1]);
    QVERIFY(Estado().JornadaIncluida[3]);
    QVERIFY(!Estado().JornadaIncluida[4]);
    QVERIFY(Lider() != QString("EQUIPO 2"));
  }

  void limitesDelIntervalo() {
    // A left click raises a limit and a right click lowers it. The lower limit cannot go below
    // round 1.
    QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorIni"), Qt::RightButton);
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorIni")->text(), QString("1"));
    for (int i = 0; i < 5; ++i)
      QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorIni"), Qt::LeftButton);
    // Five clicks from 1 would give 6, but the lower limit stops at the upper one, still 4.
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorIni")->text(), QString("4"));
    QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorFin"), Qt::RightButton);
    // The upper limit cannot drop below the lower one, now also 4.
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorFin")->text(), QString("4"));
    for (int i = 0; i < 10; ++i)
      QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorFin"), Qt::LeftButton);
    // Ten clicks from 4 would give 14; the limit stops at the last round. Six teams meeting twice
    // play 2 x 5 = 10 rounds.
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorFin")->text(), QString("10"));
    // The clicks left a recomputation pending; it is dropped because this test looks only at the
    // labels.
    clas_->RelojClas().stop();
  }

  void fechaImposible() {
    // February has no day 31. The other date is valid, so one bad date is enough for the refusal.
    Hijo<QLineEdit>(clas_, "TextoFechaInicio")->setText("31/02/24");
    Hijo<QLineEdit>(clas_, "TextoFechaFin")->setText("01/03/24");
    // The message has to be announced before the click, since it appears while the click is being
    // handled.
    guion_.EsperaMensaje("Error en las fechas introducidas", "AVISO");
    QTest::mouseClick(Hijo<QCheckBox>(clas_, "Fechas"), Qt::LeftButton);
    // The box unticks itself and the date fields stay open for correction, with the filter still
    // off.
    QVERIFY(!Hijo<QCheckBox>(clas_, "Fechas")->isChecked());
    QVERIFY(Hijo<QLineEdit>(clas_, "TextoFechaInicio")->isEnabled());
    QVERIFY(!Estado().Fechas);
  }

  void filtroDeFechas() {
    Jugar(1, 1, 2, 0, 45000);  // EQUIPO 2 wins on 15/03/2023
    // Day 45100 is 23/06/2023, a hundred days after the first match and past the end of the filter
    // set below. Slot 2 is EQUIPO 3 against EQUIPO 6, and 0-1 gives the win to the visitors.
    Jugar(1, 2, 0, 1, 45100);  // EQUIPO 6 wins later
    Hijo<QLineEdit>(clas_, "TextoFechaInicio")->setText("01/03/23");
    Hijo<QLineEdit>(clas_, "TextoFechaFin")->setText("31/03/23");
    QTest::mouseClick(Hijo<QCheckBox>(clas_, "Fechas"), Qt::LeftButton);
    QVERIFY(Hijo<QCheckBox>(clas_, "Fechas")->isChecked());
    // The dates are locked while the filter is on; unticking the box below opens them again.
    QVERIFY(!Hijo<QLineEdit>(clas_, "TextoFechaInicio")->isEnabled());
    QCOMPARE(Lider(), QString("EQUIPO 2"));
    QCOMPARE(Celda(6, 1), QString("EQUIPO 5"));  // its loser
    // EQUIPO 6's later win is outside the dates: only two teams played.
    int jugaron = 0;
    // Column 3 holds the matches played. One match counts once for each of its two teams, so the
    // sum is 2; with the June match included it would be 4.
    for (int fila = 1; fila <= 6; ++fila) jugaron += Celda(fila, 3).toInt();
    QCOMPARE(jugaron, 2);
    QTest::mouseClick(Hijo<QCheckBox>(clas_, "Fechas"), Qt::LeftButton);
    QVERIFY(Hijo<QLineEdit>(clas_, "TextoFechaInicio")->isEnabled());
    QVERIFY(!Estado().Fechas);
  }

  void blancoYNegroConZonas() {
    // The zone is written straight into the league, so the window needs the Refrescar() below to
    // show it. Places 5 to 6 cover two rows and give two labels.
    Liga().liga.ZonaDescenso = kVerdadero;
    Liga().liga.DescensoDesde = 5;
    Liga().liga.DescensoHasta = 6;
    clas_->Refrescar();
    QCOMPARE(clas_->EtiquetasZona().size(), 2);
    QCOMPARE(clas_->EtiquetasZona()[0]->text(), QString("Descenso"));
    // Row 6 is the last place, inside the zone, and so takes its colour.
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(clas_, "Tabla"), 6, 10), QColor(255, 0, 0));
    QTest::mouseClick(clas_->Boton("BotonColor"), Qt::LeftButton);
    QCOMPARE(clas_->Boton("BotonColor")->text(), QString("COLOR"));
    // In black and white the position cell has its own colour and the zone colour goes from the
    // row, while the labels and arrows stay.
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(clas_, "Tabla"), 6, 0), QColor(0, 255, 255));
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(clas_, "Tabla"), 6, 1), QColor(Qt::white));
    QCOMPARE(FondoCelda(Hijo<VistaRejilla>(clas_, "Tabla"), 6, 10), QColor(Qt::white));
    QCOMPARE(clas_->EtiquetasZona().size(), 2);
    QCOMPARE(clas_->Flechas().size(), 6);
    // "Mostrar Zonas" off: no label and no coloured row.
    ventana_->Accion("MenuOpcionesMostrarZonas")->trigger();
    QCOMPARE(clas_->EtiquetasZona().size(), 0);
  }

  // The grid takes the room the window has beside the arrows and the zone labels; scrolled
  // sideways, the position and the name stay in view (a second view over the same grid).
  void laRejillaUsaElSitioYFijaPosicionYNombre() {
    VistaRejilla* t = Hijo<VistaRejilla>(clas_, "Tabla");
    const int marco = 2 * t->frameWidth();
    // The room runs from the grid's left edge to the parent's right edge, less 4 + 2 * 64 = 132
    // pixels kept free beside it.
    const int sitio = t->parentWidget()->width() - (t->geometry().left() + 4 + 2 * 64);
    // The grid is as wide as its columns and frame, limited by the room, but never below the
    // minimum. With a minimum of 500, columns and frame of 902 and room for 700, the width is 700;
    // with room for 400 it is 500.
    QCOMPARE(t->width(), std::max(Pixeles(t, kAnchoRejillaClasificacion),
                                  std::min(t->AnchoColumnas() + marco, sitio)));
    auto* fijas = t->findChild<QTableView*>("TablaFijas");
    QVERIFY(fijas);
    QScrollBar* barra = t->horizontalScrollBar();
    // On a window wide enough for all the columns there is no sideways scrolling, and the rest of
    // the test does not apply.
    if (barra->maximum() == 0) {
      QVERIFY(!fijas->isVisible());  // nothing to keep in view
      return;
    }
    barra->setValue(barra->maximum());
    QVERIFY(fijas->isVisible());
    // The view on top covers exactly the first two columns; the others are hidden in it.
    QCOMPARE(fijas->width(), t->columnWidth(0) + t->columnWidth(1));
    QVERIFY(!fijas->isColumnHidden(1));
    QVERIFY(fijas->isColumnHidden(2));
    // A point 2 pixels inside the leader's name cell. The same point is looked up in both views:
    // the one on top must find the name, the grid beneath a later column.
    const QPoint nombre(t->columnWidth(0) + 2, t->rowViewportPosition(1) + 2);
    QCOMPARE(fijas->indexAt(nombre).data().toString(), Lider());
    QVERIFY(t->indexAt(nombre).column() > 1);  // the grid beneath has scrolled on
    // Compressed, every column fits: nothing is kept over the grid.
    QTest::mouseClick(clas_->Boton("BotonExpande"), Qt::LeftButton);
    QCOMPARE(barra->maximum(), 0);
    QVERIFY(!fijas->isVisible());
  }

  void htmlSeNiegaComprimida() {
    QTest::mouseClick(clas_->Boton("BotonExpande"), Qt::LeftButton);
    QCOMPARE(clas_->Boton("BotonExpande")->text(), QString(">>"));
    // Compressing hides columns by giving them no width; column 20 is one of them.
    QCOMPARE(Hijo<VistaRejilla>(clas_, "Tabla")->columnWidth(20), 0);
    guion_.EsperaMensaje(
        "No se puede extraer en formato HTML si la clasificación está comprimida. Debes pulsar >>",
        "");
    QTest::mouseClick(clas_->Boton("BotonExporta"), Qt::LeftButton);
    // An export that is carried out reports its path in the status bar, so an empty bar shows that
    // nothing was written.
    QVERIFY(clas_->statusBar()->currentMessage().isEmpty());
    QTest::mouseClick(clas_->Boton("BotonExpande"), Qt::LeftButton);
    QVERIFY(Hijo<VistaRejilla>(clas_, "Tabla")->columnWidth(20) > 0);
    QTest::mouseClick(clas_->Boton("BotonExporta"), Qt::LeftButton);
    const QString estado = clas_->statusBar()->currentMessage();
    QVERIFY(estado.startsWith("HTML guardado en "));
    // The path is what follows the fixed text of the message.
    const QString fichero = estado.mid(QString("HTML guardado en ").size());
    QVERIFY(fichero.endsWith("/Tabla.htm") && QFile::exists(fichero));
    const QString carpeta = QFileInfo(fichero).absolutePath();
    // Removes the whole folder, not just Tabla.htm, so the export has to keep writing into a
    // folder of its own.
    QDir(carpeta).removeRecursively();
  }

  void dobleClicEnNoPerderListaLaRacha() {
    // EQUIPO 1 (team 0): win, loss, then win, draw, win.
    auto juega = [&](int r, int favor, int contra) {
      // Looks through the round's three matches for the one of team 0 and gives the goals from its
      // side. For juega(2, 0, 1), a home match is stored as 0-1 and an away match as 1-0.
      for (int s = 0; s < 3; ++s) {
        Partido& p = Liga().liga.Partidos[r - 1][s];
        if (p.Equipos[0] != 0 && p.Equipos[1] != 0) continue;
        const bool local = p.Equipos[0] == 0;
        Jugar(r, s, local ? favor : contra, local ? contra : favor);
      }
    };
    // The loss in round 2 cuts the unbeaten run, so rounds 3 to 5 are left: win, draw, win, a run
    // of 3.
    juega(1, 1, 0);
    juega(2, 0, 1);
    juega(3, 2, 0);
    juega(4, 1, 1);
    juega(5, 3, 1);
    clas_->Refrescar();
    // The place in the table depends on the sort, so the row is searched by name from the first
    // one below the headings. The search ends only if the name is there.
    int fila = 1;
    while (Celda(fila, 1) != "EQUIPO 1") ++fila;
    QCOMPARE(Celda(fila, 11), QString("3"));
    // Selecting a cell puts its meaning in the title; the list of matches needs the double click
    // below.
    Hijo<VistaRejilla>(clas_, "Tabla")->ElegirCelda(fila, 11);
    QCOMPARE(clas_->windowTitle(),
             QString("Clasificación    Partidos Seguidos sin Perder de EQUIPO 1"));
    // Sends the grid's signal directly, with the row and column a real double click would give.
    emit Hijo<VistaRejilla>(clas_, "Tabla")->DobleClic(fila, 11);
    PantallaResultados* lista = ventana_->Tablas()->Resultados();
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->windowTitle(), QString("Partidos de EQUIPO 1 (Seguidos Sin Perder)"));
    // Unlike the standings, this table has no heading row in its model: row 0 is already a match.
    // Column 0 is the round, from 3 to 5.
    QCOMPARE(Hijo<VistaRejilla>(lista, "TablaResultados")->model()->rowCount(), 3);
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(lista, "TablaResultados"), 0, 0), QString("3"));
    QCOMPARE(TextoCelda(Hijo<VistaRejilla>(lista, "TablaResultados"), 2, 0), QString("5"));
    // A zero cell lists nothing.
    QCOMPARE(Celda(fila, 9), QString("0"));
    emit Hijo<VistaRejilla>(clas_, "Tabla")->DobleClic(fila, 9);
    // The title of the earlier list is unchanged, so the double click on the zero did not replace
    // it.
    QCOMPARE(lista->windowTitle(), QString("Partidos de EQUIPO 1 (Seguidos Sin Perder)"));
  }

  void zonasDesdeElMenuDeOpciones() {
    ventana_->Accion("MenuOpcionesZonas")->trigger();
    PantallaZonas* zonas = ventana_->Tablas()->Zonas();
    QVERIFY(zonas && zonas->isVisible());
    QCOMPARE(zonas->windowTitle(), QString("Zonas de la Clasificación"));
    QVERIFY(zonas->isModal());
    // The limits of a zone cannot be changed until its box is ticked.
    QVERIFY(!zonas->Maximo(ZonaEditable::UEFA)->isEnabled());
    QTest::mouseClick(zonas->Casilla(ZonaEditable::UEFA), Qt::LeftButton);
    QVERIFY(zonas->Maximo(ZonaEditable::UEFA)->isEnabled());
    for (int i = 0; i < 9; ++i)
      QTest::mouseClick(zonas->Maximo(ZonaEditable::UEFA), Qt::LeftButton);
    // Nine clicks are more than enough to pass 6; the limit stops at the number of teams.
    QCOMPARE(zonas->Maximo(ZonaEditable::UEFA)->text(), QString("6"));  // NumEquipos
    // Two clicks take the lower limit from 1 to 3, which then holds the upper one at 3 when it is
    // clicked down from 6.
    QTest::mouseClick(zonas->Minimo(ZonaEditable::UEFA), Qt::LeftButton);
    QTest::mouseClick(zonas->Minimo(ZonaEditable::UEFA), Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
      QTest::mouseClick(zonas->Maximo(ZonaEditable::UEFA), Qt::RightButton);
    QCOMPARE(zonas->Maximo(ZonaEditable::UEFA)->text(), QString("3"));  // not below the min
    QTest::mouseClick(Hijo<QPushButton>(zonas, "BotAceptar"), Qt::LeftButton);
    // The manager drops the dialog once it is accepted, so the old pointer must not be used again;
    // the second half of the test asks for a new one.
    QVERIFY(!ventana_->Tablas()->Zonas());
    QVERIFY(EsCierto(Liga().liga.ZonaUEFA));
    QCOMPARE(int(Liga().liga.UEFADesde), 3);
    QCOMPARE(int(Liga().liga.UEFAHasta), 3);
    // The asterisk in the title marks a league with changes to save.
    QVERIFY(ventana_->windowTitle().endsWith("*"));
    // A zone from 3 to 3 covers a single row, hence one label.
    QCOMPARE(clas_->EtiquetasZona().size(), 1);
    QCOMPARE(clas_->EtiquetasZona()[0]->text(), QString("UEFA"));

    // "Cancelar" stores nothing.
    ventana_->Accion("MenuOpcionesZonas")->trigger();
    zonas = ventana_->Tablas()->Zonas();
    QTest::mouseClick(zonas->Casilla(ZonaEditable::UEFA), Qt::LeftButton);
    QTest::mouseClick(Hijo<QPushButton>(zonas, "BotCancelar"), Qt::LeftButton);
    // The box was unticked in the dialog, yet the league keeps the zone: the changes are stored on
    // "Aceptar" and not at each click.
    QVERIFY(EsCierto(Liga().liga.ZonaUEFA));
  }

  void ayudaTema1025() {
    QTest::mouseClick(clas_->Boton("BotonAyuda"), Qt::LeftButton);
    QVERIFY(ventana_->Ayuda() && ventana_->Ayuda()->isVisible());
    // Compares just the end of the address, so the place where the help pages are kept does not
    // matter.
    QVERIFY(Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")
                ->source()
                .toString()
                .endsWith("1025.html"));
  }

  void dosPuntosMarcaLaLiga() {
    Jugar(1, 1, 1, 0);
    clas_->Refrescar();
    QTest::mouseClick(clas_->Opcion("Opcion2P"), Qt::LeftButton);
    // The points per win are kept in the league itself, not in the state of the window, which is
    // why this choice also marks the league as changed.
    QCOMPARE(int(Liga().liga.PuntosVictoria), 2);
    // One win is now worth 2, recomputed without waiting for a countdown.
    QCOMPARE(Celda(1, 2), QString("2"));
    QVERIFY(ventana_->windowTitle().endsWith("*"));
  }

  void cerrarDevuelveTodasYPuntos() {
    QTest::mouseClick(clas_->Opcion("Option1"), Qt::LeftButton);
    // Order 3 is goals against; closing has to bring back order 1, points.
    QCOMPARE(int(Estado().CriterioOrden), 3);
    QTest::mouseClick(Hijo<EtiquetaPulsable>(clas_, "JorIni"), Qt::LeftButton);
    QTest::mouseClick(clas_->Opcion("OpcionInter"), Qt::LeftButton);
    clas_->RelojClasVencido();
    QVERIFY(!Estado().JornadaIncluida[0]);
    clas_->close();
    // Closing resets the shared state, so round 1, left out by the interval 2 to 4, counts again
    // before the window is reopened.
    QVERIFY(!ventana_->Tablas()->CabeceraHecha());
    QCOMPARE(int(Estado().CriterioOrden), 1);
    QVERIFY(Estado().JornadaIncluida[0]);
    // The old pointer is replaced before the controls of the reopened window are read.
    clas_ = Abrir();
    QCOMPARE(Hijo<EtiquetaPulsable>(clas_, "JorIni")->text(), QString("1"));
    QVERIFY(clas_->Opcion("OpcionTodas")->isChecked());
    QVERIFY(clas_->Opcion("OrdenPuntos")->isChecked());
  }

  void imprimirSinImpresoraDejaUnPdf() {
    QTest::mouseClick(clas_->Boton("BotonPrint"), Qt::LeftButton);
    const QString estado = clas_->statusBar()->currentMessage();
    // An empty status bar means that the sheet went to a printer and there is no PDF to check, so
    // the test is skipped, not failed.
    if (estado.isEmpty()) QSKIP("printed on a real printer");
    QVERIFY(estado.endsWith("Clasificacion.pdf"));
    const QString pdf = estado.mid(QString("Impresión guardada en ").size());
    QVERIFY(QFileInfo(pdf).size() > 0);
    QFileInfo(pdf).dir().removeRecursively();
  }

  // Every column shown, the widest names and a three-digit number, printed into a real PDF:
  // every word whole and apart from the others (a text cut at its cell's edges still has all its
  // letters in the file, drawn over its neighbours), inside the sheet.
  void imprimirTodasLasColumnasSeLee() {
    // The teams take the two names in turn: one with a space, which comes out of the PDF as two
    // words, and one made of the widest letters.
    const char* nombres[] = {"ESPANYOL BARCELONA", "WWWWWWWWWWWWWWWWMM"};
    for (int t = 0; t < Liga().NumEquipos; ++t)
      Liga().liga.NombresCortos[t].Asignar(nombres[t % 2]);
    // Team 0 scores up to 19 goals in each round: five rounds give 95 and the sixth adds the
    // missing 5. Its other rounds stay unplayed, and each result is a win, so it leads the table.
    int goles = 0;  // team 0 scores 100
    for (int r = 1; r <= Liga().NumJornadas && goles < 100; ++r)
      for (int s = 0; s < Liga().NumEquipos / 2; ++s) {
        const auto& equipos = Liga().liga.Partidos[r - 1][s].Equipos;
        if (equipos[0] != 0 && equipos[1] != 0) continue;
        const int marca = std::min(19, 100 - goles);
        goles += marca;
        // The goals go to the side team 0 plays on in that match.
        equipos[0] == 0 ? Jugar(r, s, marca, 0) : Jugar(r, s, 0, marca);
      }
    clas_->Refrescar();
    // A compressed table would print without its hidden columns and the test would prove less.
    QVERIFY(clas_->ClasificacionExpandida());
    QCOMPARE(Celda(1, 7), QString("100"));
    QTest::mouseClick(clas_->Boton("BotonPrint"), Qt::LeftButton);
    const QString estado = clas_->statusBar()->currentMessage();
    if (estado.isEmpty()) QSKIP("printed on a real printer");
    const QString pdf = estado.mid(QString("Impresión guardada en ").size());
    const QString cajas = Ruta("palabras.html");
    // Needs pdftotext on the path; a program that cannot be started also gives a code other than
    // 0. With -bbox it writes each word with the corners of its box.
    QCOMPARE(QProcess::execute("pdftotext", {"-bbox", pdf, cajas}), 0);
    QFile fichero(cajas);
    QVERIFY(fichero.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(fichero.readAll());
    // The shortest match is taken and the dot includes line ends, so a page stops at its own
    // closing tag and not at that of the last page.
    const QRegularExpression pagina(R"re(<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>)re",
                                    QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression palabra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QStringList todas;
    int paginas = 0;
    for (const auto& p : pagina.globalMatch(html)) {
      ++paginas;
      const double ancho = p.captured(1).toDouble();
      // Starts empty for each page, because the coordinates begin again there and words of
      // different pages would seem to overlap.
      QList<QPair<QRectF, QString>> vistas;
      for (const auto& w : palabra.globalMatch(p.captured(3))) {
        const QRectF caja(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                          QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
        QVERIFY2(caja.right() <= ancho, qPrintable(w.captured(5)));
        for (const auto& [otra, texto] : vistas) {
          const QRectF comun = caja.intersected(otra);
          // Boxes that just touch or share a sliver are accepted: an overlap counts when it
          // reaches 0.5 both in width and in height.
          QVERIFY2(comun.width() < 0.5 || comun.height() < 0.5,
                   qPrintable(QString("«%1» sobre «%2»").arg(w.captured(5), texto)));
        }
        // Added after the comparison, so a word is never compared with itself and each pair is
        // checked once.
        vistas.append({caja, w.captured(5)});
        todas << w.captured(5);
      }
    }
    QVERIFY(paginas >= 2);  // 38 columns do not fit one readable sheet
    // A cut or missing text would pass the overlap check, so the longest ones are also looked for
    // as whole words.
    QVERIFY(todas.contains("100"));
    QVERIFY(todas.contains("ESPANYOL") && todas.contains("BARCELONA"));
    QVERIFY(todas.contains("WWWWWWWWWWWWWWWWMM"));
    QFileInfo(pdf).dir().removeRecursively();
  }
};

QTEST_MAIN(ClasificacionTest)
#include "ClasificacionTest.moc"
