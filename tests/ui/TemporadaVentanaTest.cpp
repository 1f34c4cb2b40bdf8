// "Importar Temporada…" and "Exportar Temporada…" in the File menu, as a user goes through
// them: the file dialogs, the messages, and the imported league open but not saved yet.
#include <QFile>
#include <QStatusBar>
#include <QTest>

#include "PruebaVentana.h"

using namespace tornelo;

namespace {

// Four teams, six rounds; the last match not played yet.
const char* const kTemporada =
    "Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n"
    "03/08/2024,Atlético,Betis,1,0,1\n"
    "03/08/2024,Celta,Deportivo,2,2,1\n"
    "10/08/2024,Celta,Atlético,0,3,2\n"
    "10/08/2024,Deportivo,Betis,1,1,2\n"
    "17/08/2024,Atlético,Deportivo,4,1,3\n"
    "17/08/2024,Betis,Celta,0,0,3\n"
    "24/08/2024,Betis,Atlético,2,1,4\n"
    "24/08/2024,Deportivo,Celta,0,1,4\n"
    "31/08/2024,Atlético,Celta,1,1,5\n"
    "31/08/2024,Betis,Deportivo,3,0,5\n"
    "07/09/2024,Deportivo,Atlético,2,0,6\n"
    "07/09/2024,Celta,Betis,,,6\n";

}  // namespace

class TemporadaVentanaTest : public PruebaVentana {
  Q_OBJECT

  QString Escribir(const QString& nombre, const QByteArray& contenido) {
    QFile f(Ruta(nombre));
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return Ruta(nombre);
  }
  void Importar(const QString& ruta) {
    guion_.EsperaAbrir(ruta);
    ventana_->Accion("MenuArchivoImportar")->trigger();
  }

 private slots:
  void init() { AbrirPrincipal(); }

  void laTemporadaImportadaQuedaAbiertaSinGuardar() {
    QVERIFY(!ventana_->Accion("MenuArchivoExportar")->isEnabled());
    Importar(Escribir("liga 2024.csv", kTemporada));
    QVERIFY(Liga().LigaAbierta);
    QCOMPARE(int(Liga().NumEquipos), 4);
    QCOMPARE(QString::fromLatin1(Liga().liga.Nombres[0].Texto().c_str()), QString("Atlético"));
    QVERIFY(Liga().Cambiado);
    QCOMPARE(ventana_->windowTitle(), QString("liga 2024.mpw*"));
    QVERIFY(ventana_->Accion("MenuArchivoExportar")->isEnabled());
    QVERIFY(!QFile::exists(Ruta("liga 2024.mpw")));

    // The first save asks where, as for a new league; cancelling keeps it open and unsaved.
    guion_.EsperaGuardar("");
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QVERIFY(Liga().Cambiado);
    guion_.EsperaGuardar(Ruta("guardada.mpw"));
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    QVERIFY(!Liga().Cambiado);
    QCOMPARE(ventana_->windowTitle(), QString("guardada.mpw"));
    EstadoLiga leida;
    QCOMPARE(AbrirFicheroLiga(Ruta("guardada.mpw").toStdString(), leida), Aviso::Ninguno);
    QVERIFY(leida.liga == Liga().liga);
  }

  void cerrarSinRutaPreguntaDondeGuardar() {
    Importar(Escribir("t.csv", kTemporada));
    // "Salir" with the changes: Yes, then the save dialog cancelled: the program stays.
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::Si);
    guion_.EsperaGuardar("");
    QVERIFY(!ventana_->close());
    QVERIFY(Liga().LigaAbierta);
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::Si);
    guion_.EsperaGuardar(Ruta("t.mpw"));
    ventana_->Accion("MenuArchivoCerrar")->trigger();
    QVERIFY(!Liga().LigaAbierta);
    QVERIFY(QFile::exists(Ruta("t.mpw")));
  }

  void unaTemporadaRotaDaSuMensajeYNoAbreNada() {
    QByteArray rota(kTemporada);
    rota.replace("1,1,2\n", "1,x,2\n");
    const QString ruta = Escribir("rota.csv", rota);
    guion_.EsperaAbrir(ruta);
    guion_.EsperaMensaje(
        ruta + ", línea 5: el resultado debe ser dos números enteros de 0 a 255 (hay «x»)",
        "Error");
    ventana_->Accion("MenuArchivoImportar")->trigger();
    QVERIFY(!Liga().LigaAbierta);
    QCOMPARE(ventana_->windowTitle(), QString("Tornelo"));
  }

  void exportarEscribeElFormatoDeLaExtension() {
    Importar(Escribir("t.json", kTemporada));  // CSV contents: the layout comes from the bytes
    guion_.EsperaGuardar(Ruta("fuera.csv"));
    ventana_->Accion("MenuArchivoExportar")->trigger();
    QFile csv(Ruta("fuera.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readLine(), QByteArray("Date,HomeTeam,AwayTeam,FTHG,FTAG,Round\n"));
    QCOMPARE(csv.readLine(), QByteArray("03/08/2024,Atlético,Betis,1,0,1\n"));
    QVERIFY(ventana_->statusBar()->currentMessage().contains("fuera.csv"));

    // Over an existing file only when the user agrees.
    guion_.EsperaGuardar(Ruta("fuera.csv"));
    guion_.EsperaPregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Respuesta::No);
    guion_.EsperaGuardar(Ruta("fuera.json"));
    ventana_->Accion("MenuArchivoExportar")->trigger();
    QFile json(Ruta("fuera.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QVERIFY(json.readAll().contains("\"team1\": \"Atlético\""));
  }
};

QTEST_MAIN(TemporadaVentanaTest)
#include "TemporadaVentanaTest.moc"
