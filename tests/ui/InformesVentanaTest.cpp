// The window side of the reports: the grid view, the printed page as a PDF, bitmaps for HTML.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "Celdas.h"
#include "reports/ExportacionHTML.h"
#include "reports/Informes.h"
#include "reports/PaginaImpresora.h"
#include "reports/SalidaInformes.h"
#include "reports/VistaRejilla.h"
#include "tests/comun/LigaDePrueba.h"
#include "ui/UnidadesVista.h"

namespace tornelo {

class InformesVentanaTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir temporal_;

  QString Png() const {
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::green);
    const QString ruta = temporal_.filePath("escudo.png");
    imagen.save(ruta);
    return ruta;
  }

 private slots:
  void ViewShowsColoursFontsIconsAndFixedCells() {
    Rejilla r("Tabla", 3, 3);
    r.FilasFijas = 1;
    r.FijarAnchoColumna(1, 2200);
    Celda& roja = r.En(1, 1);
    roja.Texto = "Año";
    roja.ColorFondo = kRojo;
    roja.ColorTexto = kAzul;
    roja.Negrita = true;
    roja.Alinear = Alineacion::Centro;
    r.En(2, 2).Imagen = Png().toStdString();
    r.Clave(2) = {.Equipo = 3, .Jugador = 7};

    VistaRejilla vista;
    vista.Mostrar(r);
    // What a row stands for comes from its key, in every cell of the row.
    QCOMPARE(vista.Clave(2), (ClaveFila{.Equipo = 3, .Jugador = 7}));
    QCOMPARE(Indice(&vista, 2, 0).data(ModeloRejilla::kRolClave).value<ClaveFila>().Jugador, 7);
    QCOMPARE(vista.Clave(0), ClaveFila{});
    QCOMPARE(vista.Clave(3), ClaveFila{});  // past the last row
    QCOMPARE(vista.model()->rowCount(), 3);
    QCOMPARE(vista.model()->columnCount(), 3);
    QCOMPARE(vista.columnWidth(1), Pixeles(&vista, 2200));
    QCOMPARE(TextoCelda(&vista, 1, 1), QString("Año"));
    QCOMPARE(FondoCelda(&vista, 1, 1), QColor(255, 0, 0));
    QCOMPARE(ColorTextoCelda(&vista, 1, 1), QColor(0, 0, 255));
    QVERIFY(FuenteCelda(&vista, 1, 1).bold());
    QCOMPARE(AlineacionDeCelda(&vista, 1, 1), int(Qt::AlignCenter));
    QCOMPARE(FondoCelda(&vista, 0, 2), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(FondoCelda(&vista, 2, 0), QColor(Qt::white));
    QVERIFY(!(BanderasCelda(&vista, 0, 1) & Qt::ItemIsSelectable));
    QVERIFY(!IconoCelda(&vista, 2, 2).isNull());
    QVERIFY(IconoCelda(&vista, 2, 1).isNull());
  }

  // Showing a grid of the same shape again changes every cell whose text, colours, font, fixed
  // state or picture differ, and the column widths; a grid of another shape replaces all.
  void ViewShowingAGridAgainTakesEveryDifference() {
    Rejilla r("Tabla", 3, 3);
    r.FilasFijas = 1;
    r.En(1, 1).Texto = "1";
    r.En(2, 2).Imagen = Png().toStdString();
    VistaRejilla vista;
    vista.Mostrar(r);

    Rejilla otra = r;
    otra.FilasFijas = 0;          // the first row is no longer a heading
    otra.Fuente = "Courier New";  // every cell's font
    otra.En(1, 1).Texto = "2";
    otra.En(1, 2).ColorFondo = kRojo;
    otra.En(2, 2).Imagen.clear();
    otra.FijarAnchoColumna(0, 2000);
    vista.Mostrar(otra);
    QCOMPARE(TextoCelda(&vista, 1, 1), QString("2"));
    QCOMPARE(FondoCelda(&vista, 1, 2), QColor(255, 0, 0));
    QVERIFY(IconoCelda(&vista, 2, 2).isNull());
    QCOMPARE(FondoCelda(&vista, 0, 1), QColor(Qt::white));
    QVERIFY(BanderasCelda(&vista, 0, 1) & Qt::ItemIsSelectable);
    QCOMPARE(FuenteCelda(&vista, 2, 0).family(), QString("Courier New"));
    QCOMPARE(vista.columnWidth(0), Pixeles(&vista, 2000));

    vista.Mostrar(otra);
    QCOMPARE(TextoCelda(&vista, 1, 1), QString("2"));
    Rejilla grande("Tabla", 4, 2);
    grande.En(3, 1).Texto = "nueva";
    vista.Mostrar(grande);
    QCOMPARE(vista.model()->rowCount(), 4);
    QCOMPARE(vista.model()->columnCount(), 2);
    QCOMPARE(TextoCelda(&vista, 1, 1), QString());
    QCOMPARE(TextoCelda(&vista, 3, 1), QString("nueva"));
  }

  // A result changes a few rows of the standings: each run of changed rows is reported alone, so
  // the rows between them are not painted again.
  void ViewReportsOnlyTheRowsThatChanged() {
    Rejilla r("Tabla", 6, 2);
    for (int f = 0; f < 6; ++f) r.En(f, 1).Texto = std::to_string(f);
    VistaRejilla vista;
    vista.Mostrar(r);
    QSignalSpy cambios(vista.model(), &QAbstractItemModel::dataChanged);
    Rejilla otra = r;
    otra.En(1, 1).Texto = "x";
    otra.En(4, 0).ColorFondo = kRojo;
    otra.En(5, 1).Texto = "y";
    vista.Mostrar(otra);
    QCOMPARE(cambios.size(), 2);
    const auto filas = [&](int i) {
      return std::pair(cambios[i][0].toModelIndex().row(), cambios[i][1].toModelIndex().row());
    };
    QCOMPARE(filas(0), std::pair(1, 1));
    QCOMPARE(filas(1), std::pair(4, 5));
    QCOMPARE(cambios[1][1].toModelIndex().column(), 1);  // every column of the run
    cambios.clear();
    vista.Mostrar(otra);
    QCOMPARE(cambios.size(), 0);  // nothing changed, nothing repainted
  }

  // The grid paints its cells as the style does, each text laid out once: left, centred and
  // right texts, colours, bold, the current cell, a name too long for its cell (elided by the
  // style) and a picture look the same as the style's own painting, painted again too.
  void ViewPaintsItsCellsAsTheStyleDoes() {
    Rejilla r("Tabla", 4, 3);
    r.FilasFijas = 1;
    r.En(0, 0).Texto = "Equipos";
    r.En(0, 1).Texto = "Pts.";
    r.En(1, 0).Texto = "VALDEMORA";
    r.En(1, 1).Texto = "40";
    r.En(1, 1).Alinear = Alineacion::Derecha;
    r.En(1, 2).Texto = "1-0";
    r.En(1, 2).Alinear = Alineacion::Centro;
    r.En(2, 0).Texto = "CLUB DEPORTIVO DE NOMBRE MUY LARGO";
    r.En(2, 0).ColorFondo = kRojo;
    r.En(2, 1).Texto = "9";
    r.En(2, 1).Negrita = true;
    r.En(2, 1).ColorTexto = kAzul;
    r.En(3, 2).Imagen = Png().toStdString();
    VistaRejilla vista;
    vista.Mostrar(r);
    vista.resize(400, 120);
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
    vista.ElegirCelda(1, 1);
    const auto foto = [&vista] {
      vista.viewport()->update();
      QApplication::processEvents();
      return vista.viewport()->grab().toImage();
    };
    const QImage propia = foto();
    QCOMPARE(foto(), propia);  // painted again from what it kept
    QStyledItemDelegate estilo;
    vista.setItemDelegate(&estilo);
    const QImage delEstilo = foto();
    QCOMPARE(propia.size(), delEstilo.size());
    // Text drawn at a fraction of a pixel may be smoothed a little otherwise: no pixel is more
    // than slightly off, and hardly any is off at all.
    int distintos = 0;
    for (int y = 0; y < propia.height(); ++y)
      for (int x = 0; x < propia.width(); ++x) {
        const QColor a = propia.pixelColor(x, y), b = delEstilo.pixelColor(x, y);
        const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                std::abs(a.blue() - b.blue())});
        if (d == 0) continue;
        ++distintos;
        QVERIFY2(d < 96, qPrintable(QString("pixel %1,%2 off by %3").arg(x).arg(y).arg(d)));
      }
    QVERIFY2(distintos < propia.width() * propia.height() / 200,
             qPrintable(QString::number(distintos) + " pixels differ"));
    vista.setItemDelegate(nullptr);
  }

  void ViewSignalsDoubleClicksAndItsPictureKeepsTheScroll() {
    Rejilla r("Tabla", 60, 2);
    VistaRejilla vista;
    vista.resize(300, 200);
    vista.Mostrar(r);
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));

    QSignalSpy dobles(&vista, &VistaRejilla::DobleClic);
    const QPoint punto = CentroCelda(&vista, 2, 1);
    // A real double click: the first click's press and release, then the double click.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(vista.viewport(), Qt::LeftButton, {}, punto);
    QCOMPARE(dobles.count(), 1);
    QCOMPARE(dobles.at(0).at(0).toInt(), 2);
    QCOMPARE(dobles.at(0).at(1).toInt(), 1);

    vista.verticalScrollBar()->setValue(10);
    const QPixmap imagen = vista.Imagen();
    QCOMPARE(imagen.size(), vista.viewport()->size() * imagen.devicePixelRatio());
    QCOMPARE(vista.verticalScrollBar()->value(), 10);
  }

  // The printed round as a PDF: its words, then its picture, which a person should look at
  // (saved beside the test as jornada5.png).
  void PrintedRoundShowsTitleAndBlueNames() {
    const QString pdf = temporal_.filePath("Jornada 5.pdf");
    {
      PaginaImpresora pagina(pdf, PaginaImpresora::Destino::Pdf);
      QVERIFY(pagina.EsPdf());
      QCOMPARE(pagina.ComprobarPapel(true), ResultadoPapel::Correcto);  // A4 sheet
      QCOMPARE(ImprimirJornada(prueba::LigaCuatro(), 5, pagina), ResultadoPapel::Correcto);
    }
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(texto.waitForFinished());
    const QString palabras = QString::fromUtf8(texto.readAllStandardOutput());
    QVERIFY2(palabras.contains("Jornada 5 del Campeonato de : Liga.mpw") ||
                 palabras.contains("Jornada  5 del Campeonato de :  Liga.mpw"),
             qPrintable(palabras));
    for (const char* nombre : {"ATLÉTICO RIBERA", "PUERTO", "REAL VALLE", "SIERRA"}) {
      QVERIFY2(palabras.contains(QString::fromUtf8(nombre)), nombre);
    }

    const QString png = QCoreApplication::applicationDirPath() + "/jornada5";
    QCOMPARE(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, png}), 0);
    const QImage imagen(png + ".png");
    QVERIFY(!imagen.isNull());
    // Blue ink on both sides of the centre line, and nothing but blue and white.
    int azulIzquierda = 0, azulDerecha = 0, otros = 0;
    for (int y = 0; y < imagen.height(); ++y) {
      for (int x = 0; x < imagen.width(); ++x) {
        const QColor c = imagen.pixelColor(x, y);
        if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
          (x < imagen.width() / 2 ? azulIzquierda : azulDerecha)++;
        } else if (c.blue() < c.red() - 30 || c.blue() < c.green() - 30) {
          ++otros;
        }
      }
    }
    QVERIFY(azulIzquierda > 50);
    QVERIFY(azulDerecha > 50);
    QCOMPARE(otros, 0);
  }

  // Exports go beside the league file, in a folder named after it, and the status text names the
  // file; a second print never replaces the first. A league without a file falls back to the
  // program's folder.
  void BoardButtonsWriteBesideTheLeagueAndSayWhere() {
    EstadoLiga e = prueba::LigaCuatro();
    e.RutaFichero = (temporal_.path() + "/Liga.mpw").toStdString();
    const QString carpeta = temporal_.path() + "/Liga.mpw.datos/Extraccion";

    QCOMPARE(SalidaInformes::ExportarJornada(e, 5),
             "HTML guardado en " + carpeta + "/Jornada 5.htm");
    QVERIFY(QFile::exists(carpeta + "/Jornada 5.htm"));

    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed");
    for (const QString pdf : {"/Jornada 5.pdf", "/Jornada 5 (2).pdf", "/Jornada 5 (3).pdf"}) {
      const SalidaInformes::Resultado r = SalidaInformes::ImprimirJornada(e, 5);
      QCOMPARE(r.papel, ResultadoPapel::Correcto);
      QCOMPARE(r.estado, "Jornada guardada en " + carpeta + pdf);
      QVERIFY(QFileInfo(carpeta + pdf).size() > 0);
    }

    EstadoLiga sinFichero = e;
    sinFichero.RutaFichero.clear();
    const QString programa = QCoreApplication::applicationDirPath() + "/Liga.mpw.datos";
    QDir(programa).removeRecursively();
    QCOMPARE(SalidaInformes::ExportarJornada(sinFichero, 5),
             "HTML guardado en " + programa + "/Extraccion/Jornada 5.htm");
    QDir(programa).removeRecursively();

    EstadoLiga sinCarpeta = e;
    sinCarpeta.TituloFichero = "a:b";  // not a name a folder can have: silently nothing
    QCOMPARE(SalidaInformes::ExportarJornada(sinCarpeta, 5), QString());
    QCOMPARE(SalidaInformes::ImprimirJornada(sinCarpeta, 5).estado, QString());
  }

  void PicturesBecomeBitmapsForTheHtml() {
    Rejilla r("TablaPlantilla", 1, 1);
    r.En(0, 0).Imagen = Png().toStdString();
    const std::filesystem::path carpeta(temporal_.path().toStdString());
    QVERIFY(ExportarTablaHTML(r, carpeta, &SalidaInformes::GuardarComoBmp));
    QFile bmp(temporal_.filePath("TablaPlantilla0-0.bmp"));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    QCOMPARE(bmp.read(2), QByteArray("BM"));
    QVERIFY(!SalidaInformes::GuardarComoBmp("/no/existe.png", carpeta / "x.bmp"));
  }
};

}  // namespace tornelo

QTEST_MAIN(tornelo::InformesVentanaTest)
#include "InformesVentanaTest.moc"
