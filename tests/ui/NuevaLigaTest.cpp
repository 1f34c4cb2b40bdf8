// A new league from "Nuevo": the number of teams, the names with their rules, and the file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "Hijos.h"
#include "Ligas.h"
#include "PruebaVentana.h"
#include "board/TableroJornada.h"
#include "shell/PantallaEquipos.h"
#include "shell/PantallaNombres.h"
#include "shell/PantallaPrincipal.h"

using namespace tornelo;

// Plays the user in the two dialogs that create a league, then checks the windows, the league in
// memory and the file on disk. init() opens the main window and fetches both dialogs before each
// run, and most tests go through Elegir() to reach the name boxes. The answers to questions,
// messages and file prompts are queued on guion_ in the order they will come up, before the click
// or call that raises them. The name boxes are addressed by box number, which is not the team
// number once the right-hand column starts.
class NuevaLigaTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Both are taken again from the window in init(), so they are only valid after it has run.
  PantallaEquipos* equipos_ = nullptr;
  PantallaNombres* nombres_ = nullptr;

  QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }
  // Boxes 0 to 12 are the left column and 13 to 25 the right one. With six teams, team 4 is
  // therefore in box 13, not in box 3.
  QLineEdit* Caja(int i) { return nombres_->NomEquipos(i); }
  // Types `texto` over the box's contents, as a paste would.
  void Escribir(int caja, const QString& texto) {
    // insert() replaces the selection; without selecting first, the text would be added to the
    // default name.
    Caja(caja)->selectAll();
    Caja(caja)->insert(texto);
  }
  // Goes from the menu to the names dialog. The rows hold 2, 4, 6 and so on up to 26, so 6 teams
  // is row 6 / 2 - 1 = 2. The number must be even: 5 would choose row 1, which is 4 teams, and the
  // question would not match.
  void Elegir(int numEquipos) {
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    Hijo<QListWidget>(equipos_, "ListaNumero")->setCurrentRow(numEquipos / 2 - 1);
    // Queued before the click, because the question is asked while click() is still running.
    guion_.EsperaPregunta(QString("¿Estás seguro de que quieres %1 equipos?").arg(numEquipos),
                          "Aceptar equipos", Respuesta::Si);
    Hijo<QPushButton>(equipos_, "BotonAceptar")->click();
  }

 private slots:
  void init() {
    // Qt Test calls init() before each test function and again for each data row, so the pointers
    // are fetched afresh after the window is opened.
    AbrirPrincipal();
    equipos_ = ventana_->DialogoEquipos();
    nombres_ = ventana_->DialogoNombres();
  }

  void elNumeroDeEquipos() {
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    QVERIFY(equipos_->isVisible());
    QCOMPARE(equipos_->windowTitle(), QString("Liga Nueva"));
    // Thirteen rows for the even numbers from 2 to 26, so the last one, row 12, reads 26.
    QCOMPARE(Hijo<QListWidget>(equipos_, "ListaNumero")->count(), 13);
    QCOMPARE(Hijo<QListWidget>(equipos_, "ListaNumero")->item(12)->text(), QString("26"));
    // Nothing is chosen when the dialog opens, so accepting at once only brings the error.
    guion_.EsperaMensaje("No hay seleccionado un número de equipos", "Error");
    Hijo<QPushButton>(equipos_, "BotonAceptar")->click();
    Hijo<QListWidget>(equipos_, "ListaNumero")->setCurrentRow(2);
    // "No" must leave the number dialog open; the same question answered "Sí" below moves on to
    // the names.
    guion_.EsperaPregunta("¿Estás seguro de que quieres 6 equipos?", "Aceptar equipos",
                          Respuesta::No);
    Hijo<QPushButton>(equipos_, "BotonAceptar")->click();
    QVERIFY(equipos_->isVisible() && !nombres_->isVisible());
    guion_.EsperaPregunta("¿Estás seguro de que quieres 6 equipos?", "Aceptar equipos",
                          Respuesta::Si);
    Hijo<QPushButton>(equipos_, "BotonAceptar")->click();
    QVERIFY(!equipos_->isVisible() && nombres_->isVisible());
    QCOMPARE(nombres_->windowTitle(), QString("Nombres de los equipos"));
  }

  // The list shows six numbers at a time; whatever scrolls it chooses the number on top.
  void desplazarLaListaEligeElPrimeroVisible_data() {
    QTest::addColumn<QString>("como");
    QTest::addColumn<QString>("elegido");
    // The expected numbers follow from the row that ends on top, which holds 2 * (row + 1). A line
    // down is row 1, so 4; a page is six rows, so row 6 and 14; the end is row 13 - 6 = 7, so 16.
    QTest::newRow("a line down") << "linea"
                                 << "4";
    QTest::newRow("a page down") << "pagina"
                                 << "14";
    QTest::newRow("to the end") << "final"
                                << "16";
    // One notch moves three rows, so row 3 comes to the top and 8 is chosen.
    QTest::newRow("the wheel, one notch") << "rueda"
                                          << "8";
    QTest::newRow("to the end and back to the top") << "ida y vuelta"
                                                    << "2";
  }
  void desplazarLaListaEligeElPrimeroVisible() {
    QFETCH(QString, como);
    QFETCH(QString, elegido);
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    QListWidget* lista = Hijo<QListWidget>(equipos_, "ListaNumero");
    // The scroll bar's range depends on the laid-out list, so the window has to be on screen
    // before the bar is moved.
    QVERIFY(QTest::qWaitForWindowExposed(equipos_));
    QScrollBar* barra = lista->verticalScrollBar();
    if (como == "linea") barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (como == "pagina") barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
    if (como == "final") barra->triggerAction(QAbstractSlider::SliderToMaximum);
    if (como == "ida y vuelta") {
      barra->triggerAction(QAbstractSlider::SliderToMaximum);
      // Row 7 is the top one at the end of the list. Waiting for it shows that the first move
      // chose something; otherwise the final check for 2 could not tell whether the list had ever
      // gone down.
      QTRY_COMPARE(lista->currentRow(), 7);
      barra->triggerAction(QAbstractSlider::SliderToMinimum);
    }
    if (como == "rueda") {
      const QPointF dentro(5, 5);
      // An angle of 120 is one wheel notch and the minus sign scrolls down. The event goes to the
      // viewport, the widget that receives the wheel in a scroll area.
      QWheelEvent rueda(dentro, lista->viewport()->mapToGlobal(dentro), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(lista->viewport(), &rueda);
    }
    // The choice may follow the scroll a little later, so this retries, and it tests for a current
    // item before reading its text.
    QTRY_VERIFY(lista->currentItem() && lista->currentItem()->text() == elegido);
    QVERIFY(lista->currentItem()->isSelected());
    // A top of 0 in the viewport means the chosen row is the first one in view, not merely
    // visible.
    QCOMPARE(lista->visualItemRect(lista->currentItem()).top(), 0);
    guion_.EsperaPregunta("¿Estás seguro de que quieres " + elegido + " equipos?",
                          "Aceptar equipos", Respuesta::No);
    Hijo<QPushButton>(equipos_, "BotonAceptar")->click();
  }

  void cancelarLaLigaNueva() {
    ventana_->Accion("MenuArchivoNuevo")->trigger();
    // "No" keeps the dialog open; only the second round, answered "Sí", closes it, and no league
    // is left open.
    guion_.EsperaPregunta("¿Estás seguro?", "Cancelar Nueva Liga", Respuesta::No);
    Hijo<QPushButton>(equipos_, "BotonCancelar")->click();
    QVERIFY(equipos_->isVisible());
    guion_.EsperaPregunta("¿Estás seguro?", "Cancelar Nueva Liga", Respuesta::Si);
    Hijo<QPushButton>(equipos_, "BotonCancelar")->click();
    QVERIFY(!equipos_->isVisible());
    QVERIFY(!ventana_->Estado().LigaAbierta);
  }

  void nombresPorDefectoEnDosColumnas() {
    Elegir(6);
    // Six teams are split three and three: boxes 0 to 2 hold teams 1 to 3, and boxes 13 to 15 hold
    // teams 4 to 6.
    const std::pair<int, const char*> cajas[] = {
        {0, "equipo 1"}, {2, "equipo 3"}, {13, "equipo 4"}, {15, "equipo 6"}};
    for (auto [caja, texto] : cajas) {
      QCOMPARE(Caja(caja)->text(), QString(texto));
      QVERIFY(Caja(caja)->isVisible() && Caja(caja)->isEnabled());
    }
    // The boxes just past each half, and the last of each column, must be both hidden and
    // disabled.
    for (int caja : {3, 12, 16, 25}) QVERIFY(!Caja(caja)->isVisible() && !Caja(caja)->isEnabled());
    QCOMPARE(Caja(0)->maxLength(), 50);
    QVERIFY(Caja(13)->x() > Caja(0)->x());
    QCOMPARE(Caja(13)->y(), Caja(0)->y());
  }

  // However a box gets the focus, its whole text is selected, so typing replaces the name.
  void elFocoSeleccionaTodoElTexto_data() {
    QTest::addColumn<QString>("como");
    QTest::addColumn<int>("caja");
    // `caja` is the box that must end up with the focus. On opening it is the first one, which is
    // also where the Tab row starts from.
    QTest::newRow("on opening") << "abrir" << 0;
    QTest::newRow("Tab") << "tab" << 1;
    // Going back from box 13 must land on box 2, the last one used on the left, skipping the
    // hidden boxes 3 to 12.
    QTest::newRow("Shift+Tab") << "backtab" << 2;
    QTest::newRow("mouse click") << "clic" << 14;
  }
  void elFocoSeleccionaTodoElTexto() {
    QFETCH(QString, como);
    QFETCH(int, caja);
    Elegir(6);
    // A widget only gets the keyboard focus in an active window, so the checks below depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(nombres_));
    if (como == "tab") QTest::keyClick(Caja(0), Qt::Key_Tab);
    if (como == "backtab") {
      Caja(13)->setFocus();
      QTest::keyClick(Caja(13), Qt::Key_Backtab);
    }
    if (como == "clic") QTest::mouseClick(Caja(caja), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(Caja(caja)->hasFocus());
    QTRY_COMPARE(Caja(caja)->selectedText(), Caja(caja)->text());
    // Typing is the real proof: with the text not selected, the letters would be added to the
    // default name.
    QTest::keyClicks(Caja(caja), "Osasuna");
    QCOMPARE(Caja(caja)->text(), QString("Osasuna"));
  }

  void unNombreRepetidoVaciaLaCaja() {
    // With 26 teams each box is in use, and "equipo 15" is the default name in box 14. Box 5
    // starts as "equipo 6".
    Elegir(26);
    guion_.EsperaMensaje("Ya hay otro equipo llamado equipo 15", "Error");
    // The clash is reported as soon as the text goes in, without pressing "Aceptar", and the box
    // is left empty.
    Escribir(5, "equipo 15");
    QCOMPARE(Caja(5)->text(), QString());
    Escribir(5, "EQUIPO 15");  // another letter case is another name
    QCOMPARE(Caja(5)->text(), QString("EQUIPO 15"));
  }

  void nombresVaciosNoSeAceptan() {
    Elegir(4);
    // Box 14 is the fourth team of four. A name made only of spaces counts as empty.
    Escribir(14, "   ");
    guion_.EsperaMensaje("Algunos nombres están vacios", "Error");
    nombres_->Aceptar();
    QVERIFY(nombres_->isVisible());
  }

  void restaurarCambiarNumeroYCancelar() {
    Elegir(4);
    Escribir(0, "Atlético");
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si);
    nombres_->Restaurar();
    QCOMPARE(Caja(0)->text(), QString("equipo 1"));
    guion_.EsperaPregunta("¿Deseas cambiar el nº de equipos?", "Aviso", Respuesta::Si);
    nombres_->CambiarNumero();
    QVERIFY(!nombres_->isVisible() && equipos_->isVisible());
    // Coming back to change the number clears the earlier choice, so a new one has to be made
    // before accepting.
    QVERIFY(Hijo<QListWidget>(equipos_, "ListaNumero")->selectedItems().isEmpty());
    Hijo<QListWidget>(equipos_, "ListaNumero")->setCurrentRow(0);
    guion_.EsperaPregunta("¿Estás seguro de que quieres 2 equipos?", "Aceptar equipos",
                          Respuesta::Si);
    equipos_->Aceptar();
    guion_.EsperaPregunta("¿Deseas cancelar la creación de la liga?", "Aviso", Respuesta::Si);
    nombres_->Cancelar();
    QVERIFY(!nombres_->isVisible());
    QVERIFY(!ventana_->Estado().LigaAbierta);
  }

  void crearElFicheroDeLaLiga() {
    // A real two-team league already on disk, used below to check that refusing to overwrite
    // leaves it as it was.
    const QString ocupado = EscribirLigaDePrueba(Ruta("ocupado.mpw"), 2);
    const QString ruta = Ruta("nueva.mpw");
    Elegir(6);
    Escribir(13, "  Rayo Vallecano de Madrid S.A.D.  ");
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si).EsperaGuardar(QString());
    nombres_->Aceptar();
    QVERIFY(nombres_->isVisible());  // cancelled: back to the names as typed
    QCOMPARE(Caja(13)->text(), QString("  Rayo Vallecano de Madrid S.A.D.  "));
    // Each refused file name leads to another prompt within the same Aceptar(): first a name
    // without a folder, then an existing file that is not to be overwritten, and at last a new
    // path.
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si)
        .EsperaGuardar("sin_carpeta.mpw")
        .EsperaMensaje("Debe introducir un nombre de fichero", "")
        .EsperaGuardar(ocupado)
        .EsperaPregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Respuesta::No)
        .EsperaGuardar(ruta);
    nombres_->Aceptar();
    QVERIFY(!nombres_->isVisible());
    const EstadoLiga& e = ventana_->Estado();
    QVERIFY(e.LigaAbierta && !e.Cambiado);
    QCOMPARE(ventana_->windowTitle(), QString("nueva.mpw"));
    QCOMPARE(int(e.NumEquipos), 6);
    // Box 13 is team 4, index 3. The outer spaces are dropped from the name, and the short name is
    // in capitals and ends here after 17 characters.
    QCOMPARE(e.liga.Nombres[3].Texto(), std::string("Rayo Vallecano de Madrid S.A.D."));
    QCOMPARE(e.liga.NombresCortos[3].Texto(), std::string("RAYO VALLECANO DE"));
    QCOMPARE(LeerLiga(ruta), e.liga);
    QCOMPARE(LeerLiga(ocupado).Nombres.Entradas(), 2);
    QCOMPARE(ventana_->Tablero()->JornadaNombre(3)->text(), QString("RAYO VALLECANO DE"));

    // After a click on the board, "Guardar" must write to the file chosen at creation, so reading
    // it again gives the league now in the window.
    QTest::mouseClick(ventana_->Tablero()->GolDerecha(0), Qt::LeftButton);
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QCOMPARE(LeerLiga(ruta), e.liga);
  }

  void sobreescribirReemplazaSinCopia() {
    const QString ocupado = EscribirLigaDePrueba(Ruta("ocupado.mpw"), 2);
    Elegir(4);
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si)
        .EsperaGuardar(ocupado)
        .EsperaPregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Respuesta::Si);
    nombres_->Aceptar();
    // Four names where there were two show that the old league was replaced, not kept or mixed in.
    QCOMPARE(LeerLiga(ocupado).Nombres.Entradas(), 4);
    QVERIFY(!QFile::exists(Ruta("ocupado.mp$")));
  }

  void unErrorAlCrearSeExplicaYVuelveAlDialogo() {
    Elegir(2);
    guion_.EsperaPregunta("¿Estás seguro?", "Aviso", Respuesta::Si)
        .EsperaGuardar(Ruta("no/existe/liga.mpw"))
        .EsperaMensaje(QString(), "")
        .EsperaMensaje("Error en la creación del fichero", "Error")
        .EsperaGuardar(QString());
    nombres_->Aceptar();
    QVERIFY(nombres_->isVisible());
    QVERIFY(!ventana_->Estado().LigaAbierta);
    // Counting from 0, the entries are the question in Elegir(), the confirmation, the file prompt
    // and then the first message. Its text was left open when it was queued, so here it only has
    // to say something.
    QVERIFY(!guion_.Hechas()[3].texto.isEmpty());
  }
};

// The class lives in a .cpp file, so the code moc makes for it has to be included below, after the
// class.
QTEST_MAIN(NuevaLigaTest)
#include "NuevaLigaTest.moc"
