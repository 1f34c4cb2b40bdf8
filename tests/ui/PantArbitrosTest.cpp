// The referee list from "Opciones" → "Árbitros": adding, renaming and deleting, its refusals,
// and the main window waiting while it is open.
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include "Hijos.h"
#include "PruebaVentana.h"
#include "board/TableroJornada.h"
#include "people/PantArbitros.h"
#include "people/PantallaUnArbitro.h"

using namespace tornelo;

// Works the referee list and the single-match referee window through their buttons, and compares
// the widgets with the league held by the main window. The list tests open the window with
// Abrir(), add names with Nuevo() and pick rows with Elegir(); names and messages are queued on
// guion_ before the click that asks for them. Much of the checking is about referee codes, which
// the matches store: they must survive sorting, renaming and deleting.
class PantArbitrosTest : public PruebaVentana {
  Q_OBJECT

 private:
  // Gives null if the menu entry opened no window, so callers check the result first.
  PantArbitros* Abrir() {
    ventana_->Accion("MenuOpcionesArbitros")->trigger();
    return ventana_->findChild<PantArbitros*>();
  }
  // Reads the rows in the order shown, so comparing the result also checks the sorting.
  QStringList Textos(PantArbitros* v) {
    QStringList t;
    for (int i = 0; i < Hijo<QListWidget>(v, "ListaArbitros")->count(); ++i)
      t << Hijo<QListWidget>(v, "ListaArbitros")->item(i)->text();
    return t;
  }
  void Elegir(PantArbitros* v, const QString& texto) {
    const auto items = Hijo<QListWidget>(v, "ListaArbitros")->findItems(texto, Qt::MatchExactly);
    // first() needs a list that is not empty, so a missing name fails here instead.
    QVERIFY(!items.isEmpty());
    Hijo<QListWidget>(v, "ListaArbitros")->setCurrentItem(items.first());
  }
  void Nuevo(PantArbitros* v, const QString& nombre) {
    guion_.EsperaEntrada(nombre);
    Hijo<QPushButton>(v, "BotonNuevo")->click();
  }

 private slots:
  // The match's referee window: a code that names no listed referee is kept by "Aceptar" until
  // the user picks an entry; a listed one starts chosen.
  void elCodigoDelPartidoSeGuardaHastaElegir() {
    AbrirPrincipal(2);
    tornelo::Liga& liga = ventana_->Estado().liga;
    // The first byte of a stored name is the referee's code, here 5 and 7. The literals are split
    // because C and B are hexadecimal digits: "\x05COLINA" in one piece would take the C into the
    // escape.
    for (const char* nombre : {"\x05"
                               "COLINA",
                               "\x07"
                               "BERMEJO"}) {
      Arbitro a;
      a.Nombre.Asignar(nombre);
      liga.Arbitros.Agregar(a);
    }
    // 42 is neither of the two codes, so the window opens with no entry chosen and must not touch
    // it on "Aceptar". The comment is still stored.
    int16_t arbitro = 42;
    std::string comentario = "antes";
    // The window writes its results straight into these two variables, so they must outlive it.
    auto* v = new PantallaUnArbitro(liga, arbitro, comentario, nullptr);
    QCOMPARE(Hijo<QComboBox>(v, "ListaArbitro")->currentIndex(), -1);
    Hijo<QPlainTextEdit>(v, "TextoArbitro")->setPlainText("Bien");
    Hijo<QPushButton>(v, "BotonAceptar")->click();
    QCOMPARE(arbitro, int16_t(42));
    QCOMPARE(comentario, std::string("Bien"));

    arbitro = 7;
    v = new PantallaUnArbitro(liga, arbitro, comentario, nullptr);
    QCOMPARE(Hijo<QComboBox>(v, "ListaArbitro")->currentText(), QString("BERMEJO"));
    const int colina = Hijo<QComboBox>(v, "ListaArbitro")->findText("COLINA");
    Hijo<QComboBox>(v, "ListaArbitro")->setCurrentIndex(colina);
    // Qt emits activated() only when the user picks an entry, not for setCurrentIndex(), so the
    // signal is sent by hand to stand for that pick.
    emit Hijo<QComboBox>(v, "ListaArbitro")->activated(colina);
    Hijo<QPushButton>(v, "BotonAceptar")->click();
    QCOMPARE(arbitro, int16_t(5));
  }

  // From the keyboard, Intro presses the button that has the focus.
  void unArbitroConIntro() {
    AbrirPrincipal(2);
    for (const bool aceptar : {true, false}) {
      int16_t arbitro = 0;
      std::string comentario = "antes";
      // The pointer turns null when the window is destroyed, which is how the loop checks that
      // either button gets rid of it.
      QPointer<PantallaUnArbitro> v =
          new PantallaUnArbitro(ventana_->Estado().liga, arbitro, comentario, nullptr);
      v->show();
      Hijo<QPlainTextEdit>(v, "TextoArbitro")->setPlainText("Bien");
      QTest::keyClick(Hijo<QPushButton>(v, aceptar ? "BotonAceptar" : "BotonCancelar"),
                      Qt::Key_Return);
      QTRY_VERIFY(v.isNull());
      // "Aceptar" stores the new comment; "Cancelar" must leave the old one.
      QCOMPARE(comentario, std::string(aceptar ? "Bien" : "antes"));
    }
  }

