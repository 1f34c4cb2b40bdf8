// "Block": the notes of the match being edited, in a small window of their own. The match sheet
// that opens it stays disabled while it is open; the edit reaches the league only when the sheet
// is accepted.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace tornelo {

class PantallaBlock : public QWidget {
  Q_OBJECT

 public:
  // Opens over `hoja`, which is disabled until the window closes, on `notas` (the match's notes
  // in Windows-1252, as the league holds them). "Aceptar" stores the text into `notas`, which
  // must outlive the window; both buttons give the focus back to `hoja` and its `botonOK`. The
  // window deletes itself on closing.
  static PantallaBlock* Abrir(std::string& notas, QWidget* hoja, QWidget* botonOK = nullptr);

 private:
  PantallaBlock(std::string& notas, QWidget* botonOK);
  void Terminar(bool guardar);

  std::string& notas_;
  QPointer<QWidget> botonOK_;
  QPlainTextEdit* texto_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};

// The notes as the text box shows them, and the text box's text as the notes keep it: blanks
// trimmed at both ends, Windows-1252, line breaks as carriage return and line feed.
QString NotasParaMostrar(const std::string& notas);
std::string NotasDeTexto(const QString& texto);

}  // namespace tornelo
