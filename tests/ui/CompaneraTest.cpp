// The companion-window rule: what waits is disabled while the companion is open and comes back,
// with the focus, when it closes.
#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/CierreBloqueado.h"
#include "ui/Companera.h"

using namespace tornelo;

class CompaneraTest : public QObject {
  Q_OBJECT

 private slots:
  void esperanMientrasEstaAbiertaYVuelvenAlCerrarla() {
    QWidget abridor;
    auto* menu = new QLineEdit(&abridor);
    auto* tablero = new QLineEdit(&abridor);
    abridor.show();
    auto* ventana = new QWidget(&abridor, Qt::Window);
    ventana->setAttribute(Qt::WA_DeleteOnClose);

    Companera::Abrir(ventana, {menu, tablero}, &abridor);
    QVERIFY(ventana->isVisible());
    QVERIFY(Companera::Abierta(ventana));
    QVERIFY(!menu->isEnabled());
    QVERIFY(!tablero->isEnabled());
    // The window itself stays usable: it is not a child of what waits.
    QVERIFY(ventana->isEnabled());

    // Opening it again while open only brings it forward.
    Companera::Abrir(ventana, {menu}, &abridor);
    QVERIFY(!tablero->isEnabled());

    ventana->close();
    QVERIFY(menu->isEnabled());
    QVERIFY(tablero->isEnabled());
  }

  void ocultarlaLiberaYSePuedeVolverAAbrir() {
    QWidget abridor;
    auto* menu = new QLineEdit(&abridor);
    abridor.show();
    QWidget ventana;
    Companera::Abrir(&ventana, {menu}, &abridor);
    QVERIFY(!menu->isEnabled());
    ventana.hide();
    QVERIFY(menu->isEnabled());
    QVERIFY(!Companera::Abierta(&ventana));

    // A second opening after the first closed takes its own guard.
    Companera::Abrir(&ventana, {menu}, &abridor);
    QVERIFY(!menu->isEnabled());
    ventana.hide();
    QVERIFY(menu->isEnabled());
  }

  void borrarlaAbiertaTambienLibera() {
    QWidget abridor;
    auto* menu = new QLineEdit(&abridor);
    abridor.show();
    auto ventana = std::make_unique<QWidget>();
    Companera::Abrir(ventana.get(), {menu}, &abridor);
    QVERIFY(!menu->isEnabled());
    ventana.reset();
    QVERIFY(menu->isEnabled());
  }

  // The close box of a window waiting for its companion does nothing; once the companion has
  // closed it works again, and the program can close a waiting window at any time.
  void laQueEsperaNoSeCierraConSuBotonDeCierre() {
    CierreBloqueado::Instalar();
    CierreBloqueado::Instalar();  // once is enough; a second call adds nothing
    QWidget hoja;
    hoja.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hoja));
    QWidget notas;
    Companera::Abrir(&notas, {&hoja}, &hoja);

    BotonDeCierre(hoja);
    QVERIFY(hoja.isVisible());

    notas.close();
    BotonDeCierre(hoja);
    QVERIFY(!hoja.isVisible());

    hoja.show();
    hoja.setEnabled(false);
    hoja.close();
    QVERIFY(!hoja.isVisible());
  }

 private:
  // What the window system sends when the user clicks the close box.
  static void BotonDeCierre(QWidget& ventana) {
    QCloseEvent cierre;
    QCoreApplication::sendEvent(ventana.windowHandle(), &cierre);
  }
};

QTEST_MAIN(CompaneraTest)
#include "CompaneraTest.moc"
