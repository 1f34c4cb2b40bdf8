/*
 * Makes Spanish the default locale and installs Qt's own translation; if that cannot be loaded the
 * translator is deleted, but the default locale stays Spanish.
 */
#include "shell/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tornelo {

bool HablarEspanol(QCoreApplication& app) {
  const QLocale espanol(QLocale::Spanish, QLocale::Spain);
  QLocale::setDefault(espanol);
  auto* qtbase = new QTranslator(&app);
  if (!qtbase->load(espanol, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtbase;
    return false;
  }
  QCoreApplication::installTranslator(qtbase);
  return true;
}

}  // namespace tornelo
