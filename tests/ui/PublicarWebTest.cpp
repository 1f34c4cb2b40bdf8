// "Publicar Web…" from the File menu: the folder chooser, the question before replacing a site,
// the site written, and the message that says where it is.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include "PruebaVentana.h"
#include "site/SitioWeb.h"

using namespace tornelo;

class PublicarWebTest : public PruebaVentana {
  Q_OBJECT

 private:
  QAction* Publicar() { return ventana_->Accion("MenuArchivoPublicarWeb"); }

  static QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  static QString Aviso(const QString& carpeta) {
    return "Sitio web publicado en " + QDir::toNativeSeparators(carpeta) +
           ".\nAbre index.html con el navegador para verlo.";
  }

 private slots:
  void soloConUnaLigaAbierta() {
    AbrirPrincipal();
    QVERIFY(!Publicar()->isEnabled());
    AbrirPrincipal(4);
    QVERIFY(Publicar()->isEnabled());
    QCOMPARE(Publicar()->text(), QString("&Publicar Web…"));
  }

  // The chooser opens at the league's folder; the folder gets the same site tornelo-cli makes.
  void escribeElSitioYDiceDondeEsta() {
    AbrirPrincipal(4);
    const QString carpeta = Ruta("sitio nuevo");
    guion_.EsperaCarpeta(carpeta).EsperaMensaje(Aviso(carpeta), "Publicar Web");
    Publicar()->trigger();
    QCOMPARE(guion_.Hechas().first().titulo, dir_.path());

    OpcionesSitio opciones;
    opciones.separador = QLocale().decimalPoint().toStdString();
    opciones.carpetaLiga = dir_.path().toStdString();
    const auto esperado = ConstruirSitio(Liga(), opciones);
    QVERIFY(esperado.size() > 4);
    for (const FicheroSitio& f : esperado) {
      const QByteArray escrito = Leer(QDir(carpeta).filePath(QString::fromStdString(f.nombre)));
      QVERIFY2(escrito == QByteArray::fromStdString(f.contenido), f.nombre.c_str());
    }
  }

  void cancelarNoEscribeNada() {
    AbrirPrincipal(4);
    const auto contenido = [this] {
      return QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const QStringList antes = contenido();
    guion_.EsperaCarpeta(QString());
    Publicar()->trigger();
    QCOMPARE(contenido(), antes);
  }

  // A folder that already holds a site is replaced only when the user says so.
  void preguntaAntesDeReemplazarUnSitio_data() {
    QTest::addColumn<bool>("reemplazar");
    QTest::newRow("sí") << true;
    QTest::newRow("no") << false;
  }
  void preguntaAntesDeReemplazarUnSitio() {
    QFETCH(bool, reemplazar);
    AbrirPrincipal(4);
    const QString carpeta = Ruta(reemplazar ? "web reemplazada" : "web conservada");
    QVERIFY(QDir().mkpath(carpeta));
    QFile viejo(QDir(carpeta).filePath("index.html"));
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();

    guion_.EsperaCarpeta(carpeta).EsperaPregunta(
        "La carpeta " + QDir::toNativeSeparators(carpeta) +
            " ya tiene un sitio web.\n¿Quieres reemplazar sus páginas?",
        "Publicar Web", reemplazar ? Respuesta::Si : Respuesta::No);
    if (reemplazar) guion_.EsperaMensaje(Aviso(carpeta), "Publicar Web");
    Publicar()->trigger();
    const QByteArray index = Leer(QDir(carpeta).filePath("index.html"));
    QCOMPARE(index == "viejo", !reemplazar);
    QCOMPARE(QFile::exists(QDir(carpeta).filePath("jornada-01.html")), reemplazar);
  }

  // A folder that cannot be made (its parent is a file) is an error the user reads.
  void unaCarpetaImposibleEsUnError() {
    AbrirPrincipal(4);
    const QString carpeta = Ruta(NombreLiga()) + "/web";
    guion_.EsperaCarpeta(carpeta).EsperaMensaje(QString(), "Error");
    Publicar()->trigger();
    QVERIFY(!guion_.Hechas().last().texto.isEmpty());
  }
};

QTEST_MAIN(PublicarWebTest)
#include "PublicarWebTest.moc"
