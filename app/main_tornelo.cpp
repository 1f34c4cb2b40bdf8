// Tornelo: the league application.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/DialogosQt.h"
#include "shell/PantallaPrincipal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tornelo");
  // Standard dialogs and buttons speak Spanish.
  QTranslator qtbase;
  if (qtbase.load(QLocale(QLocale::Spanish), "qtbase", "_",
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtbase);

  tornelo::DialogosQt dialogos;
  tornelo::PantallaPrincipal principal(dialogos);
  principal.show();
  // The whole command line is the path of a league file.
  QStringList argumentos = QApplication::arguments();
  argumentos.removeFirst();
  principal.ArrancarCon(argumentos.join(' '));
  return QApplication::exec();
}
