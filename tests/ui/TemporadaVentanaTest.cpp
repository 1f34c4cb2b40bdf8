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

// Each test goes through the real menu actions while guion_ holds the scripted answers to the
// dialogs and messages they raise. Answers are queued in the order the program will ask for them,
// before the action is triggered, because the checks right after trigger() expect its whole effect
// to be there.
class TemporadaVentanaTest : public PruebaVentana {
  Q_OBJECT

  QString Escribir(const QString& nombre, const QByteArray& contenido) {
    // The path is handed on to the program at once; f is closed by its destructor on return, so
    // the bytes are on disk by then.
    QFile f(Ruta(nombre));
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return Ruta(nombre);
  }
  // Imports a season and accepts the options as proposed. It asks nothing about saving, so it
  // suits a window with no changed league; over a changed one the extra question has to be
  // scripted too, as cancelarORechazarDejaLaLigaAbierta does.
  void Importar(const QString& ruta) {
    guion_.EsperaAbrir(ruta);
    guion_.EsperaImportacion();
    ventana_->Accion("MenuArchivoImportar")->trigger();
  }

 private slots:
  // QtTest runs this before each test, so every one starts from a new main window with no league
  // open.
  void init() { AbrirPrincipal(); }

  void laTemporadaImportadaQuedaAbiertaSinGuardar() {
    QVERIFY(!ventana_->Accion("MenuArchivoExportar")->isEnabled());
    Importar(Escribir("liga 2024.csv", kTemporada));
    QVERIFY(Liga().LigaAbierta);
    QCOMPARE(int(Liga().NumEquipos), 4);
    // The league keeps its names as Latin-1 bytes while the CSV text is UTF-8, so this also checks
    // that the accent was converted on import.
    QCOMPARE(QString::fromLatin1(Liga().liga.Nombres[0].Texto().c_str()), QString("Atlético"));
    QVERIFY(Liga().Cambiado);
    QCOMPARE(ventana_->windowTitle(), QString("liga 2024.mpw*"));  // named after the file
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
    // Reads the saved file into a separate state and compares the whole league, so a field lost in
    // writing or reading shows up here.
    QVERIFY(leida.liga == Liga().liga);
  }

