// The team tactics window, built on its own over a team of the open league.
#include <QTest>

#include "Hijos.h"
#include "PruebaVentana.h"
#include "tactics/PantTacticas.h"

using namespace tornelo;

// Checks that the tactics window keeps its list, its line combos, its field pictures and the
// team's stored Tacticas in step. Each test queues the typed names and expected messages in guion_
// before calling Nueva or Renombrar, because those calls ask for their input while they run. The
// results are then read both from the widgets and from the team in the open league.
class PantTacticasTest : public PruebaVentana {
  Q_OBJECT

 private:
  QStringList Nombres(PantTacticas& v) {
    QStringList t;
    for (int i = 0; i < Hijo<QComboBox>(&v, "ListaTacticas")->count(); ++i)
      t << Hijo<QComboBox>(&v, "ListaTacticas")->itemText(i);
    return t;
  }
  // Index 1 matches the team number given to PantTacticas in the first test; the reference shows
  // the window's edits as they happen.
  Equipo& Equipo1() { return ventana_->Estado().liga.Equipos[1]; }

 private slots:
  void nuevaRenombrarYEliminar() {
    AbrirPrincipal(2);
    PantTacticas v(*ventana_, 1, ventana_.get());
    v.show();
    QCOMPARE(v.windowTitle(), QString("Tácticas"));
    QCOMPARE(Nombres(v), QStringList{"[Ninguna]"});
    // Without a tactic the lines change nothing.
    v.Linea(0)->setCurrentIndex(3);
    QVERIFY(!ventana_->Estado().Cambiado);

    guion_.EsperaEntrada("  Cuatro, cuatro, dos  ");
    v.Nueva();
    // The first tactic takes the place of "[Ninguna]", and its name is trimmed only at the ends.
    QCOMPARE(Nombres(v), QStringList{"Cuatro, cuatro, dos"});
    QCOMPARE(int(Equipo1().NumTacticas), 1);
    for (int k = 0; k < 4; ++k) QCOMPARE(v.Linea(k)->currentText(), QString("0"));
    QCOMPARE(v.ImagenCampo(0), QString(":/listas/campocero0.svg"));
    QVERIFY(!v.Campo(0)->pixmap().isNull());
    QVERIFY(ventana_->Estado().Cambiado);

    // The combo index is what gets stored, whatever the text says: "4a" and "4" are both index 4.
    v.Linea(0)->setCurrentIndex(4);  // "4a"
    v.Linea(1)->setCurrentIndex(4);  // "4"
    v.Linea(2)->setCurrentIndex(2);
    QCOMPARE(Equipo1().Tacticas[0].Lineas, (std::array<uint8_t, 5>{4, 4, 2, 0, 0}));
    QCOMPARE(v.ImagenCampo(0), QString(":/listas/campocero4.svg"));
    QCOMPARE(v.ImagenCampo(2), QString(":/listas/campodos2.svg"));
    // The pictures say what they draw to a screen reader.
    QCOMPARE(v.Campo(0)->accessibleDescription(), v.Campo(0)->toolTip() + ": 4a");

    guion_.EsperaEntrada("Otra");
    v.Nueva();
    QCOMPARE(Hijo<QComboBox>(&v, "ListaTacticas")->currentIndex(), 1);
    QCOMPARE(v.Linea(0)->currentText(), QString("0"));
    // If filling the combos counted as an edit, "Otra" could receive the 4 of the first tactic.
    Hijo<QComboBox>(&v, "ListaTacticas")->setCurrentIndex(0);  // showing a tactic changes nothing
    QCOMPARE(v.Linea(0)->currentText(), QString("4a"));
    QCOMPARE(Equipo1().Tacticas[1].Lineas[0], 0);

    guion_.EsperaEntrada("4-4-2");
    v.Renombrar();
    QCOMPARE(guion_.InicialDeEntrada(), QString("Cuatro, cuatro, dos"));
    QCOMPARE(Nombres(v), (QStringList{"4-4-2", "Otra"}));

    v.Eliminar();
    QCOMPARE(Nombres(v), QStringList{"Otra"});
    // Deleting the last tactic brings the placeholder back.
    v.Eliminar();
    QCOMPARE(Nombres(v), QStringList{"[Ninguna]"});
    QCOMPARE(int(Equipo1().NumTacticas), 0);
  }

  void limiteYNombreVacio() {
    AbrirPrincipal(2);
    PantTacticas v(*ventana_, 0, ventana_.get());
    guion_.EsperaEntrada("   ").EsperaMensaje("Nombre no Válido", "");
    v.Nueva();
    QCOMPARE(Nombres(v), QStringList{"[Ninguna]"});
    for (int t = 0; t < kMaxTacticas; ++t) {
      guion_.EsperaEntrada(QString("T%1").arg(t));
      v.Nueva();
    }
    // Only the message is queued, no name: the limit comes before the question.
    guion_.EsperaMensaje("No se pueden introducir más Tácticas", "");
    v.Nueva();
    QCOMPARE(Hijo<QComboBox>(&v, "ListaTacticas")->count(), kMaxTacticas);
    // An empty new name keeps the old one.
    guion_.EsperaEntrada("  ");
    v.Renombrar();
    QCOMPARE(Hijo<QComboBox>(&v, "ListaTacticas")->currentText(), QString("T9"));
  }
};

QTEST_MAIN(PantTacticasTest)
#include "PantTacticasTest.moc"
