// Qt's own dialogs speak Spanish whatever the system's language.
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "shell/Idioma.h"
#include "ui/DialogosQt.h"

// Checks Qt's own file dialog in two steps: its button and label texts once HablarEspanol has run
// on the application, then its list cells after FicherosEnEspanol has been applied to one dialog.
// initTestCase runs before the other slots, so both tests rely on its translation. The cells are
// read through the view's delegate, not from the model, because what counts is the text as drawn.
class IdiomaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    QVERIFY(tornelo::HablarEspanol(*qApp));
  }

  void elDialogoDeFicherosHablaEspanol() {
    QFileDialog dialogo(nullptr, QString(), QDir::tempPath());
    // A native dialog would have no QPushButton children to search.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    QStringList botones;
    // Button texts carry the shortcut mark, so "&Abrir" must become "Abrir" before comparing.
    for (auto* b : dialogo.findChildren<QPushButton*>()) botones << b->text().remove('&');
    QVERIFY2(botones.contains("Abrir") && botones.contains("Cancelar"),
             qPrintable(botones.join(",")));
    QVERIFY(dialogo.labelText(QFileDialog::FileType) != "Files of type:");
  }

  // Qt's file model writes types, sizes and dates in the system's language (English here):
  // the program's file dialogs show them in Spanish.
  void elDialogoDeFicherosMuestraTiposYFechasEnEspanol() {
    QTemporaryDir carpeta;
    QVERIFY(QDir(carpeta.path()).mkdir("copias"));
    QFile liga(carpeta.filePath("liga.mpw"));
    QVERIFY(liga.open(QIODevice::WriteOnly));
    // 2048 bytes are exactly 2 KiB, so the size shown must start with "2,", the decimal comma
    // included.
    liga.write(QByteArray(2048, 'x'));
    QVERIFY(liga.flush());  // written now: closing would write it later, over the time set here
    // Day 15 cannot be a month, so "15/12/" also proves that the day comes first.
    const QDateTime cuando(QDate(2026, 12, 15), QTime(9, 30));
    QVERIFY(liga.setFileTime(cuando, QFileDevice::FileModificationTime));
    liga.close();

    QFileDialog dialogo(nullptr, QString(), carpeta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    tornelo::FicherosEnEspanol(dialogo);
    dialogo.show();
    auto* vista = dialogo.findChild<QTreeView*>("treeView");
    QVERIFY(vista);
    // The file model lists the folder in the background; this waits, running events, until the
    // subfolder and the file are both there.
    QTRY_COMPARE(vista->model()->rowCount(vista->rootIndex()), 2);
    QMap<QString, QStringList> filas;
    for (int fila = 0; fila < 2; ++fila) {
      QStringList textos;
      for (int columna = 0; columna < 4; ++columna)
        textos << TextoVisto(vista, vista->model()->index(fila, columna, vista->rootIndex()));
      // takeFirst shortens the list before it is copied, so index 0 is the size, 1 the type and 2
      // the date.
      filas[textos.takeFirst()] = textos;
    }
    QCOMPARE(filas["copias"].value(1), QString("Carpeta"));
    const QStringList fichero = filas["liga.mpw"];
    QCOMPARE(fichero.value(1), QString("Archivo mpw"));
    QVERIFY2(fichero.value(0).startsWith("2,") && fichero.value(2).startsWith("15/12/"),
             qPrintable(fichero.join(" | ")));
  }

 private:
  // The text the view draws in a cell, as its delegate prepares it.
  struct Delegado : QStyledItemDelegate {
    static QString Texto(QAbstractItemDelegate* d, const QModelIndex& i) {
      QStyleOptionViewItem opcion;
      // initStyleOption is protected; naming it through the derived struct gives access, and the
      // call still reaches the override of the real delegate.
      const auto preparar = &Delegado::initStyleOption;
      (static_cast<QStyledItemDelegate*>(d)->*preparar)(&opcion, i);
      return opcion.text;
    }
  };
  static QString TextoVisto(QAbstractItemView* vista, const QModelIndex& i) {
    return Delegado::Texto(vista->itemDelegateForIndex(i), i);
  }
};

QTEST_MAIN(IdiomaTest)
#include "IdiomaTest.moc"
