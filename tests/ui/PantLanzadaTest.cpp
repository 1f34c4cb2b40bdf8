// The picture viewer's zoom steps and picture size, and the file chooser.
#include <QTemporaryDir>
#include <QTest>

#include "DialogosGuion.h"
#include "ui/ElegirFichero.h"
#include "ui/PantLanzada.h"

using namespace tornelo;

// Drives the picture viewer with real mouse clicks and PNG files written to a temporary folder,
// and the file chooser with scripted dialog answers. Showing a picture sets the zoom back to 1,
// which the second half of the zoom test relies on.
class PantLanzadaTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  QString Foto(int ancho, int alto) {
    QImage foto(ancho, alto, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    foto.setDotsPerMeterX(3780);  // 96 dots per inch
    foto.setDotsPerMeterY(3780);
    // The name carries just the width, so a second picture of the same width overwrites the first.
    const QString ruta = dir_.filePath(QString("foto%1.png").arg(ancho));
    foto.save(ruta);
    return ruta;
  }
  void Clics(QWidget* w, Qt::MouseButton boton, int n) {
    for (int i = 0; i < n; ++i) QTest::mouseClick(w, boton);
  }

 private slots:
  void zoomConLosDosBotones() {
    PantLanzada foto;
    foto.MostrarFoto(Foto(100, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&foto));
    QCOMPARE(foto.windowTitle(), QString("FOTO"));
    Clics(&foto, Qt::LeftButton, 10);
    // Ten clicks take 1.0 to 3.5 and six more reach the ceiling of 5.0, where a further click
    // changes nothing.
    QCOMPARE(foto.EscalaFoto(), 3.5f);
    Clics(&foto, Qt::LeftButton, 6);
    QCOMPARE(foto.EscalaFoto(), 5.0f);
    Clics(&foto, Qt::LeftButton, 1);
    QCOMPARE(foto.EscalaFoto(), 5.0f);
    Clics(&foto, Qt::MiddleButton, 1);
    QCOMPARE(foto.EscalaFoto(), 5.0f);

    foto.MostrarFoto(Foto(100, 50));
    QCOMPARE(foto.EscalaFoto(), 1.0f);
    Clics(&foto, Qt::RightButton, 9);
    QVERIFY(foto.EscalaFoto() < 0.1f && foto.EscalaFoto() > 0.09f);
    const float minima = foto.EscalaFoto();
    Clics(&foto, Qt::RightButton, 1);
    QCOMPARE(foto.EscalaFoto(), minima);
  }

  void tamanoDeLaFotoYFotoIlegible() {
    PantLanzada foto;
    foto.MostrarFoto(Foto(100, 50));
    const double factor = foto.logicalDpiX() / 96.0;
    // 100 dots at 3780 per metre are 26.46 mm, the 2646 of the formula; at 96 dpi it gives 176.4,
    // rounded to 176.
    QCOMPARE(foto.TamanoPintado().width(), qRound(2646 / 1440.0 * 96 * factor));
    foto.MostrarFoto(dir_.filePath("no_es_una_foto.png"));
    QCOMPARE(foto.FotoGuardada().width(), 100);  // the previous picture stays
  }

  void elegirFicheroRechazaNombresSinCarpeta() {
    DialogosGuion guion;
    // The first answer has no folder, so the chooser shows the message and asks again.
    guion.EsperaAbrir("foto.jpg")
        .EsperaMensaje("Debe introducir un nombre de fichero", "")
        .EsperaAbrir("/fotos/foto.jpg");
    QCOMPARE(ElegirFichero(guion, ModoFichero::Abrir, "Imágenes (*.jpg)"),
             QString("/fotos/foto.jpg"));
    guion.EsperaGuardar(QString());
    QCOMPARE(ElegirFichero(guion, ModoFichero::Guardar, "Equipos (*.deq)", "deq"), QString());
    QCOMPARE(guion.Pendientes(), 0);
  }
};

QTEST_MAIN(PantLanzadaTest)
#include "PantLanzadaTest.moc"
