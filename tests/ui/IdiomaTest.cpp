// Qt's own dialogs speak Spanish whatever the system's language.
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include "shell/Idioma.h"

class IdiomaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY(tornelo::HablarEspanol(*qApp));
  }

  void elDialogoDeFicherosHablaEspanol() {
    QFileDialog dialogo(nullptr, QString(), QDir::tempPath());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    QStringList botones;
    for (auto* b : dialogo.findChildren<QPushButton*>()) botones << b->text().remove('&');
    QVERIFY2(botones.contains("Abrir") && botones.contains("Cancelar"), qPrintable(botones.join(",")));
    QVERIFY(dialogo.labelText(QFileDialog::FileType) != "Files of type:");
  }

  // The file dialog's dates and sizes follow the default locale.
  void fechasEnEspanol() {
    QCOMPARE(QLocale().toString(QDate(2026, 12, 15), "d MMM yyyy"), QString("15 dic 2026"));
  }
};

QTEST_MAIN(IdiomaTest)
#include "IdiomaTest.moc"
