/*
 * Builds the import dialog from a proposal and reads the answer back out of its widgets. The
 * constructor keeps a copy of the proposal and fills the fields from it; editing changes the
 * widgets, not the copy. Elegidas starts from that copy, so the texts that are only shown come
 * back unchanged, and overwrites the parts the user can edit. Row t of the table stands for team t
 * in both directions.
 */
#include "ui/DialogoImportar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tornelo {
namespace {

constexpr int kLargoCorto = 18;  // the league file's short name field

// Short names typed in upper case and no longer than the field.
class EditorCorto : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* editor = new QLineEdit(padre);
    editor->setMaxLength(kLargoCorto);
    // textEdited fires for the user's typing and not for setText, so the setText below does not
    // call this function again.
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& t) {
      // setText sends the cursor to the end. Without putting it back, a letter typed at position 3
      // of a 10-letter name would leave the next one to land after the last letter.
      const int cursor = editor->cursorPosition();
      editor->setText(t.toUpper());
      editor->setCursorPosition(cursor);
    });
    return editor;
  }
};

}  // namespace

DialogoImportar::DialogoImportar(const OpcionesImportar& opciones, QWidget* padre)
    : QDialog(padre), opciones_(opciones) {
  setWindowTitle("Importar Temporada");
  setObjectName("DialogoImportar");
  auto* capa = new QVBoxLayout(this);

  auto* resumen = new QLabel(opciones.resumen, this);
  resumen->setObjectName("EtiquetaResumen");
  resumen->setWordWrap(true);
  resumen->setTextFormat(Qt::PlainText);
  capa->addWidget(resumen);

  auto* formulario = new QFormLayout;
  nombre_ = new QLineEdit(opciones.nombre, this);
  nombre_->setObjectName("TextoNombreLiga");
  formulario->addRow("Nombre de la liga:", nombre_);
  auto* puntos = new QHBoxLayout;
  tres_ = new QRadioButton("3", this);
  tres_->setObjectName("OpcionTresPuntos");
  auto* dos = new QRadioButton("2", this);
  dos->setObjectName("OpcionDosPuntos");
  // Only one of the two can be checked, and Elegidas relies on it: it asks tres_ alone and takes
  // unchecked as 2.
  auto* grupo = new QButtonGroup(this);
  grupo->addButton(tres_);
  grupo->addButton(dos);
  (opciones.puntos == 2 ? dos : tres_)->setChecked(true);
  puntos->addWidget(tres_);
  puntos->addWidget(dos);
  puntos->addStretch();
  formulario->addRow("Puntos por victoria:", puntos);
  capa->addLayout(formulario);

  particulares_ = new QCheckBox("Desempatar por enfrentamientos particulares", this);
  particulares_->setObjectName("CasillaParticulares");
  particulares_->setChecked(opciones.particulares);
  capa->addWidget(particulares_);
  auto* desempate = new QLabel(opciones.desempate, this);
  desempate->setObjectName("EtiquetaDesempate");
  desempate->setWordWrap(true);
  desempate->setTextFormat(Qt::PlainText);
  capa->addWidget(desempate);

  tabla_ = new QTableWidget(static_cast<int>(opciones.equipos.size()), 2, this);
  tabla_->setObjectName("TablaNombresCortos");
  tabla_->setHorizontalHeaderLabels({"Equipo", "Nombre corto (18 letras)"});
  tabla_->verticalHeader()->hide();
  tabla_->setItemDelegateForColumn(1, new EditorCorto(tabla_));
  for (int t = 0; t < opciones.equipos.size(); ++t) {
    auto* equipo = new QTableWidgetItem(opciones.equipos[t]);
    // These flags lack the editable one, so the full name cannot be changed; the items of the
    // second column keep the default flags and can be.
    equipo->setFlags(Qt::ItemIsEnabled);
    tabla_->setItem(t, 0, equipo);
    // A row gets its item even when there are fewer short names than teams: with 4 teams and 3
    // short names, the last row holds an empty text. Elegidas reads the item of each row without a
    // null check and depends on this.
    tabla_->setItem(t, 1,
                    new QTableWidgetItem(t < opciones.cortos.size() ? opciones.cortos[t] : ""));
  }
  tabla_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  tabla_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  capa->addWidget(tabla_, 1);

  // The buttons stay outside the list: always in sight whatever its length.
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setObjectName("BotonAceptar");
  botones->button(QDialogButtonBox::Cancel)->setObjectName("BotonCancelar");
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  capa->addWidget(botones);
  resize(560, 600);
}

OpcionesImportar DialogoImportar::Elegidas() const {
  OpcionesImportar o = opciones_;
  o.nombre = nombre_->text().trimmed();
  o.cortos.clear();
  for (int t = 0; t < tabla_->rowCount(); ++t) o.cortos << tabla_->item(t, 1)->text().trimmed();
  // The constructor checks 3 for any proposal other than 2, so a proposal of 0 left alone comes
  // back as 3.
  o.puntos = tres_->isChecked() ? 3 : 2;
  o.particulares = particulares_->isChecked();
  return o;
}

}  // namespace tornelo
