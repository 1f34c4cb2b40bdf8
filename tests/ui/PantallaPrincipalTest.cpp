// The main window's life: start-up, menus, captions, settling the open league, saving, options.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/EstJornada.h"
#include "board/TableroJornada.h"
#include "formats/FicheroLiga.h"
#include "formats/Intercambio.h"
#include "reports/SalidaInformes.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaPrincipal.h"
#include "shell/TamanoInterfaz.h"
#include "shell/VentanaAyuda.h"
#include "ui/BarraEstado.h"

using namespace tornelo;

// Takes the main window through whole user tasks and compares the same facts in several places:
// the EstadoLiga in memory, the title, menus and board on screen, and the files read back from
// disk. Most tests write a small league, open it with IntentarAbrirFichero or a menu action, and
// then trigger the action under test. Answers to questions, messages and file dialogs must be
// queued in guion_ beforehand, in the order the window raises them, because trigger() returns only
// when the action has finished.
class PantallaPrincipalTest : public PruebaVentana {
  Q_OBJECT

 private:
  EstadoLiga& Estado() { return ventana_->Estado(); }
  // Opens a fresh 4-team league "liga.mpw" and enters a result, so it has changes.
  QString AbrirConCambios(const QString& ruta) {
    EscribirLigaDePrueba(ruta, 4);
    ventana_->IntentarAbrirFichero(ruta);
    // One click marks match 0 as played with no goal yet; a second click would make it one goal.
    // That is enough to set Cambiado.
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);
    return ruta;
  }
  bool Habilitada(const char* nombre) { return ventana_->Accion(nombre)->isEnabled(); }

 private slots:
  // Qt Test calls this before each test and before each data row, so every case starts with a new
  // window and no open league.
  void init() { AbrirPrincipal(); }

  // "Tamaño de la interfaz" keeps the choice in the user's settings and the next start turns
  // it into Qt's scale factor; a factor the user set himself wins.
  void tamanoDeLaInterfazSeGuardaParaElProximoArranque() {
    QTemporaryDir ajustes;
    // This moves the user's settings to a temporary folder and affects only QSettings objects
    // created afterwards, so it must precede TamanoGuardado. Qt ignores it for NativeFormat on
    // Windows and macOS.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    QCOMPARE(tornelo::TamanoGuardado(), 100);
    QAction* cien = ventana_->findChild<QAction*>("MenuOpcionesTamano100");
    QVERIFY(cien && cien->isChecked());
    ventana_->findChild<QAction*>("MenuOpcionesTamano150")->trigger();
    QCOMPARE(tornelo::TamanoGuardado(), 150);
    // The sizes exclude one another: choosing 150 must clear the mark on 100.
    QVERIFY(!cien->isChecked());
    // The variable belongs to the whole process, so its value is kept here and put back below. It
    // has to be unset first, because an existing factor would win over the saved size.
    const QByteArray antes = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    tornelo::AplicarTamanoAlArrancar();
    // The saved percentage is divided by 100: 150 gives "1.5".
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.5"));
    qputenv("QT_SCALE_FACTOR", "2");
    // The saved size is still 150, yet the "2" already in the environment must stay.
    tornelo::AplicarTamanoAlArrancar();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    // qgetenv returns an empty array for an unset variable, so both the unset and the empty case
    // end up unset.
    if (antes.isEmpty())
      qunsetenv("QT_SCALE_FACTOR");
    else
      qputenv("QT_SCALE_FACTOR", antes);
    const QMenu* menu = ventana_->findChild<QMenu*>("MenuOpcionesTamano");
    // The '&' only marks the shortcut letter, so it is removed before comparing.
    QCOMPARE(menu->title().remove('&'), QString("Tamaño de la interfaz"));
    QVERIFY(menu->actions().last()->text().contains("volver a abrir"));
  }

  void arrancaConLaRutaDeLaLineaDeOrdenes_data() {
    QTest::addColumn<bool>("comillas");
    QTest::newRow("entre comillas") << true;
    QTest::newRow("sin comillas") << false;
  }
  void arrancaConLaRutaDeLaLineaDeOrdenes() {
    QFETCH(bool, comillas);
    // The blank in the file name matters in both rows: with quotes they must be stripped, and
    // without quotes the path must not be cut at "mi".
    const QString ruta = EscribirLigaDePrueba(Ruta("mi liga.mpw"), 4);
    ventana_->ArrancarCon(comillas ? '"' + ruta + '"' : ruta);
    QVERIFY(Estado().LigaAbierta);
    QCOMPARE(ventana_->windowTitle(), QString("mi liga.mpw"));
    // The board writes a blank before the team's name.
    QCOMPARE(ventana_->Tablero()->JornadaNombre(0)->text(), QString(" EQUIPO 1"));
  }

  void arrancaConUnFicheroQueNoExiste() {
    const QString ruta = Ruta("no_esta.mpw");
    guion_.EsperaMensaje("El fichero no existe", "Error");
    ventana_->ArrancarCon(ruta);
    QVERIFY(!Estado().LigaAbierta);
    // A failed start must not leave a new file behind at the path it was given.
    QVERIFY(!QFile::exists(ruta));
    QCOMPARE(ventana_->windowTitle(), QString("Tornelo"));
  }

  void unFicheroVacioSeBorraYNoSeAbre() {
    const QString ruta = Ruta("vacio.mpw");
    // The temporary QFile is closed at the end of the statement, which leaves a file of zero bytes
    // on disk.
    QFile(ruta).open(QIODevice::WriteOnly);
    guion_.EsperaMensaje("El fichero no existe", "Error");
    QVERIFY(!ventana_->IntentarAbrirFichero(ruta));
    // An empty file is reported as if it were missing, and it is also deleted.
    QVERIFY(!QFile::exists(ruta));
  }

  void unFicheroIlegibleSeRechaza() {
    const QString ruta = Ruta("roto.mpw");
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write("\x09\x04 esto no es una liga");
    f.close();
    // Content that cannot be read has its own message, different from the one for a missing or
    // empty file.
    guion_.EsperaMensaje("Error en la apertura del fichero", "Error");
    QVERIFY(!ventana_->IntentarAbrirFichero(ruta));
    QVERIFY(!Estado().LigaAbierta);
  }

  void menusSinLigaConLigaYTrasCerrar() {
    // Run before opening, while open and after closing, so it also shows that closing undoes what
    // opening enabled. A failed QCOMPARE returns only from the lambda: the later checks still run,
    // but the test counts as failed.
    auto comprobar = [&](bool abierta) {
      for (const char* nombre : {"MenuArchivoCerrar", "MenuArchivoGuardar", "MenuArchivoComo",
                                 "MenuOpcionesArbitros", "MenuOpcionesZonas"})
        QCOMPARE(Habilitada(nombre), abierta);
      // Without a league the statistics menu stays in the bar, greyed, while "MenuEspecial"
      // disappears from it.
      QCOMPARE(Hijo<QMenu>(ventana_.get(), "MenuEstadisticas")->menuAction()->isEnabled(), abierta);
      QCOMPARE(Hijo<QMenu>(ventana_.get(), "MenuEspecial")->menuAction()->isVisible(), abierta);
      QCOMPARE(Hijo<QPushButton>(ventana_->Tablero(), "BotonJornada")->isVisible(), abierta);
      QVERIFY(Habilitada("MenuArchivoAbrir") && Habilitada("MenuArchivoNuevo"));
      // These entries do not depend on the league: both stay disabled in all three states, the
      // second one with its mark on.
      QVERIFY(!Habilitada("MenuArchivoGuardar4x"));
      QVERIFY(!Habilitada("MenuOpcionesRedimension"));
      QVERIFY(ventana_->Accion("MenuOpcionesRedimension")->isChecked());
    };
    comprobar(false);
    QCOMPARE(ventana_->windowTitle(), QString("Tornelo"));
    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta("liga.mpw"), 4));
    comprobar(true);
    ventana_->Accion("MenuArchivoCerrar")->trigger();
    comprobar(false);
    // The title after closing ends in a blank, unlike the one at start-up, so the two texts cannot
    // be exchanged.
    QCOMPARE(ventana_->windowTitle(), QString("Tornelo "));
    QCOMPARE(Hijo<QPushButton>(ventana_->Tablero(), "BotonJornada")->text(), QString("!!!!"));
    // Once the league is closed the board has no goal labels and returns null for them.
    QVERIFY(!ventana_->Tablero()->GolIzquierda(0));
  }

  void menusConSusAtajos() {
    // Ctrl+A opens and Ctrl+C closes here, in place of their usual meanings of select all and
    // copy.
    const std::pair<const char*, const char*> atajos[] = {{"MenuArchivoAbrir", "Ctrl+A"},
                                                          {"MenuArchivoCerrar", "Ctrl+C"},
                                                          {"MenuArchivoGuardar", "Ctrl+S"},
                                                          {"MenuArchivoGuardar3x", "F3"},
                                                          {"MenuArchivoNuevo", "Ctrl+N"}};
    for (auto [nombre, atajo] : atajos)
      QCOMPARE(ventana_->Accion(nombre)->shortcut(), QKeySequence(atajo));
    QStringList menus;
    // actions() also returns hidden entries, so the full list is compared even though no league is
    // open.
    for (QAction* a : ventana_->menuBar()->actions()) menus << a->text().remove('&');
    QCOMPARE(menus, QStringList({"Archivo", "Opciones", "Estadísticas", "Cambios", "?"}));
  }

  void unCambioPoneAsteriscoYGuardarLoQuita() {
    const QString ruta = AbrirConCambios(Ruta("liga.mpw"));
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw*"));
    QVERIFY(Estado().Cambiado);
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw"));
    QVERIFY(!Estado().Cambiado);
    // Saving also leaves a file with the same base name and the extension "mp$" beside the league.
    QVERIFY(QFile::exists(Ruta("liga.mp$")));
    QCOMPARE(LeerLiga(ruta), Estado().liga);
    // The equality above would also hold if the result were missing on both sides, so the result
    // is checked by itself.
    QVERIFY(EsCierto(LeerLiga(ruta).Partidos[0][0].Jugado));
  }

  void cerrarConCambios_data() {
    QTest::addColumn<Respuesta>("respuesta");
    QTest::addColumn<bool>("abierta");
    QTest::addColumn<bool>("guardada");
    // Only "Si" writes the file and only "Cancelar" keeps the league open; "No" closes it and
    // loses the changes.
    QTest::newRow("sí guarda y cierra") << Respuesta::Si << false << true;
    QTest::newRow("no cierra sin guardar") << Respuesta::No << false << false;
    QTest::newRow("cancelar no hace nada") << Respuesta::Cancelar << true << false;
  }
  void cerrarConCambios() {
    QFETCH(Respuesta, respuesta);
    QFETCH(bool, abierta);
    QFETCH(bool, guardada);
    const QString ruta = AbrirConCambios(Ruta("liga.mpw"));
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", respuesta);
    ventana_->Accion("MenuArchivoCerrar")->trigger();
    QCOMPARE(Estado().LigaAbierta, abierta);
    // The file on disk started with this match not played, so the flag tells whether closing saved
    // the click.
    QCOMPARE(EsCierto(LeerLiga(ruta).Partidos[0][0].Jugado), guardada);
    QCOMPARE(ventana_->windowTitle(), QString(abierta ? "liga.mpw*" : "Tornelo "));
  }

  void cerrarSinCambiosNoPregunta() {
    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta("liga.mpw"), 2));
    // Nothing is queued in guion_: a league without changes closes with no question.
    ventana_->Accion("MenuArchivoCerrar")->trigger();
    QVERIFY(!Estado().LigaAbierta);
  }

  void salirConCambios_data() {
    QTest::addColumn<Respuesta>("respuesta");
    QTest::addColumn<bool>("sigue");
    // Here "sigue" covers the window and the league together: cancelling keeps both, and either
    // other answer ends both.
    QTest::newRow("cancelar sigue abierto") << Respuesta::Cancelar << true;
    QTest::newRow("no sale sin guardar") << Respuesta::No << false;
    QTest::newRow("sí guarda y sale") << Respuesta::Si << false;
  }
  void salirConCambios() {
    QFETCH(Respuesta, respuesta);
    QFETCH(bool, sigue);
    AbrirConCambios(Ruta("liga.mpw"));
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", respuesta);
    ventana_->Accion("MenuArchivoSalir")->trigger();
    QCOMPARE(ventana_->isVisible(), sigue);
    QCOMPARE(Estado().LigaAbierta, sigue);
  }

  void salirCuandoNoSePuedeGuardarSigueAbierto() {
    QDir(dir_.path()).mkdir("sub");
    AbrirConCambios(Ruta("sub/liga.mpw"));
    // Removing the folder after opening makes the later save fail while the league in memory stays
    // intact.
    QDir(Ruta("sub")).removeRecursively();
    // The user asked to save and the save failed, so leaving is given up; otherwise the changes
    // would be lost. The question comes first, then the message.
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::Si)
        .EsperaMensaje("Error al cerrar el fichero", "Error");
    ventana_->Accion("MenuArchivoSalir")->trigger();
    QVERIFY(ventana_->isVisible());
    QVERIFY(Estado().LigaAbierta && Estado().Cambiado);
  }

  void guardarQueFallaPreguntaYAvisaSiElReintentoFalla() {
    QDir(dir_.path()).mkdir("sub");
    AbrirConCambios(Ruta("sub/liga.mpw"));
    QDir(Ruta("sub")).removeRecursively();
    // The folder is still missing when the retry runs, so the second attempt fails as well. That
    // ends in a plain message, not in another question, which keeps the sequence finite.
    guion_.EsperaPregunta("No se pudo guardar el archivo", "Error", Respuesta::Reintentar)
        .EsperaMensaje("No se pudo guardar el archivo", "Error");
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw*"));
    QVERIFY(Estado().Cambiado);
    // Cancelling makes no second attempt and shows no message; the league stays marked as changed.
    guion_.EsperaPregunta("No se pudo guardar el archivo", "Error", Respuesta::Cancelar);
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QVERIFY(Estado().Cambiado);
  }

  void abrirDesdeElMenuVuelveAlDialogoTrasCadaError() {
    AbrirConCambios(Ruta("vieja.mpw"));
    const QString buena = EscribirLigaDePrueba(Ruta("buena.mpw"), 6);
    // The dialog comes back after each error. A name without a folder is refused before the save
    // question. The missing file does raise that question, and only after the "No" is it found not
    // to exist. The third choice asks nothing, because that answer already settled the old league.
    guion_.EsperaAbrir("sin_carpeta.mpw")
        .EsperaMensaje("Debe introducir un nombre de fichero", "")
        .EsperaAbrir(Ruta("falta.mpw"))
        .EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::No)
        .EsperaMensaje("El fichero no existe", "Error")
        .EsperaAbrir(buena);
    ventana_->Accion("MenuArchivoAbrir")->trigger();
    QVERIFY(Estado().LigaAbierta);
    // The count tells which league is open: "vieja.mpw" had 4 teams, "buena.mpw" has 6.
    QCOMPARE(int(Estado().NumEquipos), 6);
    QCOMPARE(ventana_->windowTitle(), QString("buena.mpw"));
    QVERIFY(!QFile::exists(Ruta("falta.mpw")));
  }

  // Choosing no file, or cancelling the save question, keeps the open league and its changes.
  void abrirCanceladoDejaLaLigaComoEstaba() {
    AbrirConCambios(Ruta("liga.mpw"));
    const QString otra = EscribirLigaDePrueba(Ruta("otra.mpw"), 6);
    // A null string stands for a file dialog closed without a choice, so no save question follows
    // it.
    guion_.EsperaAbrir(QString());
    ventana_->Accion("MenuArchivoAbrir")->trigger();
    // This time a valid file is chosen and the save question is cancelled; the old league must not
    // have been closed by then.
    guion_.EsperaAbrir(otra).EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::Cancelar);
    ventana_->Accion("MenuArchivoAbrir")->trigger();
    QVERIFY(Estado().LigaAbierta && Estado().Cambiado);
    QCOMPARE(int(Estado().NumEquipos), 4);
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw*"));
    // The goal labels still exist, so the board was not cleared on the way.
    QVERIFY(ventana_->Tablero()->GolIzquierda(0));
  }

  void nuevoConUnaLigaCambiada() {
    const QString ruta = AbrirConCambios(Ruta("liga.mpw"));
    guion_.EsperaPregunta("Hay un fichero abierto. ¿Continuas?", "Aviso", Respuesta::No);
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    QVERIFY(Estado().LigaAbierta);
    // With "No" the teams dialog must stay hidden, since showing it is the step that follows
    // closing the league.
    QVERIFY(!ventana_->DialogoEquipos()->isVisible());
    guion_.EsperaPregunta("Hay un fichero abierto. ¿Continuas?", "Aviso", Respuesta::Si);
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    QVERIFY(!Estado().LigaAbierta);
    // Going on also saves: the click is in the file although only this one question was asked.
    QVERIFY(EsCierto(LeerLiga(ruta).Partidos[0][0].Jugado));
    QVERIFY(ventana_->DialogoEquipos()->isVisible());
  }

  void version3xEscribeElBloqueSinVersion() {
    const QString ruta = AbrirConCambios(Ruta("liga.mpw"));
    guion_.EsperaPregunta("Estás Seguro ?", "", Respuesta::No);
    ventana_->Accion("MenuArchivoGuardar3x")->trigger();
    // After "No" the file keeps its former size, which differs from that of version 3.x.
    QVERIFY(QFileInfo(ruta).size() != qint64(kTamanoVersion3x));
    guion_.EsperaPregunta("Estás Seguro ?", "", Respuesta::Si);
    ventana_->Accion("MenuArchivoGuardar3x")->trigger();
    // A 3.x file has exactly kTamanoVersion3x bytes, so its length is enough to tell the format.
    QCOMPARE(QFileInfo(ruta).size(), qint64(kTamanoVersion3x));
    // Writing the old format counts as saving, so the asterisk goes.
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw"));
  }

  void particularesCompletosSigueAEnfrentamientosParticulares() {
    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta("liga.mpw"), 4));
    QAction* particular = ventana_->Accion("MenuOpcionesParticular");
    QAction* completos = ventana_->Accion("MenuOpcionesPartComp");
    // The dependent option cannot be chosen until the main one is on.
    QVERIFY(!particular->isChecked() && !completos->isChecked() && !completos->isEnabled());
    // Turning the main option on also ticks the dependent one, and both flags go into the league
    // as a change.
    particular->trigger();
    QVERIFY(completos->isChecked() && completos->isEnabled());
    QCOMPARE(Estado().liga.Particulares, kVerdadero);
    QCOMPARE(Estado().liga.ParticularesCompletos, kVerdadero);
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw*"));
    // The dependent option can then be cleared by itself, with the main one still on.
    completos->trigger();
    QCOMPARE(Estado().liga.ParticularesCompletos, kFalso);
    particular->trigger();
    // Turning the main option off leaves the dependent one unticked and disabled again.
    QVERIFY(!completos->isChecked() && !completos->isEnabled());
    QCOMPARE(Estado().liga.Particulares, kFalso);
  }

  void lasMarcasDeOpcionesViajanConLaLiga() {
    const QString ruta = EscribirLigaDePrueba(Ruta("liga.mpw"), 4);
    ventana_->IntentarAbrirFichero(ruta);
    const char* opciones[] = {"MenuOpcionesVerificar", "MenuOpcionesFlechas",
                              "MenuOpcionesEvolucion", "MenuOpcionesMostrarZonas"};
    // Each option is toggled once, so the values expected below are the opposite of what the new
    // league held: evolution was off and the other three were on.
    for (const char* nombre : opciones) ventana_->Accion(nombre)->trigger();
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    // Closing and opening again makes the marks come from the file instead of staying as the
    // clicks left them.
    ventana_->Accion("MenuArchivoCerrar")->trigger();
    ventana_->IntentarAbrirFichero(ruta);
    QVERIFY(!ventana_->Accion("MenuOpcionesVerificar")->isChecked());
    QVERIFY(!ventana_->Accion("MenuOpcionesFlechas")->isChecked());
    QVERIFY(ventana_->Accion("MenuOpcionesEvolucion")->isChecked());
    QVERIFY(!ventana_->Accion("MenuOpcionesMostrarZonas")->isChecked());
    const tornelo::Liga leida = LeerLiga(ruta);
    // The flags are also read from the file itself, apart from what the menus show.
    QCOMPARE(leida.VerificarCambios, kFalso);
    QCOMPARE(leida.ActualizarEvolucion, kVerdadero);
  }

  void estadisticasJornadaMuestraYOcultaLaCaja() {
    // The option is already ticked before a league is open, so the first trigger clears it.
    QAction* opcion = ventana_->Accion("MenuOpcionesEstJornada");
    opcion->trigger();  // unchecks: nothing open, nothing shown
    opcion->trigger();  // checking without a league is refused
    QVERIFY(!opcion->isChecked());
    QVERIFY(!ventana_->EstadisticasJornada()->isVisible());

    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta("liga.mpw"), 4));
    // Opening a league ticks the option again, even though it was left unticked a moment ago.
    QVERIFY(opcion->isChecked());
    EstJornada* caja = ventana_->EstadisticasJornada();
    QVERIFY(caja->isVisible());
    QCOMPARE(caja->windowTitle(), QString("Estadísticas de la jornada 1"));
    // The box sits right under the main window. QRect::bottom() is the last row inside the frame,
    // hence the 1: a frame with rows 0 to 599 puts the box at 600.
    QCOMPARE(caja->y(), ventana_->frameGeometry().bottom() + 1);
    opcion->trigger();
    QVERIFY(!caja->isVisible());
    // The choice is kept in the league, not only in the menu.
    QCOMPARE(Estado().liga.MostrarEstJornada, kFalso);
    opcion->trigger();
    QVERIFY(caja->isVisible());
  }

  void laCajaSigueALaJornadaDelTablero() {
    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta("liga.mpw"), 4));
    EstJornada* caja = ventana_->EstadisticasJornada();
    auto texto = [&](const char* etiqueta) { return caja->findChild<QLabel*>(etiqueta)->text(); };
    QCOMPARE(texto("PartidosDisputados"), QString("0 Partidos Jugados"));
    // The first click marks the match as played at 0 and the second makes it 1, so the box must
    // show one match, one goal and one home win, each in the singular.
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);
    QTest::mouseClick(ventana_->Tablero()->GolIzquierda(0), Qt::LeftButton);
    QCOMPARE(texto("PartidosDisputados"), QString("1 Partido Jugado"));
    QCOMPARE(texto("GolesEnJornada"), QString("1 Gol Marcado"));
    QCOMPARE(texto("Victorias"), QString("1 Victoria Local"));
    QCOMPARE(caja->AlturaTwips(), 975);  // no team has players: the first four rows
    auto visibles = [&] {
      int n = 0;
      // isVisibleTo leaves out labels that were hidden and does not depend on the box itself being
      // on screen; each true adds 1.
      for (QLabel* l : caja->findChildren<QLabel*>()) n += l->isVisibleTo(caja);
      return n;
    };
    QCOMPARE(visibles(), 8);
    // The next round has nothing played, so the totals must go back to zero when the board moves.
    Hijo<QPushButton>(ventana_->Tablero(), "BotonJorSig")->click();
    QCOMPARE(texto("PartidosDisputados"), QString("0 Partidos Jugados"));
    // With a player in a squad the nationality rows appear.
    Jugador j;
    j.Dorsal = 1;
    Estado().liga.Equipos[0].Plantilla.Agregar(j);
    // The player was put straight into the state, so nothing has told the box yet; changing the
    // round makes it count again.
    Hijo<QPushButton>(ventana_->Tablero(), "BotonJorAnt")->click();
    // The figures agree with rows of 240 twips plus 15: 4 rows give 975 and 9 give 2175. At two
    // labels a row, that is 8 and then 18 labels.
    QCOMPARE(caja->AlturaTwips(), 2175);
    QCOMPARE(visibles(), 18);
  }

  void regenerarJornadasBorraLosResultados() {
    AbrirConCambios(Ruta("liga.mpw"));
    guion_.EsperaPregunta(
        "Esta acción recalculará todos los ENFRENTAMIENTOS a partir de la PRIMERA JORNADA"
        "           (¡¡¡ SE BORRAN TODOS LOS DATOS DE LOS PARTIDOS !!!)",
        "IMPORTANTE", Respuesta::No);
    ventana_->Accion("MenuEspecialRegenerar")->trigger();
    QVERIFY(EsCierto(Estado().liga.Partidos[0][0].Jugado));
    // The question must propose "No", because accepting it erases the results.
    QCOMPARE(guion_.Hechas().last().porDefecto, Respuesta::No);
    // Reusing the recorded text requires the second question to be the same as the first.
    guion_.EsperaPregunta(guion_.Hechas().last().texto, "IMPORTANTE", Respuesta::Si);
    ventana_->Accion("MenuEspecialRegenerar")->trigger();
    QVERIFY(!EsCierto(Estado().liga.Partidos[0][0].Jugado));
    QCOMPARE(ventana_->Tablero()->GolIzquierda(0)->text(), QString());
    // The cast is needed because QCOMPARE wants both sides of the same type; after regenerating,
    // team 0 is again the first team of match 0.
    QCOMPARE(Estado().liga.Partidos[0][0].Equipos[0], uint8_t(0));
  }

  void ayudaPorTemaYContenidos() {
    // 1015 is the help topic that leads to the page about the main window.
    ventana_->MostrarAyuda(1015);
    QVERIFY(ventana_->Ayuda()->isVisible());
    QVERIFY(Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")
                ->toPlainText()
                .contains("La pantalla principal"));
    // Moving to the contents first makes the next check mean something: the help button has to
    // change the page to bring the main window's back.
    ventana_->Accion("MenuAyudaContenidos")->trigger();
    QVERIFY(
        Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")->toPlainText().contains("Contenidos"));
    Hijo<QPushButton>(ventana_->Tablero(), "BotonAyuda")
        ->click();  // hidden without a league, still wired
    QVERIFY(Hijo<QTextBrowser>(ventana_->Ayuda(), "Navegador")
                ->toPlainText()
                .contains("La pantalla principal"));
  }

  // Every help page is reached from the contents, and every link there leads to a page.
  void cadaPaginaDeAyudaEstaEnLosContenidos() {
    QFile fichero(":/ayuda/contenidos.html");
    QVERIFY(fichero.open(QIODevice::ReadOnly));
    const QString contenidos = QString::fromUtf8(fichero.readAll());
    const QStringList paginas = QDir(":/ayuda").entryList({"*.html"}, QDir::Files);
    // An empty listing would let the loop below pass without checking a page, so a minimum count
    // is required first.
    QVERIFY(paginas.size() > 12);
    for (const QString& pagina : paginas)
      if (pagina != "contenidos.html")
        QVERIFY2(contenidos.contains("href=\"" + pagina + "\""), qPrintable(pagina));
    // The group takes all the text between the quotes. It is compared with bare file names, so a
    // link with a folder or an anchor would fail.
    const QRegularExpression enlace("href=\"([^\"]+)\"");
    for (const auto& m : enlace.globalMatch(contenidos))
      QVERIFY2(paginas.contains(m.captured(1)), qPrintable(m.captured(1)));
  }

  // Without a printer the round becomes a PDF; HTML goes into the export folder. The status bar
  // names what was written, and the files are there.
  void imprimirYHtmlDelTableroEscribenLaJornada() {
    const QString ruta = EscribirLigaDePrueba(Ruta("impresa.mpw"), 4);
    ventana_->IntentarAbrirFichero(ruta);
    ventana_->Tablero()->findChild<QPushButton*>("BotonExtraer")->click();
    // The message is read before the next button is pressed, since printing puts its own text in
    // the bar.
    const QString carpeta = ventana_->statusBar()->currentMessage();
    QVERIFY2(carpeta.endsWith(".htm"), qPrintable(carpeta));
    // The folder is built from the league's base folder and its file name, not from the message,
    // so it checks separately that the file was written.
    const QDir exportada(SalidaInformes::Texto(SalidaInformes::CarpetaBase(Estado()) /
                                               "impresa.mpw.datos" / "Extraccion"));
    QVERIFY(!exportada.entryList({"*.htm*"}, QDir::Files).isEmpty());

    ventana_->Tablero()->findChild<QPushButton*>("BotonPrint")->click();
    const QString pdf = ventana_->statusBar()->currentMessage();
    QVERIFY2(pdf.contains(".pdf"), qPrintable(pdf));
    QVERIFY(!exportada.entryList({"*.pdf"}, QDir::Files).isEmpty());
    // The output goes under CarpetaBase, so the test removes the league's data folder by itself.
    QDir(SalidaInformes::Texto(SalidaInformes::CarpetaBase(Estado()) / "impresa.mpw.datos"))
        .removeRecursively();
  }
  // The status bar has its own room under the board: after "HTML" and "Imprimir" every match
  // row is still whole, and the message names the file written, with the whole path in the
  // tooltip.
  void elMensajeDeLaBarraNoTapaElTablero() {
    // The long file name makes the full path far too wide for the bar, and 20 teams fill ten match
    // rows.
    const QString nombre = QString(120, 'x') + ".mpw";
    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta(nombre), 20));
    const QString carpeta = SalidaInformes::Texto(SalidaInformes::CarpetaBase(Estado()) /
                                                  (nombre + ".datos").toStdString());
    for (const char* boton : {"BotonExtraer", "BotonPrint"}) {
      ventana_->Tablero()->findChild<QPushButton*>(boton)->click();
      QStatusBar* barra = ventana_->statusBar();
      QVERIFY(barra->isVisible());
      // The bar and the labels have different parents, so both are mapped to the main window
      // before their positions are compared.
      const QRect zonaBarra(barra->mapTo(ventana_.get(), QPoint(0, 0)), barra->size());
      for (int i = 0; i < 10; ++i) {
        // The second team of match i is at i + 10: match 3 uses names 3 and 13.
        for (QLabel* fila : {ventana_->Tablero()->JornadaNombre(i), ventana_->Tablero()->Guion(i),
                             ventana_->Tablero()->JornadaNombre(i + 10)}) {
          const QRect zona(fila->mapTo(ventana_.get(), QPoint(0, 0)), fila->size());
          // bottom() is the last row of the label, so a label that just touches the bar has
          // bottom() equal to top() - 1 and still passes.
          QVERIFY2(zona.bottom() < zonaBarra.top(), qPrintable(boton + QString(" row %1").arg(i)));
        }
      }
      const QString mensaje = barra->currentMessage();
      // The message must neither be shortened with an ellipsis (0x2026) nor contain the folder,
      // whose name is full of x.
      QVERIFY2(!mensaje.contains(QChar(0x2026)) && !mensaje.contains("xxx"), qPrintable(mensaje));
      QVERIFY(barra->fontMetrics().horizontalAdvance(mensaje) <= barra->width());
      // What the message leaves out has to be found in the tooltip, with the folder complete.
      QVERIFY2(barra->toolTip().contains(carpeta), qPrintable(barra->toolTip() + " / " + carpeta));
      QVERIFY(mensaje.endsWith(boton == QString("BotonPrint") ? ".pdf" : ".htm"));
    }
    QDir(carpeta).removeRecursively();
  }

  void laBarraNombraElFichero_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("visto");
    // The file name contains a blank, so "j 3.htm" must come out whole and not as "3.htm".
    QTest::newRow("fichero") << "HTML guardado en /home/ana/ligas/x.datos/Extraccion/j 3.htm"
                             << "HTML guardado en j 3.htm";
    // A path ending in a slash has no file name, and its last folder is shown instead.
    QTest::newRow("carpeta") << "Guardado en /home/ana/ligas/x.datos/Equipos/"
                             << "Guardado en Equipos";
    // The slash in "3/4" does not begin a path, so the text stays as it is.
    QTest::newRow("sin ruta") << "No se pudo escribir 3/4"
                              << "No se pudo escribir 3/4";
  }
  void laBarraNombraElFichero() {
    QFETCH(QString, texto);
    QFETCH(QString, visto);
    QCOMPARE(TextoConNombreDeFichero(texto), visto);
  }

  // "Grabar Equipos" and "Grabar Jugadores" write one file per team or player into the league's
  // folders, without a question; a team whose short name cannot be a file name is left out.
  void grabarEquiposYJugadoresEscribenSusFicheros() {
    ventana_->IntentarAbrirFichero(EscribirLigaDePrueba(Ruta("cambios.mpw"), 4));
    tornelo::Liga& liga = Estado().liga;
    // A slash cannot be part of a file name, so the fourth team is the one left out. These edits
    // go straight into the state and do not set Cambiado, which keeps the last check about the two
    // actions only.
    liga.NombresCortos[3].Asignar("A/B");
    Jugador j;
    j.Dorsal = 7;
    j.Nombre.Asignar("Pedro Ortega");
    j.Apodo.Asignar("ORTEGA");
    liga.Equipos[1].Plantilla.Agregar(j);
    const std::filesystem::path datos = SalidaInformes::CarpetaBase(Estado()) / "cambios.mpw.datos";

    ventana_->Accion("MenuEspecialGrabarEquipos")->trigger();
    const QDir equipos(SalidaInformes::Texto(datos / "Equipos"));
    // Names count from 1 and indexes from 0: the player added to Equipos[1] belongs to "EQUIPO 2".
    QCOMPARE(equipos.entryList(QDir::Files, QDir::Name),
             QStringList({"EQUIPO 1.deq", "EQUIPO 2.deq", "EQUIPO 3.deq"}));
    QVERIFY(ventana_->statusBar()->currentMessage().contains("Equipos"));
    const auto leido = LeerFicheroEquipo(datos / "Equipos" / "EQUIPO 2.deq");
    // The result may be empty, so it is tested before use; the comparison covers the whole team,
    // including its new player.
    QVERIFY(leido && leido->equipo == liga.Equipos[1]);

    ventana_->Accion("MenuEspecialGrabar")->trigger();
    const QDir jugadores(SalidaInformes::Texto(datos / "Jugadores"));
    // The name joins the player's Apodo and the team's name with two underscores. One file is
    // expected because only one squad has a player.
    QCOMPARE(jugadores.entryList(QDir::Files), QStringList({"ORTEGA__EQUIPO 2.dju"}));
    QVERIFY(LeerFicheroJugador(datos / "Jugadores" / "ORTEGA__EQUIPO 2.dju") == j);
    // Hechas() records the questions raised; it must be empty, and writing these files must not
    // mark the league as changed.
    QVERIFY(guion_.Hechas().isEmpty());
    QVERIFY(!Estado().Cambiado);
    QDir(SalidaInformes::Texto(datos)).removeRecursively();
  }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included after it for
// the slots to be found and linked.
QTEST_MAIN(PantallaPrincipalTest)
#include "PantallaPrincipalTest.moc"
