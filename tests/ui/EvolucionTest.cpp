// The evolution windows from the standings: opening them against the date filter, following the
// board with "Actualizar Evolución", the mouse and the keys on the chart, closing and
// minimising with their owners, copy, print and help.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineSeries>
#include <QStatusBar>
#include <QTest>

#include "Hijos.h"
#include "PruebaVentana.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantEvolLiga.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaEvolucion.h"
#include "people/PantJugador.h"
#include "people/PantPartido.h"
#include "people/PantPlantilla.h"
#include "people/PantallaInfo.h"
#include "shell/VentanaAyuda.h"

using namespace tornelo;

class EvolucionTest : public PruebaVentana {
  Q_OBJECT

 private:
  PantallaClasificacion* clas_ = nullptr;

  EstadoLiga& LigaAbierta() { return ventana_->Estado(); }

  PantallaEvolucion* AbrirEvolucion() {
    QTest::mouseClick(clas_->Boton("Evolucion"), Qt::LeftButton);
    return ventana_->Tablas()->Evolucion();
  }
  PantEvolLiga* AbrirEvolucionLiga() {
    QTest::mouseClick(clas_->Boton("BotonEvolucionLiga"), Qt::LeftButton);
    return ventana_->Tablas()->EvolucionLiga();
  }
  void MarcarFechas() {
    Hijo<QLineEdit>(clas_, "TextoFechaInicio")->setText("01/01/20");
    Hijo<QLineEdit>(clas_, "TextoFechaFin")->setText("31/12/30");
    QTest::mouseClick(Hijo<QCheckBox>(clas_, "Fechas"), Qt::LeftButton);
  }
  // Plays slot `s` of round `r` (1-based).
  void Jugar(int r, int s, int local, int visitante) {
    Partido& p = LigaAbierta().liga.Partidos[r - 1][s];
    p.Jugado = kVerdadero;
    p.Goles = {static_cast<uint8_t>(local), static_cast<uint8_t>(visitante), 0};
  }
  // Value of line `linea` at round index `punto` of the chart shown.
  static int Valor(const GraficoEvolucion& g, int linea, int punto) {
    return g.lineas.at(linea).valores.at(punto);
  }

 private slots:
  // A 6-team league; round 1 is 0-3, 1-4, 2-5; the standings open.
  void init() {
    AbrirPrincipal(6);
    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    clas_ = ventana_->Tablas()->Clasificacion();
    QVERIFY(clas_);
    QVERIFY(clas_->Boton("Evolucion")->isVisible());
    QVERIFY(clas_->Boton("BotonEvolucionLiga")->isVisible());
  }

  void elFiltroDeFechasYLasEvolucionesSeExcluyen() {
    MarcarFechas();
    QVERIFY(Hijo<QCheckBox>(clas_, "Fechas")->isChecked());
    guion_.EsperaMensaje("No puedes activar una evolución con el filtro de fechas activado",
                         "AVISO");
    QVERIFY(!AbrirEvolucion());
    guion_.EsperaMensaje("No puedes activar una evolución con el filtro de fechas activado",
                         "AVISO");
    QVERIFY(!AbrirEvolucionLiga());
    QTest::mouseClick(Hijo<QCheckBox>(clas_, "Fechas"), Qt::LeftButton);  // filter off

    PantallaEvolucion* evol = AbrirEvolucion();
    QVERIFY(evol && evol->isVisible());
    QCOMPARE(evol->windowTitle(), QString("Evolución"));
    QCOMPARE(Hijo<QComboBox>(evol, "ListaOpciones")->count(),
             2);  // no squads: positions and points only
    QCOMPARE(Hijo<QComboBox>(evol, "ListaOpciones")->currentText(), QString("Puestos"));
    QCOMPARE(Hijo<QListWidget>(evol, "ListaEquipos")->count(), 6);
    QCOMPARE(Hijo<QListWidget>(evol, "ListaEquipos")->item(0)->text(), QString("EQUIPO 1"));
    // It opens with the first team charted; the league chart, with no series chosen, blank.
    QCOMPARE(Hijo<QListWidget>(evol, "ListaEquipos")->selectedItems(),
             {Hijo<QListWidget>(evol, "ListaEquipos")->item(0)});
    QVERIFY(!Hijo<VistaGraficoEvolucion>(evol, "Barras")->isHidden());
    QCOMPARE(evol->Grafico().lineas.size(), std::size_t(1));
    PantEvolLiga* liga = AbrirEvolucionLiga();
    QVERIFY(liga && liga->isVisible());
    QCOMPARE(liga->windowTitle(), QString("Evolución de la Liga"));
    QCOMPARE(Hijo<QComboBox>(liga, "ListaEquipos")->count(), 7);
    QCOMPARE(liga->SerieElegida(), -1);
    QVERIFY(Hijo<VistaGraficoEvolucion>(liga, "Barras")->isHidden());

    // And the other way round: no date filter while a chart is open.
    guion_.EsperaMensaje("No puedes aplicar el filtro de fechas con una evolución activa", "AVISO");
    MarcarFechas();
    QVERIFY(!Hijo<QCheckBox>(clas_, "Fechas")->isChecked());
    QVERIFY(!ventana_->Tablas()->Estado().Fechas);
  }

