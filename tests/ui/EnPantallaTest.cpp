// Every window a person opens on the demo league lies whole inside the screen's available area
// of a small screen (the test's screen is 1024 × 768, see pantalla-pequena.json), and the round
// statistics box never covers the round board. Under a real window manager (xvfb-run with
// openbox, QT_QPA_PLATFORM=xcb) give the window manager time to frame each window: ESPERA_MS=400.
#include <QApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <fstream>
#include <random>

#include "Hijos.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/EstLiga.h"
#include "board/TableroJornada.h"
#include "competition/GestorTablas.h"
#include "competition/PantallaClasificacion.h"
#include "competition/PantallaTablaX.h"
#include "competition/PantallaZonas.h"
#include "formats/FicheroLiga.h"
#include "people/LigaDemo.h"
#include "people/PantGoles.h"
#include "people/PantJugador.h"
#include "people/PantPartido.h"
#include "people/PantPlantilla.h"
#include "people/PantallaInfo.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/VentanaAyuda.h"
#include "ui/ColocarVentana.h"

using namespace tornelo;

class EnPantallaTest : public PruebaVentana {
  Q_OBJECT

 private:
  QStringList vistas_;

  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // Every window on the screen now, whole inside the available area, its buttons in sight
  // (unless `botones` is false: a window whose content is all that scrolls).
  void ComprobarVisibles(const char* paso, bool botones = true) {
    QTest::qWait(qEnvironmentVariableIntValue("ESPERA_MS") +
                 20);  // the placement's second look runs from the event loop
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        continue;
      const QString quien = QString("%1 (%2) en «%3»: %4")
                                .arg(w->metaObject()->className(), w->windowTitle(), paso)
                                .arg(QString("%1,%2 %3×%4")
                                         .arg(w->frameGeometry().x())
                                         .arg(w->frameGeometry().y())
                                         .arg(w->frameGeometry().width())
                                         .arg(w->frameGeometry().height()));
      QVERIFY2(Area().contains(w->frameGeometry()), qPrintable(quien));
      if (botones) ComprobarBotones(w, quien);
      if (!vistas_.contains(w->metaObject()->className())) vistas_ << w->metaObject()->className();
    }
  }

  // Every button of the window can be pressed as it shows, not scrolled away nor cut by an edge;
  // and no menu bar keeps menus behind its overflow button.
  static void ComprobarBotones(QWidget* ventana, const QString& quien) {
    for (QPushButton* b : ventana->findChildren<QPushButton*>()) {
      if (b->window() != ventana || !b->isVisibleTo(ventana)) continue;
      QRect visible = b->rect();
      for (QWidget* w = b; w != ventana; w = w->parentWidget()) {
        visible.translate(w->pos());
        visible &= w->parentWidget()->rect();
      }
      QVERIFY2(visible.size() == b->size(),
               qPrintable(quien + ": button «" + b->text() + "» out of sight"));
    }
    for (QMenuBar* barra : ventana->findChildren<QMenuBar*>()) {
      const auto* extension = barra->findChild<QToolButton*>("qt_menubar_ext_button");
      QVERIFY2(!extension || !extension->isVisible(), qPrintable(quien + ": menus in an overflow"));
    }
  }

  void AbrirDemo() {
    std::mt19937 azar(kSemillaDemo);
    const auto bytes = EscribirFicheroLiga(CrearLigaDemo(azar), kEquiposDemo);
    const QString ruta = Ruta("demo.mpw");
    std::ofstream(ruta.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    AbrirPrincipal();
    QVERIFY(ventana_->IntentarAbrirFichero(ruta));
    QVERIFY(ventana_->Estado().NumEquipos == kEquiposDemo);
    QTest::qWait(20);  // opened as a person sees it, before anything is moved
  }

  // Where the main window stands: every window opened from it is centred on it or placed
  // beside it, so its corners are where windows stick out.
  void Esquinas() {
    QTest::addColumn<QPointF>("sitio");
    QTest::newRow("principal arriba a la izquierda") << QPointF(0, 0);
    QTest::newRow("principal abajo a la derecha") << QPointF(1, 1);
  }
  void PonerPrincipal() {
    QFETCH(QPointF, sitio);
    const QSize holgura = Area().size() - ventana_->frameGeometry().size();
    ventana_->move(qRound(sitio.x() * holgura.width()), qRound(sitio.y() * holgura.height()));
    ComprobarVisibles("principal");
  }

 private slots:
  void init() { AbrirDemo(); }

  void laPantallaEsPequena() {
    // The test means nothing on a large screen: the configuration must have been taken.
    // With QT_SCALE_FACTOR the windows see fewer, larger pixels: 1024 × 768 device pixels are
    // 683 × 512 at 150 % (rounded to whole pixels) and 512 × 384 at 200 %.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    QCOMPARE(pantalla->geometry().size(),
             (QSizeF(1024, 768) / pantalla->devicePixelRatio()).toSize());
  }

  // The statistics box under the board; above or beside it when the board stands low on the
  // screen; where no side has room (a large interface size), the main window makes room and the
  // box is smaller. Positions in thousandths of the room the main window has on the screen.
  void laCajaDeEstadisticasNoTapaElTablero_data() {
    QTest::addColumn<QPointF>("sitio");
    QTest::newRow("arriba a la izquierda") << QPointF(0, 0);
    QTest::newRow("abajo") << QPointF(0.1, 1);
    QTest::newRow("abajo a la derecha") << QPointF(1, 1);
    QTest::newRow("arriba a la derecha") << QPointF(1, 0);
    QTest::newRow("en medio") << QPointF(0.5, 0.5);
  }
  void laCajaDeEstadisticasNoTapaElTablero() {
    QFETCH(QPointF, sitio);
    const QSize holgura = Area().size() - ventana_->frameGeometry().size();
    ventana_->move(qRound(sitio.x() * holgura.width()), qRound(sitio.y() * holgura.height()));
    // Showing the box again (its option off and on) places it again.
    ventana_->Accion("MenuOpcionesEstJornada")->trigger();
    ventana_->Accion("MenuOpcionesEstJornada")->trigger();
    auto* caja = ventana_->findChild<EstJornada*>();
    QVERIFY(caja && caja->isVisible());
    ComprobarVisibles("caja de estadísticas");
    // Smaller only where the screen has no room for it whole.
    const QSize libre = Area().size() - ventana_->frameGeometry().size();
    if (caja->size() != caja->TamanoCompleto())
      QVERIFY2(libre.height() < caja->TamanoCompleto().height() &&
                   libre.width() < caja->TamanoCompleto().width(),
               qPrintable(QString("caja %1×%2").arg(caja->width()).arg(caja->height())));
    QVERIFY(!caja->windowHandle() || !caja->windowHandle()->transientParent());
    QVERIFY2(!caja->frameGeometry().intersects(ventana_->frameGeometry()),
             qPrintable(QString("caja %1,%2 sobre la ventana %3,%4")
                            .arg(caja->frameGeometry().x())
                            .arg(caja->frameGeometry().y())
                            .arg(ventana_->frameGeometry().x())
                            .arg(ventana_->frameGeometry().y())));
  }

  // A window the program moves past the screen's edge comes back whole.
  void loQueSeSaleVuelveEntero() {
    ventana_->move(900, 700);
    ComprobarVisibles("ventana principal movida fuera");
  }

  // The rules themselves, on a 1000 × 700 area: a frame that fits stays, one past an edge moves
  // in, one larger than the area becomes the area; a companion goes under, above, beside, or
  // where it covers least when no side has room.
  void lasReglasDeSitio() {
    const QRect area(0, 0, 1000, 700);
    QCOMPARE(MarcoDentro(QRect(100, 100, 300, 200), area), QRect(100, 100, 300, 200));
    QCOMPARE(MarcoDentro(QRect(900, 650, 300, 200), area), QRect(700, 500, 300, 200));
    QCOMPARE(MarcoDentro(QRect(-50, 20, 1200, 900), area), area);

    const QSize caja(300, 200);
    QCOMPARE(MarcoJunto(QRect(0, 0, 400, 300), caja, area).topLeft(), QPoint(0, 300));
    QCOMPARE(MarcoJunto(QRect(0, 400, 400, 300), caja, area).topLeft(), QPoint(0, 200));
    QCOMPARE(MarcoJunto(QRect(0, 0, 400, 700), caja, area).topLeft(), QPoint(400, 0));
    QCOMPARE(MarcoJunto(QRect(600, 0, 400, 700), caja, area).topLeft(), QPoint(300, 0));
    // The anchor fills the area: the box stays inside it, over the anchor, at its own size.
    const QRect junto = MarcoJunto(area, caja, area);
    QVERIFY(area.contains(junto));
    QCOMPARE(junto.size(), caja);

    // With the anchor as well: it stays where a side has room; moves up (or left) just enough
    // where the area holds both; else goes to the top and the box shrinks to the room under it.
    struct Caso {
      const char* que;
      QRect ancla;
      QSize caja;
      QRect anclaDespues, cajaDespues;
    } casos[] = {
        {"bajo ella", {0, 0, 400, 300}, caja, {0, 0, 400, 300}, {0, 300, 300, 200}},
        {"sube", {300, 200, 400, 400}, {500, 250}, {300, 50, 400, 400}, {300, 450, 500, 250}},
        {"a la izquierda", {300, 0, 600, 600}, {350, 650}, {50, 0, 600, 600}, {650, 0, 350, 650}},
        {"menor bajo ella",
         {300, 200, 600, 450},
         {500, 300},
         {300, 0, 600, 450},
         {300, 450, 500, 250}},
        {"menor a la derecha",
         {300, 0, 600, 650},
         {500, 690},
         {0, 0, 600, 650},
         {600, 0, 400, 690}},
    };
    for (const Caso& c : casos) {
      const SitiosJuntos sitios = SitiosJunto(c.ancla, c.caja, area);
      QVERIFY2(!sitios.ancla.intersects(sitios.caja), c.que);
      QCOMPARE(sitios.ancla, c.anclaDespues);
      QCOMPARE(sitios.caja, c.cajaDespues);
    }
  }

  // A window whose controls need more than the screen is made as large as the screen, and its
  // controls scroll inside it: every one of them is still there.
  void unaVentanaMayorQueLaPantallaSeDesplaza() {
    auto* grande = new QWidget(ventana_.get(), Qt::Window);
    grande->setAttribute(Qt::WA_DeleteOnClose);
    auto* capa = new QVBoxLayout(grande);
    auto* boton = new QPushButton("Aceptar", grande);
    capa->addWidget(boton);
    grande->setMinimumSize(1500, 1100);
    grande->show();
    ComprobarVisibles("ventana mayor que la pantalla", false);
    auto* desplazable = grande->findChild<QScrollArea*>();
    QVERIFY(desplazable);
    QVERIFY(desplazable->widget()->isAncestorOf(boton));
    QVERIFY(desplazable->widget()->minimumWidth() >= 1500);
    grande->close();
  }

  // A window's row of buttons stays under the scrolled content, whole in sight.
  void losBotonesQuedanFueraDelDesplazamiento() {
    auto* grande = new QWidget(ventana_.get(), Qt::Window);
    grande->setAttribute(Qt::WA_DeleteOnClose);
    auto* capa = new QVBoxLayout(grande);
    auto* contenido = new QWidget(grande);
    contenido->setMinimumSize(600, 1100);
    capa->addWidget(contenido);
    auto* fila = new QHBoxLayout;
    auto* aceptar = new QPushButton("Aceptar", grande);
    auto* cancelar = new QPushButton("Cancelar", grande);
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    capa->addLayout(fila);
    grande->show();
    // The placement makes the window scroll from the event loop: later on a loaded machine.
    QTRY_VERIFY(grande->findChild<QScrollArea*>());
    ComprobarVisibles("ventana alta con botones");
    auto* desplazable = grande->findChild<QScrollArea*>();
    QVERIFY(desplazable->widget()->isAncestorOf(contenido));
    for (QPushButton* b : {aceptar, cancelar}) {
      QVERIFY(!desplazable->isAncestorOf(b));
      QVERIFY(b->isVisible());
      QVERIFY(b->mapTo(grande, QPoint(0, b->height())).y() <= grande->height());
    }
    grande->close();
  }

  void cadaVentanaCabeEnLaPantalla_data() { Esquinas(); }
  void cadaVentanaCabeEnLaPantalla() {
    PonerPrincipal();
    ComprobarVisibles("principal");

    Hijo<QPushButton>(ventana_->Tablero(), "BotonClasificacion")->click();
    PantallaClasificacion* clas = ventana_->Tablas()->Clasificacion();
    QVERIFY(clas);
    ComprobarVisibles("clasificación");
    clas->Boton("BotonExpande")->click();  // opened with every column: now the short grid
    ComprobarVisibles("clasificación sin casa ni fuera");
    clas->Boton("BotonExpande")->click();
    emit Hijo<VistaRejilla>(clas, "Tabla")->DobleClic(1, 3);  // the leader's matches played
    ComprobarVisibles("partidos de una cifra");
    clas->AbrirEvolucion();
    ComprobarVisibles("evolución");
    clas->AbrirEvolucionLiga();
    ComprobarVisibles("evolución de la liga");
    clas->close();

    ventana_->Tablas()->MostrarTablaX();
    QVERIFY(ventana_->Tablas()->TablaX());
    ComprobarVisibles("tabla de resultados");
    ventana_->Tablas()->TablaX()->close();

    ventana_->Accion("MenuEstadisticasLiga")->trigger();
    ComprobarVisibles("estadísticas de la liga");
    if (QWidget* est = ventana_->VentanaEstLiga()) est->close();

    for (const char* lista : {"Todos", "Goleadores", "Porteros", "Amonestados", "Expulsados"}) {
      ventana_->Accion(QString("MenuJugadores") + lista)->trigger();
      ComprobarVisibles(lista);
      PantGoles* v = ventana_->findChild<PantGoles*>();
      QVERIFY(v);
      v->close();
      delete v;
    }
    ventana_->Accion("MenuOpcionesArbitros")->trigger();
    ComprobarVisibles("árbitros");
    if (auto* w = QApplication::activeWindow(); w && w != ventana_.get()) w->close();

    ventana_->Accion("MenuOpcionesZonas")->trigger();
    ComprobarVisibles("zonas");
    if (auto* zonas = ventana_->Tablas()->Zonas()) zonas->reject();

    ventana_->MostrarAyuda(1025);
    ComprobarVisibles("ayuda");
    ventana_->Ayuda()->close();
  }

  void hojaDePartidoYSusVentanas_data() { Esquinas(); }
  void hojaDePartidoYSusVentanas() {
    PonerPrincipal();
    const EstadoLiga& e = ventana_->Estado();
    // The demo opens on the first round without results: back to one with them.
    while (!EsCierto(e.liga.Partidos[e.JornadaActual - 1][0].Jugado) && e.JornadaActual > 1)
      Hijo<QPushButton>(ventana_->Tablero(), "BotonJorAnt")->click();
    PantPartido* hoja = nullptr;
    for (int s = 0; s < e.NumEquipos / 2 && !hoja; ++s) hoja = PantPartido::Abrir(*ventana_, s);
    QVERIFY(hoja);
    ComprobarVisibles("hoja de partido");
    hoja->DobleClicCelda(0, 12, 1);
    ComprobarVisibles("lista de jugadores");
    if (hoja->Lista()) hoja->Lista()->close();
    hoja->AbrirTacticas(0);
    ComprobarVisibles("táctica del partido");
    hoja->AbrirBlock();
    ComprobarVisibles("notas");
    hoja->AbrirArbitro();
    ComprobarVisibles("árbitro");
    // The statistics panel closed and opened again: the sheet changes its own height.
    hoja->PasarEstadisticas();
    hoja->PasarEstadisticas();
    ComprobarVisibles("hoja sin estadísticas");
    hoja->PasarEstadisticas();
    ComprobarVisibles("hoja con estadísticas");
    hoja->Cancelar();
  }

  void fichasDeEquipoYJugador_data() { Esquinas(); }
  void fichasDeEquipoYJugador() {
    PonerPrincipal();
    ventana_->AbrirFichaEquipo(0);
    PantallaInfo* ficha = ventana_->FichaEquipo();
    QVERIFY(ficha);
    ComprobarVisibles("ficha de equipo");
    ficha->AbrirPlantilla();
    PantPlantilla* plantilla = ficha->Plantilla();
    QVERIFY(plantilla);
    ComprobarVisibles("plantilla");
    plantilla->CambiarExpansion();
    ComprobarVisibles("plantilla cambiada");
    plantilla->DobleClic(1, 1);
    QVERIFY(plantilla->VentanaJugador());
    ComprobarVisibles("ficha de jugador");
    plantilla->VentanaJugador()->Cancelar();
    plantilla->close();
    emit ficha->EstadisticasPedidas(0);
    ComprobarVisibles("estadísticas del equipo");
    emit ficha->TacticasPedidas(0);
    ComprobarVisibles("tácticas");
    ficha->Cancelar();
  }

  void ligaNueva_data() { Esquinas(); }
  void ligaNueva() {
    PonerPrincipal();
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    ComprobarVisibles("liga nueva");
    auto* nombres = ventana_->findChild<PantallaNombres*>();
    QVERIFY(nombres);
    ventana_->findChild<PantallaEquipos*>()->hide();
    nombres->Abrir(26);
    ComprobarVisibles("nombres de los equipos");
    nombres->hide();
  }

  void cleanupTestCase() { qInfo("ventanas vistas: %s", qPrintable(vistas_.join(", "))); }
};

QTEST_MAIN(EnPantallaTest)
#include "EnPantallaTest.moc"
