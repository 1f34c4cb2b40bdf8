// The notes window of the match sheet: what it shows, what "Aceptar" and "Cancelar" leave in
// the match's notes, and the sheet it disables meanwhile.
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "Hijos.h"
#include "people/PantallaBlock.h"

using namespace tornelo;

// Opens the notes window over a bare widget that plays the match sheet, edits the text and leaves
// by one of the ways out. Abrir receives the notes string itself, so each test reads the outcome
// from its own local variable. Only "Aceptar" writes to it; "Cancelar" and a close by the system
// leave it as it was, and in each case the sheet is enabled again.
class PantallaBlockTest : public QObject {
  Q_OBJECT

 private slots:
  void muestraLasNotasSinBlancosYDeshabilitaLaHoja() {
    QWidget hoja;
    hoja.show();
    std::string notas = "  Partido aplazado  \r\npor lluvia   ";
    // QPointer turns null when the window is destroyed, which is how the tests see that a closed
    // window is also deleted.
    QPointer<PantallaBlock> block = PantallaBlock::Abrir(notas, &hoja);
    QCOMPARE(block->windowTitle(), QString("Block"));
    QVERIFY(!(block->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(block->isVisible());
    QVERIFY(!hoja.isEnabled());
    // Only the outer blanks go: the two before the line break stay, and "\r\n" is shown as "\n".
    QCOMPARE(Hijo<QPlainTextEdit>(block, "TextoBlock")->toPlainText(),
             QString("Partido aplazado  \npor lluvia"));
    QCOMPARE(Hijo<QPlainTextEdit>(block, "TextoBlock")->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);
    QCOMPARE(Hijo<QPushButton>(block, "BotonAceptar")->text(), QString("Aceptar"));
    QCOMPARE(Hijo<QPushButton>(block, "BotonCancelar")->text(), QString("Cancelar"));
    Hijo<QPushButton>(block, "BotonCancelar")->click();
    // The deletion may need the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(block.isNull());
    QVERIFY(hoja.isEnabled());
    // The trimming was for display only; cancelling keeps the original blanks.
    QCOMPARE(notas, "  Partido aplazado  \r\npor lluvia   ");
  }

  void aceptarGuardaElTextoRecortado_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QByteArray>("guardado");
    QTest::newRow("blancos a ambos lados") << "   gol anulado  " << QByteArray("gol anulado");
    // Accepting turns the editor's "\n" back into "\r\n".
    QTest::newRow("varias líneas") << " uno\ndos " << QByteArray("uno\r\ndos");
    // The notes hold one byte per accented letter, 0xC1 for Á and 0xF1 for ñ, where UTF-8 would
    // take two.
    QTest::newRow("acentos") << "Árbitro: Muñoz" << QByteArray("\xC1rbitro: Mu\xF1oz");
    QTest::newRow("vacío") << "    " << QByteArray();
  }
  void aceptarGuardaElTextoRecortado() {
    QFETCH(QString, escrito);
    QFETCH(QByteArray, guardado);
    QWidget hoja;
    auto* ok = new QPushButton("OK", &hoja);
    hoja.show();
    std::string notas = "antes";
    QPointer<PantallaBlock> block = PantallaBlock::Abrir(notas, &hoja, ok);
    Hijo<QPlainTextEdit>(block, "TextoBlock")->setPlainText(escrito);
    Hijo<QPushButton>(block, "BotonAceptar")->click();
    QTRY_VERIFY(block.isNull());
    QVERIFY(hoja.isEnabled());
    QCOMPARE(QByteArray::fromStdString(notas), guardado);
  }

  void cancelarDejaLasNotas() {
    QWidget hoja;
    hoja.show();
    std::string notas = "se queda";
    PantallaBlock* block = PantallaBlock::Abrir(notas, &hoja);
    Hijo<QPlainTextEdit>(block, "TextoBlock")->setPlainText("otra cosa");
    Hijo<QPushButton>(block, "BotonCancelar")->click();
    // There is no wait here: the notes and the sheet must be settled by the time the click
    // returns.
    QCOMPARE(notas, "se queda");
    QVERIFY(hoja.isEnabled());
  }

  // From the keyboard, Intro presses the button that has the focus.
  void introPulsaElBotonEnfocado() {
    // Each turn needs its own sheet and notes, since the window is gone after one key press.
    for (const bool aceptar : {true, false}) {
      QWidget hoja;
      hoja.show();
      std::string notas = "antes";
      QPointer<PantallaBlock> block = PantallaBlock::Abrir(notas, &hoja);
      QVERIFY(QTest::qWaitForWindowExposed(block));
      Hijo<QPlainTextEdit>(block, "TextoBlock")->setPlainText("Lluvia");
      QPushButton* boton = Hijo<QPushButton>(block, aceptar ? "BotonAceptar" : "BotonCancelar");
      boton->setFocus();
      QTest::keyClick(boton, Qt::Key_Return);
      QTRY_VERIFY(block.isNull());
      QCOMPARE(notas, aceptar ? "Lluvia" : "antes");
    }
  }

  // Closed by the window system (Alt+F4: it has no close box), it is "Cancelar".
  void cerrarlaDesdeElSistemaEsCancelar() {
    QWidget hoja;
    hoja.show();
    std::string notas = "se queda";
    QPointer<PantallaBlock> block = PantallaBlock::Abrir(notas, &hoja);
    QVERIFY(QTest::qWaitForWindowExposed(block));
    Hijo<QPlainTextEdit>(block, "TextoBlock")->setPlainText("otra cosa");
    QCloseEvent cierre;
    // The event goes to the native window, the way a request from the window system arrives,
    // instead of calling close() on the widget.
    QCoreApplication::sendEvent(block->windowHandle(), &cierre);
    QTRY_VERIFY(block.isNull());
    QVERIFY(hoja.isEnabled());
    QCOMPARE(notas, "se queda");
  }
};

QTEST_MAIN(PantallaBlockTest)
#include "PantallaBlockTest.moc"
