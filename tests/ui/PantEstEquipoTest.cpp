// The team statistics chart, built on its own over a team of the open league.
#include <QTest>

#include "PruebaVentana.h"
#include "board/PantEstEquipo.h"

using namespace tornelo;

// Opens a four-team league whose first match of round 1 is set to a played 3-1, then builds the
// statistics window directly for the home team and clicks its numbered options. The chart is read
// back through its column labels, which carry the value in brackets. Options must be clicked in
// the order shown, because each click changes which others are enabled and what the next labels
// count.
class PantEstEquipoTest : public PruebaVentana {
  Q_OBJECT

 private:
  QStringList Etiquetas(PantEstEquipo& v) {
    QStringList t;
    for (const ColumnaGrafico& c : v.Graph1()->Contenido().columnas)
      t << QString::fromStdString(c.etiqueta);
    return t;
  }
  void Pulsar(PantEstEquipo& v, int opcion) { QTest::mouseClick(v.Opcion(opcion), Qt::LeftButton); }

 private slots:
  // Equipo 1 beats Equipo 2 3-1 at home in round 1.
  void init() {
    AbrirPrincipal(4);
    Partido& p = Liga().liga.Partidos[0][0];
    p.Jugado = kVerdadero;
    p.Goles = {3, 1, 0};
  }

  void solaYComparada() {
    const int local = Liga().liga.Partidos[0][0].Equipos[0];
    PantEstEquipo v(*ventana_, local, ventana_.get());
    v.show();
    QCOMPARE(v.windowTitle(), QString("Estadísticas del EQUIPO %1").arg(local + 1));
    QCOMPARE(v.List1()->currentText(), QString("(Nadie)"));
    // "(Nadie)" plus the three other teams of the league.
    QCOMPARE(v.List1()->count(), 4);
    QVERIFY(v.Opcion(1)->isChecked() && v.Opcion(5)->isChecked() && v.Opcion(8)->isChecked());
    QVERIFY(!v.Opcion(2)->isEnabled());
    QVERIFY(v.Opcion(6)->isEnabled());
    QCOMPARE(Etiquetas(v), (QStringList{"Gan(1)", "Emp(0)", "Per(0)"}));

    Pulsar(v, 9);  // "Goles": home against away, over both places
    QVERIFY(!v.Opcion(6)->isEnabled());
    QVERIFY(v.Opcion(2)->isEnabled());
    QCOMPARE(Etiquetas(v), (QStringList{"Casa(3)", "Fuera(0)"}));
    Pulsar(v, 4);  // lost matches only
    QCOMPARE(Etiquetas(v), (QStringList{"Casa(0)", "Fuera(0)"}));

    // Entry 0 is "(Nadie)", so a real team has to be found above 0.
    const int otro = v.List1()->findData(Liga().liga.Partidos[0][0].Equipos[1]);
    QVERIFY(otro > 0);
    v.List1()->setCurrentIndex(otro);
    v.ElegirComparado(otro);
    QVERIFY(v.Opcion(1)->isChecked() && v.Opcion(5)->isChecked() && v.Opcion(8)->isChecked());
    QCOMPARE(Etiquetas(v), (QStringList{"Mio(1)", "Otro(1)"}));
    QVERIFY(v.windowTitle().contains(" Comparado con "));
    Pulsar(v, 12);  // goals conceded
    // The same 3-1 seen from both sides: the home team conceded 1 and its rival 3.
    QCOMPARE(Etiquetas(v), (QStringList{"Mio(1)", "Otro(3)"}));
  }
};

QTEST_MAIN(PantEstEquipoTest)
#include "PantEstEquipoTest.moc"
