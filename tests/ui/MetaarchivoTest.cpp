// Old leagues' .wmf crests and photos: read by the same function as every other picture, shown
// in the viewer at their own size, printed and saved as bitmaps for HTML; a damaged metafile is
// no picture, never a crash or a hang.
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Metaarchivos.h"
#include "people/ImpresionFichas.h"
#include "reports/PaginaImpresora.h"
#include "reports/SalidaInformes.h"
#include "ui/ImagenFichero.h"
#include "ui/PantLanzada.h"

namespace tornelo {

namespace {

constexpr uint32_t kRojoWmf = 0x0000FF;  // red in the low byte, as metafiles keep colours
constexpr double kMetrosPorPulgada = 0.0254;

double PulgadasDeAncho(const QImage& i) {
  return i.width() / (i.dotsPerMeterX() * kMetrosPorPulgada);
}
double PulgadasDeAlto(const QImage& i) {
  return i.height() / (i.dotsPerMeterY() * kMetrosPorPulgada);
}
QColor Centro(const QImage& i) {
  return i.pixelColor(i.width() / 2, i.height() / 2);
}

}  // namespace

class MetaarchivoTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temporal_;

  QString Fichero(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = temporal_.filePath(nombre);
    if (!prueba::Guardar(ruta, bytes)) qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
  }
  // The usual old crest: two inches by one, a red rectangle over its middle.
  QString Escudo() {
    return Fichero("escudo.wmf", prueba::Metaarchivo(2000, 1000, 1000, kRojoWmf));
  }

