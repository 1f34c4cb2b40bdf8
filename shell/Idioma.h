// The program speaks Spanish whatever the system's language: Qt's own dialogs and buttons
// ("Abrir", "Cancelar", file types, month names in the file dialog) included.
#pragma once

class QCoreApplication;

namespace tornelo {

// Loads Qt's Spanish translations into `app` and makes Spanish the default locale. Numbers
// the user types or reads keep the system's decimal separator (QLocale::system()).
// False when the translations are not installed.
bool HablarEspanol(QCoreApplication& app);

}  // namespace tornelo