  void nuevoCambiarYBorrarDesdeElMenu() {
    AbrirPrincipal(2);
    PantArbitros* v = Abrir();
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QString("Árbitros"));
    QVERIFY(!ventana_->menuBar()->isEnabled());
    QVERIFY(!ventana_->Tablero()->isEnabled());
    Nuevo(v, "  Zubieta ");
    Nuevo(v, "Álvarez");
    // Outer spaces are gone, and Á sorts with A; by plain character codes it would come after Z.
    QCOMPARE(Textos(v), (QStringList{"Álvarez", "Zubieta"}));
    // The league keeps the order of entry, unlike the list: Álvarez was added second, so it is at
    // index 1 with code 1.
    QCOMPARE(ventana_->Estado().liga.Arbitros[1].Codigo(), 1);
    QVERIFY(ventana_->windowTitle().endsWith("*"));

    // Zubieta (code 0) refereed a played match and a locked one.
    ventana_->Estado().liga.Partidos[0][0].Jugado = kVerdadero;
    ventana_->Estado().liga.Partidos[0][0].Arbitro = 0;
    ventana_->Estado().liga.Partidos[1][0].Jugado = kVerdadero;
    // A locked match stores its referee as 1000 plus the code, so 1000 is Zubieta, code 0.
    ventana_->Estado().liga.Partidos[1][0].Arbitro = 1000;
    Elegir(v, "Zubieta");
    Hijo<QPushButton>(v, "BotonBorrar")->click();
    QCOMPARE(Textos(v), QStringList{"Álvarez"});
    // -1 means no referee. The locked match keeps its 1000 on top of that, so 1000 - 1 = 999 and
    // it stays locked.
    QCOMPARE(ventana_->Estado().liga.Partidos[0][0].Arbitro, int16_t(-1));
    QCOMPARE(ventana_->Estado().liga.Partidos[1][0].Arbitro, int16_t(999));

    // Renaming the entry left acts on its own referee, who keeps code 1.
    Elegir(v, "Álvarez");
    guion_.EsperaEntrada("Álvarez Pérez");
    Hijo<QPushButton>(v, "BotonCambiar")->click();
    // The prompt must start with the current name, so that it can be corrected instead of typed
    // again.
    QCOMPARE(guion_.InicialDeEntrada(), QString("Álvarez"));
    QCOMPARE(Textos(v), QStringList{"Álvarez Pérez"});
    QCOMPARE(ventana_->Estado().liga.Arbitros[0].Codigo(), 1);
    Nuevo(v, "Nuevo");
    // The new referee takes code 0, free since Zubieta was deleted, while Álvarez keeps code 1.
    QCOMPARE(ventana_->Estado().liga.Arbitros[1].Codigo(), 0);

    v->close();
    QVERIFY(ventana_->menuBar()->isEnabled());
    QVERIFY(ventana_->Tablero()->isEnabled());
  }

  void nombresVaciosYElLimite() {
    AbrirPrincipal(2);
    PantArbitros* v = Abrir();
    QVERIFY(v);
    // A name of spaces only is refused: nothing is added and the league is not marked as changed.
    guion_.EsperaEntrada("   ").EsperaMensaje("Valor no válido", "");
    Hijo<QPushButton>(v, "BotonNuevo")->click();
    QCOMPARE(Hijo<QListWidget>(v, "ListaArbitros")->count(), 0);
    QVERIFY(!ventana_->Estado().Cambiado);
    guion_.EsperaEntrada(std::nullopt);  // cancelled: nothing at all
    Hijo<QPushButton>(v, "BotonNuevo")->click();
    // Nothing selected: "Cambiar" and "Borrar" do nothing.
    Nuevo(v, "Uno");
    Hijo<QListWidget>(v, "ListaArbitros")->clearSelection();
    Hijo<QPushButton>(v, "BotonCambiar")->click();
    Hijo<QPushButton>(v, "BotonBorrar")->click();
    QCOMPARE(Hijo<QListWidget>(v, "ListaArbitros")->count(), 1);
    Elegir(v, "Uno");
    // A refused rename leaves the old name in place.
    guion_.EsperaEntrada("").EsperaMensaje("Valor no válido", "");
    Hijo<QPushButton>(v, "BotonCambiar")->click();
    QCOMPARE(Textos(v), QStringList{"Uno"});
    // "Uno" already fills one place, so starting at 1 adds exactly the number missing to reach the
    // limit.
    for (int i = 1; i < kMaxArbitros; ++i) Nuevo(v, QString("R%1").arg(i));
    QCOMPARE(Hijo<QListWidget>(v, "ListaArbitros")->count(), kMaxArbitros);
    // Only a message is queued, no name: at the limit, the refusal comes in place of the name
    // prompt.
    guion_.EsperaMensaje("No se pueden añadir más arbitros", "");
    Hijo<QPushButton>(v, "BotonNuevo")->click();
    QCOMPARE(ventana_->Estado().liga.Arbitros.Entradas(), kMaxArbitros);
  }
};

QTEST_MAIN(PantArbitrosTest)
#include "PantArbitrosTest.moc"