 private slots:
  void seLeenASuTamanoConSuColor_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<double>("ancho");  // inches; 0 where the file does not say
    QTest::addColumn<double>("proporcion");
    QTest::addColumn<bool>("margenBlanco");
    QTest::newRow("colocable") << prueba::Metaarchivo(2000, 1000, 1000, kRojoWmf) << "escudo.wmf"
                               << 2.0 << 2.0 << true;
    QTest::newRow("colocable, alto y pequeño")
        << prueba::Metaarchivo(144, 432, 1440, kRojoWmf) << "FOTO.WMF" << 0.1 << 1 / 3.0 << true;
    // A program that named its metafiles otherwise: the first bytes tell.
    QTest::newRow("con otra extensión")
        << prueba::Metaarchivo(1000, 1000, 500, kRojoWmf) << "estadio.bmp" << 2.0 << 1.0 << true;
    QTest::newRow("elipse") << prueba::Metaarchivo(1000, 1000, 1000, kRojoWmf, true,
                                                   prueba::Figura::Elipse)
                            << "escudo redondo.wmf" << 1.0 << 1.0 << true;
    // Only the plain header: the picture is what was drawn.
    QTest::newRow("sin cabecera colocable")
        << prueba::Metaarchivo(2000, 1000, 1000, kRojoWmf, false) << "presi.wmf" << 0.0 << 2.0
        << false;
  }
  void seLeenASuTamanoConSuColor() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nombre);
    QFETCH(double, ancho);
    QFETCH(double, proporcion);
    QFETCH(bool, margenBlanco);
    const QImage imagen = LeerImagen(Fichero(nombre, bytes));
    QVERIFY(!imagen.isNull());
    QCOMPARE(Centro(imagen), QColor(Qt::red));
    QVERIFY(qAbs(PulgadasDeAncho(imagen) / PulgadasDeAlto(imagen) - proporcion) < 0.02);
    QVERIFY(qAbs(double(imagen.width()) / imagen.height() - proporcion) < 0.02);
    if (ancho > 0) QVERIFY(qAbs(PulgadasDeAncho(imagen) - ancho) < 0.01);
    if (margenBlanco) {
      QCOMPARE(imagen.pixelColor(1, 1), QColor(Qt::white));
      QCOMPARE(imagen.pixelColor(imagen.width() - 2, imagen.height() - 2), QColor(Qt::white));
    }
  }

  // Old photos are often a bitmap inside a metafile, and crests carry the club's name: a 2 × 2
  // green bitmap stretched over the left half, a blue text on the right.
  void mapasDeBitsYTextos() {
    prueba::BytesWmf r;
    r.Registro(0x020B, {0, 0}).Registro(0x020C, {1000, 2000});
    // StretchDIB: SRCCOPY, source 2 × 2 at (0, 0), destination 1000 × 1000 at (0, 0), then the
    // bitmap's header (24 bits a pixel) and its two rows of two green pixels.
    r.Registro(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0,      0, 1000, 1000, 0,      0, 40,   0,
                        2,      0,      2, 0, 1, 24,     0, 0,    16,   0,      0, 0,    0,
                        0,      0,      0, 0, 0, 0xFF00, 0, 0xFF, 0,    0xFF00, 0, 0xFF, 0});
    // A bold "Arial" 300 units high, blue, without a background box, at (1100, 400).
    r.Registro(0x02FB, {-300 & 0xFFFF, 0, 0, 0, 700, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'})
        .Registro(0x012D, {0})
        .Registro(0x0209, {0, 0xFF})  // SetTextColor
        .Registro(0x0102, {1})        // SetBkMode: transparent
        .Registro(0x0521, {4, 'C' | 'l' << 8, 'u' | 'b' << 8, 400, 1100})
        .Registro(0, {});
    const QImage imagen =
        LeerImagen(Fichero("foto.wmf", prueba::ConCabeceras(r.Bytes(), 2000, 1000, 1000)));
    QVERIFY(!imagen.isNull());
    QCOMPARE(imagen.pixelColor(imagen.width() / 4, imagen.height() / 2), QColor(Qt::green));
    int azules = 0, otros = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = imagen.width() / 2 + 2; x < imagen.width(); ++x) {
        const QColor c = imagen.pixelColor(x, y);
        if (c == QColor(Qt::blue))
          ++azules;
        else if (c.blue() < 250)  // only white, blue and their blends by the text's edges
          ++otros;
      }
    QVERIFY2(azules > 500, qPrintable(QString::number(azules)));
    QCOMPARE(otros, 0);
  }

  void danadosNoSonImagen_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray bueno = prueba::Metaarchivo(2000, 1000, 1000, kRojoWmf);
    QByteArray basura = bueno.left(40);
    for (int i = 0; i < 400; ++i) basura.append(char((i * 37 + 11) % 256));
    QByteArray sinPulgada = bueno;
    sinPulgada[14] = sinPulgada[15] = 0;
    QByteArray registroVacio = bueno.left(40);
    registroVacio.append(QByteArray(6, '\0')).append(bueno.mid(40));  // a record of size 0
    QByteArray registroEnorme = bueno.left(40);
    registroEnorme.append(QByteArray("\xFF\xFF\xFF\xFF\x24\x03", 6));  // a huge polygon, no data
    QTest::newRow("vacío") << QByteArray();
    QTest::newRow("solo la cabecera colocable") << bueno.left(22);
    QTest::newRow("cortado a mitad de un registro") << bueno.left(bueno.size() - 9);
    QTest::newRow("basura tras las cabeceras") << basura;
    QTest::newRow("cero unidades por pulgada") << sinPulgada;
    QTest::newRow("registro de tamaño cero") << registroVacio;
    QTest::newRow("registro más largo que el fichero") << registroEnorme;
    QTest::newRow("treinta mil pulgadas") << prueba::Metaarchivo(30000, 30000, 1, kRojoWmf);
  }
  void danadosNoSonImagen() {
    QFETCH(QByteArray, bytes);
    QElapsedTimer reloj;
    reloj.start();
    QVERIFY(LeerImagen(Fichero("roto.wmf", bytes)).isNull());
    QVERIFY(reloj.elapsed() < 5000);
  }

  // The viewer paints a picture at its size in hundredths of a millimetre taken as twips.
  void elVisorLaMuestraASuTamano() {
    PantLanzada visor;
    visor.MostrarFoto(Escudo());
    QVERIFY(!visor.FotoGuardada().isNull());
    const double factor = visor.logicalDpiX() / 96.0;
    QVERIFY(qAbs(visor.TamanoPintado().width() - 5080 / 1440.0 * 96 * factor) <= 1);
    QVERIFY(qAbs(visor.TamanoPintado().height() - 2540 / 1440.0 * 96 * factor) <= 1);
    visor.MostrarFoto(Fichero("roto.wmf", QByteArray("\xD7\xCD\xC6\x9A", 4)));
    QCOMPARE(Centro(visor.FotoGuardada()), QColor(Qt::red));  // the previous picture stays
  }

  // The team card's printed page as a PDF: the red of the crest is on it.
  void seImprime() {
    CamposEquipo campos;
    campos.Fotos[kFotoEscudo] = Escudo().toStdString();
    const QString pdf = temporal_.filePath("Equipo.pdf");
    {
      PaginaImpresora pagina(pdf, PaginaImpresora::Destino::Pdf);
      bool impreso = false;
      QCOMPARE(ImprimirEquipo("EQUIPO", campos, pagina, impreso), ResultadoPapel::Correcto);
      QVERIFY(impreso);
    }
    const QString png = temporal_.filePath("equipo");
    QCOMPARE(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, png}), 0);
    const QImage pagina(png + ".png");
    QVERIFY(!pagina.isNull());
    int rojos = 0;
    for (int y = 0; y < pagina.height(); ++y)
      for (int x = 0; x < pagina.width(); ++x) {
        const QColor c = pagina.pixelColor(x, y);
        rojos += c.red() > 200 && c.green() < 60 && c.blue() < 60;
      }
    // Half the crest box each way: about 35 × 30 pixels at 60 dots per inch.
    QVERIFY2(rojos > 600, qPrintable(QString::number(rojos)));
  }

  void seGuardaComoBitmapParaElHtml() {
    const std::filesystem::path bmp = temporal_.filePath("escudo.bmp").toStdString();
    QVERIFY(SalidaInformes::GuardarComoBmp(Escudo().toStdString(), bmp));
    const QImage guardada(QString::fromStdString(bmp.string()), "BMP");
    QCOMPARE(Centro(guardada), QColor(Qt::red));
    QVERIFY(!SalidaInformes::GuardarComoBmp(Fichero("roto.wmf", QByteArray()).toStdString(), bmp));
  }
};

}  // namespace tornelo

QTEST_MAIN(tornelo::MetaarchivoTest)
#include "MetaarchivoTest.moc"