  void cerrarSinRutaPreguntaDondeGuardar() {
    Importar(Escribir("t.csv", kTemporada));
    // "Salir" with the changes: Yes, then the save dialog cancelled: the program stays.
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::Si);
    guion_.EsperaGuardar("");
    // close() returns false when the window refuses to close; a cancelled save has to count as
    // cancelling the exit, or the imported season would be lost.
    QVERIFY(!ventana_->close());
    QVERIFY(Liga().LigaAbierta);
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::Si);
    guion_.EsperaGuardar(Ruta("t.mpw"));
    // This closes the league and not the window. The same question comes up, and now that a path
    // is given the league is written before it is closed.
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
    // The row must come back byte for byte as it was in kTemporada: same date layout, same UTF-8
    // accent.
    QCOMPARE(csv.readLine(), QByteArray("03/08/2024,Atlético,Betis,1,0,1\n"));
    QVERIFY(ventana_->statusBar()->currentMessage().contains("fuera.csv"));

    // Over an existing file only when the user agrees.
    guion_.EsperaGuardar(Ruta("fuera.csv"));
    guion_.EsperaPregunta("Ya existe. ¿Quieres sobreescribirlo?", "Aviso", Respuesta::No);
    // Answering No brings the save dialog back instead of ending the export, so a second path is
    // queued; its extension switches the output to JSON.
    guion_.EsperaGuardar(Ruta("fuera.json"));
    ventana_->Accion("MenuArchivoExportar")->trigger();
    QFile json(Ruta("fuera.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QVERIFY(json.readAll().contains("\"team1\": \"Atlético\""));
  }

  // The file first, then the dialog: until the user accepts, the open league stays open.
  void cancelarORechazarDejaLaLigaAbierta() {
    Importar(Escribir("abierta.csv", kTemporada));
    const QString titulo = ventana_->windowTitle();
    guion_.EsperaAbrir("");
    ventana_->Accion("MenuArchivoImportar")->trigger();
    QVERIFY(Liga().LigaAbierta);
    QCOMPARE(ventana_->windowTitle(), titulo);

    QByteArray rota(kTemporada);
    rota.replace("1,1,2\n", "1,x,2\n");
    // No import dialog is scripted here: a file that cannot be read stops at the error message,
    // before any options are offered.
    const QString ruta = Escribir("rota.csv", rota);
    guion_.EsperaAbrir(ruta);
    guion_.EsperaMensaje(
        ruta + ", línea 5: el resultado debe ser dos números enteros de 0 a 255 (hay «x»)",
        "Error");
    ventana_->Accion("MenuArchivoImportar")->trigger();
    QVERIFY(Liga().LigaAbierta);
    QCOMPARE(ventana_->windowTitle(), titulo);

    guion_.EsperaAbrir(Escribir("otra.csv", kTemporada));
    // The callback stands for the user in the options dialog; returning false rejects it. No
    // question about saving is queued, although the open league has unsaved changes.
    guion_.EsperaImportacion([](OpcionesImportar&) { return false; });  // Cancelar
    ventana_->Accion("MenuArchivoImportar")->trigger();
    QVERIFY(Liga().LigaAbierta);
    QCOMPARE(ventana_->windowTitle(), titulo);

    // Accepted: only now the changed league is settled, with the usual question.
    guion_.EsperaAbrir(Ruta("otra.csv"));
    guion_.EsperaImportacion();
    guion_.EsperaPregunta("¿Guardas los cambios?", "Aviso", Respuesta::No);
    ventana_->Accion("MenuArchivoImportar")->trigger();
    QCOMPARE(ventana_->windowTitle(), QString("otra.mpw*"));
  }

  void elDialogoProponeNombreCortosYDesempateYSeCambian() {
    const QString ruta = Escribir("2024-25-es.1.json",
                                  R"({"name": "Spain Primera División 2024/25", "matches": [
          {"date": "2024-08-03", "team1": "Club Atlético de Madrid", "team2": "Rayo Vallecano de Madrid", "score": {"ft": [1, 0]}},
          {"date": "2024-08-10", "team1": "Rayo Vallecano de Madrid", "team2": "Club Atlético de Madrid"}]})");
    guion_.EsperaAbrir(ruta);
    // The edits go through the reference into the accepted options, while PropuestaDeImportacion()
    // still gives what the dialog offered first: p.nombre is the name in the file, not "Mi liga".
    guion_.EsperaImportacion([](OpcionesImportar& o) {
      o.cortos[1] = "rayo";
      o.puntos = 2;
      o.nombre = "Mi liga";
      return true;
    });
    ventana_->Accion("MenuArchivoImportar")->trigger();
    const OpcionesImportar& p = guion_.PropuestaDeImportacion();
    QCOMPARE(p.nombre, QString("Spain Primera División 2024/25"));
    QCOMPARE(p.cortos, QStringList({"ATLÉTICO DE MADRID", "RAYO VALLECANO"}));
    QVERIFY(p.particulares);
    QCOMPARE(p.desempate,
             QString("La liga de España desempata por los enfrentamientos particulares"));
    // The matches carry no round, but the same two teams meet twice, which takes two rounds; only
    // the first match has a score, so one counts as played.
    QVERIFY(p.resumen.contains("2 equipos, 2 jornadas, 2 partidos (1 jugados)"));
    // Typed as "rayo", stored in capitals.
    QCOMPARE(QString::fromLatin1(Liga().liga.NombresCortos[1].Texto().c_str()), QString("RAYO"));
    QCOMPARE(int(Liga().liga.PuntosVictoria), 2);
    QCOMPARE(int(Liga().PuntosVictoriaActual), 2);
    // The callback left this option alone, so the proposed value must reach both the league and
    // the menu's tick.
    QVERIFY(EsCierto(Liga().liga.Particulares));
    QVERIFY(ventana_->Accion("MenuOpcionesParticular")->isChecked());
    QCOMPARE(ventana_->windowTitle(), QString("Mi liga.mpw*"));
  }

  void actualizarResultadosRellenaYGuardaLaFicha() {
    QVERIFY(!ventana_->Accion("MenuArchivoActualizar")->isEnabled());
    QByteArray antes(kTemporada);
    // Blanks a second result of round 6, so the saved league has two unplayed matches for the
    // update to fill.
    antes.replace("07/09/2024,Deportivo,Atlético,2,0,6", "07/09/2024,Deportivo,Atlético,,,6");
    Importar(Escribir("antes.csv", antes));
    QVERIFY(ventana_->Accion("MenuArchivoActualizar")->isEnabled());
    guion_.EsperaGuardar(Ruta("liga.mpw"));
    ventana_->Accion("MenuArchivoGuardar")->trigger();
    // Written straight into the league after the save, on the very match whose result will differ,
    // to see that the update leaves the rest of its sheet alone.
    Liga().liga.Partidos[0][0].Notas = "ficha del partido";
    QByteArray ahora(kTemporada);
    ahora.replace("07/09/2024,Celta,Betis,,,6", "07/09/2024,Celta,Betis,3,1,6");
    // A played match with another score. The 12 matches then split into 2 filled, 1 in conflict
    // and 9 unchanged, as the message below says.
    ahora.replace("03/08/2024,Atlético,Betis,1,0,1", "03/08/2024,Atlético,Betis,1,1,1");
    guion_.EsperaAbrir(Escribir("ahora.csv", ahora));
    guion_.EsperaMensaje(
        "2 partidos rellenados, 0 cambiados, 0 con otra fecha, árbitro o "
        "asistencia, 9 sin cambios; 1 jugados con otro resultado en el fichero, "
        "que no se tocan:\n  Atlético - Betis: 1-0 en la liga, 1-1 en el fichero",
        "Actualizar Resultados");
    guion_.EsperaPregunta("¿Pones el resultado del fichero en 1 partidos ya jugados?",
                          "Actualizar Resultados", Respuesta::No);
    ventana_->Accion("MenuArchivoActualizar")->trigger();
    QVERIFY(Liga().Cambiado);
    QCOMPARE(ventana_->windowTitle(), QString("liga.mpw*"));
    // Rounds and slots count from 0 and follow the file here: [5][0] is Deportivo - Atlético and
    // [5][1] is Celta - Betis, now 3-1.
    QVERIFY(EsCierto(Liga().liga.Partidos[5][0].Jugado));
    QCOMPARE(int(Liga().liga.Partidos[5][1].Goles[0]), 3);
    // Atlético - Betis keeps its 1-0 because the question about played matches was answered No.
    QCOMPARE(int(Liga().liga.Partidos[0][0].Goles[1]), 0);
    QCOMPARE(QString::fromStdString(Liga().liga.Partidos[0][0].Notas),
             QString("ficha del partido"));
  }
};

// Supplies main(), with the QApplication that widgets need. The class is declared in a .cpp, so
// its moc output has to be included after it.
QTEST_MAIN(TemporadaVentanaTest)
#include "TemporadaVentanaTest.moc"