  void unIntervaloCambiaLasJornadasDelGrafico() {
    QTest::mouseClick(clas_->Opcion("OpcionInter"), Qt::LeftButton);
    clas_->RelojClasVencido();  // the countdown of the interval, without waiting for it
    PantallaEvolucion* evol = AbrirEvolucion();
    evol->ElegirEquipos({0});
    QCOMPARE(evol->Grafico().categorias, (std::vector<int>{1, 2, 3, 4}));
    QVERIFY(!Hijo<VistaGraficoEvolucion>(evol, "Barras")->isHidden());
    // "Actualizar" computes again from the results of now.
    Hijo<QComboBox>(evol, "ListaOpciones")->setCurrentIndex(1);  // "Puntos Acumulados"
    Jugar(1, 0, 2, 0);
    QCOMPARE(evol->Grafico().Puntos(), 0);  // nothing played yet: no point
    QTest::mouseClick(evol->Boton("BotonActualizar"), Qt::LeftButton);
    QCOMPARE(evol->Grafico().Puntos(), 1);
    QCOMPARE(Valor(evol->Grafico(), 0, 0), 3);
    // "Evolución" again while open: no team left and no chart.
    AbrirEvolucion();
    QVERIFY(Hijo<QListWidget>(evol, "ListaEquipos")->selectedItems().isEmpty());
    QVERIFY(Hijo<VistaGraficoEvolucion>(evol, "Barras")->isHidden());
  }

