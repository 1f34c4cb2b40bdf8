/*
 * Lets the user pick a referee and edit the comment, holding both inside the window until
 * "Aceptar". The constructor fills the list from the league and the text from the sheet's comment;
 * a pick goes to elegido_, the text stays in its box. Terminar copies both into the sheet's
 * variables through the references kept here, or leaves them untouched, and closes the window,
 * which then deletes itself.
 */
#include "people/PantallaUnArbitro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "league/Orden.h"
#include "league/Texto.h"
#include "people/PantallaBlock.h"
#include "ui/Encaje.h"
#include "ui/TextoQt.h"

namespace tornelo {

namespace {

// One line of the list: the name shown and the code stored in the match.
struct Opcion {
  QString nombre;
  int codigo;
};

// "(Ninguno)" and every referee by name, in Spanish alphabetical order.
std::vector<Opcion> Opciones(const Liga& liga) {
  std::vector<Opcion> v{{"(Ninguno)", kSinArbitro}};
  for (int i = 0; i < liga.Arbitros.Entradas(); ++i)
    v.push_back({QCp1252(liga.Arbitros[i].NombreVisible()), liga.Arbitros[i].Codigo()});
  // Sorting moves the entries, so the code travels with each name; a list position says nothing
  // about the referee. Equal names keep the league's order.
  std::stable_sort(v.begin(), v.end(), [](const Opcion& a, const Opcion& b) {
    return MenorEspanol(a.nombre.toStdString(), b.nombre.toStdString());
  });
  return v;
}

}  // namespace

PantallaUnArbitro::PantallaUnArbitro(const Liga& liga, int16_t& arbitro, std::string& comentario,
                                     QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      arbitro_(arbitro),
      comentario_(comentario),
      elegido_(arbitro) {
  setObjectName("PantallaUnArbitro");
  setWindowTitle("Árbitro y Comentario arbitral");
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing this window does not count as closing the application's last one.
  setAttribute(Qt::WA_QuitOnClose, false);
  lista_ = new QComboBox(this);
  lista_->setObjectName("ListaArbitro");
  int elegir = -1;
  for (const Opcion& o : Opciones(liga)) {
    // count() before addItem is the index the new item will get: if the third entry matches, two
    // items are already in and `elegir` becomes 2.
    if (o.codigo == arbitro) elegir = lista_->count();
    lista_->addItem(o.nombre, o.codigo);
  }
  // A code that names no listed referee shows an empty box and is kept until the user picks.
  lista_->setCurrentIndex(elegir);
  Encajar(lista_);
  // activated fires only when the user picks, not on setCurrentIndex, so filling the list leaves
  // elegido_ at the sheet's code.
  connect(lista_, &QComboBox::activated, this,
          [this](int i) { elegido_ = lista_->itemData(i).toInt(); });
  texto_ = new QPlainTextEdit(this);
  texto_->setObjectName("TextoArbitro");
  texto_->setPlainText(NotasParaMostrar(comentario));
  aceptar_ = new QPushButton("Aceptar", this);
  aceptar_->setObjectName("BotonAceptar");
  cancelar_ = new QPushButton("Cancelar", this);
  cancelar_->setObjectName("BotonCancelar");
  // Intro presses the button Tab reached, as in a dialog (Intro in the comment is a new line).
  for (QPushButton* b : {aceptar_, cancelar_}) b->setAutoDefault(true);
  connect(aceptar_, &QPushButton::clicked, this, [this] { Terminar(true); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { Terminar(false); });

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(new QLabel("Árbitro", this));
  capa->addWidget(lista_);
  capa->addWidget(new QLabel("Comentario arbitral", this));
  capa->addWidget(texto_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  capa->addLayout(botones);
  setFixedSize(380, 280);
}

void PantallaUnArbitro::Terminar(bool guardar) {
  if (guardar) {
    // The only place where the sheet's values change. NotasDeTexto trims the comment and returns
    // it to Windows-1252, reversing NotasParaMostrar.
    arbitro_ = static_cast<int16_t>(elegido_);
    comentario_ = NotasDeTexto(texto_->toPlainText());
  }
  close();
}

}  // namespace tornelo
