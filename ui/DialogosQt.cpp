/*
 * Answers the program's messages, questions, text inputs, file choices and import proposal with
 * modal Qt dialogs. Each of these calls takes its parent window from Padre, blocks until the user
 * is done and, where there is an answer, turns it into the program's own types. The file and
 * folder choosers also pass through FicherosEnEspanol before exec: it hangs a filter on the
 * dialog, and when the dialog shows, the filter gives its views a delegate that rewrites the size,
 * type and date columns.
 */
#include "ui/DialogosQt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStyledItemDelegate>

#include "ui/DialogoImportar.h"

namespace tornelo {
namespace {

QString Titulo(const QString& titulo) {
  return titulo.isEmpty() ? QStringLiteral("Tornelo") : titulo;
}

QMessageBox::StandardButton BotonDe(Respuesta r) {
  switch (r) {
    case Respuesta::Si:
      return QMessageBox::Yes;
    case Respuesta::No:
      return QMessageBox::No;
    case Respuesta::Cancelar:
      return QMessageBox::Cancel;
    case Respuesta::Reintentar:
      return QMessageBox::Retry;
  }
  return QMessageBox::NoButton;
}

QMessageBox::StandardButtons BotonesDe(Botones b) {
  switch (b) {
    case Botones::SiNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::ReintentarCancelar:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// Closing the box with Esc or its close button counts as the last button of the row.
Respuesta RespuestaDe(int boton, Botones b) {
  switch (boton) {
    case QMessageBox::Yes:
      return Respuesta::Si;
    case QMessageBox::No:
      return Respuesta::No;
    case QMessageBox::Retry:
      return Respuesta::Reintentar;
    case QMessageBox::Cancel:
      return Respuesta::Cancelar;
  }
  // SiNo offers no cancel button, so its caller gets No here and never has to handle Cancelar.
  return b == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
}

// Folders are tested first, so that one with a dot in its name is not taken for a file. suffix()
// is what follows the last dot: "liga.tar.gz" gives "Archivo gz".
QString TipoDeFichero(const QFileInfo& info) {
  if (info.isDir()) return QStringLiteral("Carpeta");
  if (info.suffix().isEmpty()) return QStringLiteral("Archivo");
  return QStringLiteral("Archivo ") + info.suffix();
}

// The file model writes sizes and dates with the system's locale and types with texts Qt's
// Spanish translation lacks; the view shows them again from the file's information.
class DelegadoFicheros : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    // The base class fills in the model's text, so it must run first or it would undo the changes
    // below.
    QStyledItemDelegate::initStyleOption(opcion, indice);
    // With an index from another model, such as a proxy, the cast gives null and the texts stay as
    // the base class left them.
    const auto* modelo = qobject_cast<const QFileSystemModel*>(indice.model());
    if (!modelo) return;
    const QFileInfo info = modelo->fileInfo(indice);
    // A QLocale built without arguments takes the program's default locale, so these formats
    // depend on that default being set beforehand.
    const QLocale espanol;
    switch (indice.column()) {
      case 1:
        if (!info.isDir()) opcion->text = espanol.formattedDataSize(info.size());
        break;
      case 2:
        opcion->text = TipoDeFichero(info);
        break;
      case 3:
        opcion->text = espanol.toString(info.lastModified(), QLocale::ShortFormat);
        break;
      default:
        break;
    }
  }
};

constexpr const char* kNombreVistasEnEspanol = "tornelo_vistas_en_espanol";

// Qt builds the dialog's views when it first shows.
class VistasEnEspanol : public QObject {
 public:
  explicit VistasEnEspanol(QObject* dialogo) : QObject(dialogo) {
    setObjectName(kNombreVistasEnEspanol);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // The cast below holds because FicherosEnEspanol installs this filter on a QFileDialog and
    // nothing else. Each delegate is a child of its view, which deletes it; setItemDelegate takes
    // no ownership.
    if (evento->type() == QEvent::Show) {
      for (auto* vista : static_cast<QWidget*>(objeto)->findChildren<QAbstractItemView*>())
        if (vista->objectName() == "treeView" || vista->objectName() == "listView")
          vista->setItemDelegate(new DelegadoFicheros(vista));
    }
    // False lets the event go on to the dialog, which still has to show itself.
    return false;
  }
};

}  // namespace

void FicherosEnEspanol(QFileDialog& dialogo) {
  // Found by its name: without a meta-object of its own, a search by its type finds any child.
  if (dialogo.findChild<QObject*>(kNombreVistasEnEspanol, Qt::FindDirectChildrenOnly)) return;
  dialogo.installEventFilter(new VistasEnEspanol(&dialogo));
}

// Tries the modal window, the active window, padre_ and then the visible top-level windows, in
// that order, so a new box opens over the dialog that is already blocking input. A null result
// leaves the box without a parent.
QWidget* DialogosQt::Padre() const {
  for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (w && w->isVisible() && !qobject_cast<QMenu*>(w)) return w;
  if (padre_ && padre_->isVisible()) return padre_;
  // Before any window is active (a refused file at start-up): the one that shows.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
      return w;
  return nullptr;
}

void DialogosQt::Mensaje(const QString& texto, const QString& titulo) {
  QMessageBox caja(QMessageBox::NoIcon, Titulo(titulo), texto, QMessageBox::Ok, Padre());
  caja.exec();
}

Respuesta DialogosQt::Pregunta(const QString& texto, const QString& titulo, Botones botones,
                               Respuesta porDefecto) {
  QMessageBox caja(QMessageBox::Question, Titulo(titulo), texto, BotonesDe(botones), Padre());
  // The default has to be one of the buttons shown: Qt ignores a button the box lacks, as
  // Reintentar with SiNo would be.
  caja.setDefaultButton(BotonDe(porDefecto));
  return RespuestaDe(caja.exec(), botones);
}

std::optional<QString> DialogosQt::Entrada(const QString& texto, const QString& titulo,
                                           const QString& inicial) {
  bool aceptado = false;
  const QString valor =
      QInputDialog::getText(Padre(), Titulo(titulo), texto, QLineEdit::Normal, inicial, &aceptado);
  // Keeps a cancel apart from an empty text that the user accepted, which is returned as a value.
  if (!aceptado) return std::nullopt;
  return valor;
}

QString DialogosQt::FicheroAbrir(const QString& filtro) {
  QFileDialog dialogo(Padre(), QString(), QString(), filtro);
  // This mode takes a single file that exists, so the first entry is the whole selection.
  dialogo.setFileMode(QFileDialog::ExistingFile);
  FicherosEnEspanol(dialogo);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first();
}

QString DialogosQt::FicheroGuardar(const QString& filtro, const QString& extension) {
  QFileDialog dialogo(Padre(), QString(), QString(), filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  FicherosEnEspanol(dialogo);
  // Added when the typed name has no suffix: with "mpw", "liga" comes back as "liga.mpw".
  dialogo.setDefaultSuffix(extension);
  // The program asks its own overwrite question.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first();
}

QString DialogosQt::Carpeta(const QString& titulo, const QString& inicial) {
  QFileDialog dialogo(Padre(), titulo, inicial);
  dialogo.setFileMode(QFileDialog::Directory);
  dialogo.setOption(QFileDialog::ShowDirsOnly);
  FicherosEnEspanol(dialogo);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first();
}

bool DialogosQt::Importacion(OpcionesImportar& opciones) {
  DialogoImportar dialogo(opciones, Padre());
  if (dialogo.exec() != QDialog::Accepted) return false;
  // Written only after the user accepts, so a cancel leaves the caller's proposal as it was.
  opciones = dialogo.Elegidas();
  return true;
}

}  // namespace tornelo