  void unClicEnElTableroRedibujaConActualizarEvolucion() {
    PantallaEvolucion* evol = AbrirEvolucion();
    Hijo<QComboBox>(evol, "ListaOpciones")->setCurrentIndex(1);  // "Puntos Acumulados"
    evol->ElegirEquipos({0, 3});
    PantEvolLiga* liga = AbrirEvolucionLiga();
    Hijo<QComboBox>(liga, "ListaEquipos")->setCurrentIndex(0);  // "Goles"
    QCOMPARE(evol->Grafico().Puntos(), 0);

    // Without the option the charts keep what they drew.
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);  // 0-0
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);  // 1-0
    ventana_->Tablero()->VencerCuentaAtras();
    QCOMPARE(Hijo<VistaRejilla>(clas_, "Tabla")->Contenido().En(1, 1).Texto,
             std::string("EQUIPO 1"));
    QCOMPARE(evol->Grafico().Puntos(), 0);
    QCOMPARE(liga->Grafico().Puntos(), 0);
    // "Actualiza" brings one chart up to date by hand.
    QTest::mouseClick(liga->Boton("BotonActualizar"), Qt::LeftButton);
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 1);
    QCOMPARE(evol->Grafico().Puntos(), 0);

    // Switching it on brings them up to date at once, and the next click follows.
    ventana_->Accion("MenuOpcionesEvolucion")->trigger();
    QVERIFY(EsCierto(LigaAbierta().liga.ActualizarEvolucion));
    QVERIFY(LigaAbierta().Cambiado);
    QCOMPARE(Valor(evol->Grafico(), 0, 0), 3);
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 1);
    QTest::mouseClick(ventana_->Tablero()->GolDerecha(0), Qt::LeftButton);  // 1-1
    ventana_->Tablero()->VencerCuentaAtras();
    QCOMPARE(Valor(evol->Grafico(), 0, 0), 1);
    QCOMPARE(Valor(evol->Grafico(), 1, 0), 1);
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 2);
    QVERIFY(!Hijo<VistaGraficoEvolucion>(evol, "Barras")->isHidden());

    // A new order of the standings recharts the value of that order.
    QTest::mouseClick(clas_->Opcion("OrdenGolesF"), Qt::LeftButton);
    QCOMPARE(Valor(evol->Grafico(), 0, 0), 1);
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);  // 2-1
    ventana_->Tablero()->VencerCuentaAtras();
    QCOMPARE(Valor(evol->Grafico(), 0, 0), 2);
  }

  // Rounds not played keep their place on the axis and get no point: goals do not fall to 0
  // and positions do not run on flat after the last round played.
  void ningunPuntoTrasLaUltimaJornadaJugada() {
    Jugar(1, 0, 2, 0);
    Jugar(2, 1, 3, 1);
    PantallaEvolucion* evol = AbrirEvolucion();
    PantEvolLiga* liga = AbrirEvolucionLiga();
    Hijo<QComboBox>(liga, "ListaEquipos")->setCurrentIndex(0);  // "Goles"
    for (const GraficoEvolucion* g : {&evol->Grafico(), &liga->Grafico()}) {
      QCOMPARE(g->categorias.size(), std::size_t(10));
      QCOMPARE(g->Puntos(), 2);
    }
    QCOMPARE(liga->Grafico().lineas[0].valores, (std::vector<int>{2, 4}));
    QCOMPARE(liga->Grafico().eje.minimo, 0);  // the axis still counts the whole range
    for (VistaGraficoEvolucion* barras : {Hijo<VistaGraficoEvolucion>(evol, "Barras"),
                                          Hijo<VistaGraficoEvolucion>(liga, "Barras")}) {
      const auto lineas = barras->chart()->series();
      QVERIFY(!lineas.isEmpty());
      QCOMPARE(static_cast<QLineSeries*>(lineas[0])->count(), 2);
    }
  }

  // The team list is in Spanish order: ÁVILA with the A's, ÑORA after NUMANCIA.
  void laListaDeEquiposEnOrdenEspanol() {
    const char* nombres[] = {"ZARAGOZA", "\xD1ORA", "\xC1VILA", "OVIEDO", "NUMANCIA", "BETIS"};
    for (int t = 0; t < 6; ++t) LigaAbierta().liga.NombresCortos[t].Asignar(nombres[t]);
    PantallaEvolucion* evol = AbrirEvolucion();
    QVERIFY(evol);
    QStringList lista;
    for (int i = 0; i < Hijo<QListWidget>(evol, "ListaEquipos")->count(); ++i)
      lista << Hijo<QListWidget>(evol, "ListaEquipos")->item(i)->text();
    QCOMPARE(lista, (QStringList{"ÁVILA", "BETIS", "NUMANCIA", "ÑORA", "OVIEDO", "ZARAGOZA"}));
    QCOMPARE(Hijo<QListWidget>(evol, "ListaEquipos")->item(0)->data(Qt::UserRole).toInt(), 2);
  }

  // With "Actualizar Evolución" on, the players' series follow an accepted match sheet, an
  // accepted player card and a player deleted from the squad, not only results on the board.
  void lasSeriesDeJugadoresSiguenAHojaFichaYPlantilla() {
    Jugador nueve;
    nueve.Dorsal = 9;
    nueve.Demarcacion = 3;  // forward
    nueve.Apodo.Asignar("NUEVE");
    nueve.Nombre.Asignar("Nueve");
    nueve.Nacionalidad = 1;
    Jugador diez = nueve;
    diez.Dorsal = 10;
    diez.Apodo.Asignar("DIEZ");
    diez.Nombre.Asignar("Diez");
    LigaAbierta().liga.Equipos[0].Plantilla.Agregar(nueve);
    LigaAbierta().liga.Equipos[0].Plantilla.Agregar(diez);
    Jugar(1, 0, 2, 0);  // EQUIPO 1 - EQUIPO 4, 9 scores both
    LigaAbierta().liga.Partidos[0][0].Alineacion[0][9] = {9, 0, 2};
    ventana_->Accion("MenuOpcionesEvolucion")->trigger();
    QVERIFY(EsCierto(LigaAbierta().liga.ActualizarEvolucion));
    PantEvolLiga* liga = AbrirEvolucionLiga();
    QVERIFY(liga);
    Hijo<QComboBox>(liga, "ListaEquipos")
        ->setCurrentIndex(Hijo<QComboBox>(liga, "ListaEquipos")->findText("Goles De Delanteros"));
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 2);

    // 10 becomes a midfielder on his card.
    auto* tarjeta = new PantJugador(*ventana_, Ficha{0, 1}, ventana_.get());
    Hijo<QComboBox>(tarjeta, "ListaDemarcacion")->setCurrentIndex(2);
    tarjeta->Aceptar();
    QCOMPARE(int(LigaAbierta().liga.Equipos[0].Plantilla[1].Demarcacion), 2);
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 2);  // 10 scored nothing yet

    // 9 becomes a defender on his card: no forward goals left.
    tarjeta = new PantJugador(*ventana_, Ficha{0, 0}, ventana_.get());
    Hijo<QComboBox>(tarjeta, "ListaDemarcacion")->setCurrentIndex(1);
    tarjeta->Aceptar();
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 0);

    // The sheet gives one of 9's goals to 10, now a midfielder: "OK" redraws the series.
    Hijo<QComboBox>(liga, "ListaEquipos")
        ->setCurrentIndex(Hijo<QComboBox>(liga, "ListaEquipos")->findText("Goles De Medios"));
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 0);
    LigaAbierta().liga.Partidos[0][0].Alineacion[0][9] = {9, 0, 1};
    LigaAbierta().liga.Partidos[0][0].Alineacion[0][10] = {10, 0, 1};
    PantPartido* hoja = PantPartido::Abrir(*ventana_, 0);
    QVERIFY(hoja);
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 0);
    Hijo<QPushButton>(hoja, "BotonAceptar")->click();
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 1);

    // 10 deleted from the squad: his goal leaves the midfielders' series.
    QTest::mouseDClick(ventana_->Tablero()->JornadaNombre(0), Qt::LeftButton);
    PantallaInfo* ficha = ventana_->FichaEquipo();
    QVERIFY(ficha);
    ficha->findChild<QPushButton*>("Command1")->click();
    PantPlantilla* plantilla = ficha->Plantilla();
    QVERIFY(plantilla);
    guion_.EsperaPregunta("¿Estás seguro de que quieres eliminar al Dorsal 10 DIEZ?", "",
                          Respuesta::Si);
    plantilla->EmpezarArrastre(2);  // rows in shirt number order: 9, then 10
    plantilla->SoltarEn(
        Hijo<QLabel>(plantilla, "ImagenBasura")
            ->mapToGlobal(Hijo<QLabel>(plantilla, "ImagenBasura")->rect().center()));
    QCOMPARE(LigaAbierta().liga.Equipos[0].Plantilla.Entradas(), 1);
    QCOMPARE(Valor(liga->Grafico(), 0, 0), 0);
    plantilla->close();
    ficha->close();
  }

  void elRatonYLasTeclasCambianElTitulo() {
    for (int s = 0; s < 3; ++s) Jugar(1, s, 2, 0);
    for (int s = 0; s < 3; ++s) Jugar(2, s, 1, 1);
    PantallaEvolucion* evol = AbrirEvolucion();
    evol->ElegirEquipos({0, 1});
    VistaGraficoEvolucion* barras = Hijo<VistaGraficoEvolucion>(evol, "Barras");
    QVERIFY(QTest::qWaitForWindowExposed(evol));
    QCOMPARE(barras->Lineas(), 2);

    // A click on the marker of round 1 of EQUIPO 1.
    QTest::mouseClick(barras->viewport(), Qt::LeftButton, {}, barras->Posicion(0, 0));
    QCOMPARE(evol->Seleccion().tipo, SeleccionGrafico::Tipo::Punto);
    const Partido& p = LigaAbierta().liga.Partidos[0][0];
    QCOMPARE(p.Equipos[0], 0);
    QCOMPARE(evol->windowTitle(), QString("Evolución  [EQUIPO 1 2 - 0 EQUIPO 4] [Jornada 1, "
                                          "Puestos: %1]")
                                      .arg(-Valor(evol->Grafico(), 0, 0)));
    QCOMPARE(barras->toolTip(),
             QString("Cambiar Equipo:(Inicio,Fin);Cambiar Jornada:(RePag,AvPag)"));
    QTest::keyClick(barras, Qt::Key_PageDown);
    QVERIFY(evol->windowTitle().contains("[Jornada 2, Puestos: "));
    QVERIFY(evol->windowTitle().contains(" 1 - 1 "));
    QVERIFY(evol->windowTitle().contains("EQUIPO 1"));
    QTest::keyClick(barras, Qt::Key_End);
    QCOMPARE(evol->windowTitle(), QString("Evolución  [EQUIPO 2]"));
    QTest::keyClick(barras, Qt::Key_PageUp);
    QVERIFY(evol->windowTitle().contains("[Jornada 1, Puestos: "));
    QVERIFY(evol->windowTitle().startsWith("Evolución  [EQUIPO 2 2 - 0 EQUIPO 5]"));

    // A click away from the lines clears the selection.
    QTest::mouseClick(barras->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(evol->windowTitle(), QString("Evolución"));
    QVERIFY(barras->toolTip().isEmpty());

    PantEvolLiga* liga = AbrirEvolucionLiga();
    Hijo<QComboBox>(liga, "ListaEquipos")->setCurrentIndex(3);  // "Victorias"
    QCOMPARE(liga->Grafico().eje, (EjeEvolucion{0, 3, 3}));
    liga->ElegirPunto(1);
    QCOMPARE(liga->windowTitle(), QString("Evolución de la Liga [0, Jornada 2]"));
    QCOMPARE(Hijo<VistaGraficoEvolucion>(liga, "Barras")->toolTip(),
             QString("Cambiar Jornada:(RePag,AvPag)"));
    QTest::keyClick(Hijo<VistaGraficoEvolucion>(liga, "Barras"), Qt::Key_PageUp);
    QCOMPARE(liga->windowTitle(), QString("Evolución de la Liga [3, Jornada 1]"));
  }

  void cierranConLaClasificacionYSeOcultanConLaPrincipal() {
    PantallaEvolucion* evol = AbrirEvolucion();
    PantEvolLiga* liga = AbrirEvolucionLiga();
    ventana_->setWindowState(Qt::WindowMinimized);
    QVERIFY(!evol->isVisible());
    QVERIFY(!liga->isVisible());
    ventana_->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(evol->isVisible());
    QVERIFY(liga->isVisible());
    // A chart closed by the user stays closed when the main window comes back.
    liga->close();
    ventana_->setWindowState(Qt::WindowMinimized);
    ventana_->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(evol->isVisible());
    QVERIFY(!ventana_->Tablas()->EvolucionLiga() ||
            !ventana_->Tablas()->EvolucionLiga()->isVisible());

    clas_->close();
    QVERIFY(!ventana_->Tablas()->Evolucion() || !ventana_->Tablas()->Evolucion()->isVisible());
  }

  void copiarImprimirYAyuda() {
    PantEvolLiga* liga = AbrirEvolucionLiga();
    QTest::mouseClick(liga->Boton("BotonAyuda"), Qt::LeftButton);
    QVERIFY(ventana_->Ayuda() && ventana_->Ayuda()->isVisible());
    QVERIFY(Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")
                ->source()
                .toString()
                .endsWith("1027.html"));

    PantallaEvolucion* evol = AbrirEvolucion();
    AbrirEvolucion();  // again while open: no team and no chart
    QGuiApplication::clipboard()->clear();
    // Without a chart the buttons do nothing.
    QTest::mouseClick(evol->Boton("BotonPortaPapeles"), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->pixmap().isNull());
    evol->ElegirEquipos({2});
    QTest::mouseClick(evol->Boton("BotonPortaPapeles"), Qt::LeftButton);
    QVERIFY(!QGuiApplication::clipboard()->pixmap().isNull());

    QTest::mouseClick(evol->Boton("BotonImprimir"), Qt::LeftButton);
    const QString estado = evol->statusBar()->currentMessage();
    if (estado.isEmpty()) QSKIP("printed on a real printer");
    QVERIFY(estado.endsWith("Evolucion.pdf"));
    const QString pdf = estado.mid(QString("Impresión guardada en ").size());
    QVERIFY(QFileInfo(pdf).size() > 0);
    QFileInfo(pdf).dir().removeRecursively();
  }
};

QTEST_MAIN(EvolucionTest)
#include "EvolucionTest.moc"
