// "Árbitro y Comentario arbitral": chooses the referee of the match on the sheet and edits the
// referee comment. Only the sheet's working copy changes; the league follows at the sheet's "OK".
#pragma once

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "league/Liga.h"

namespace tornelo {

class PantallaUnArbitro : public QWidget {
  Q_OBJECT

 public:
  // `arbitro` and `comentario` (Windows-1252) belong to the sheet and outlive the window.
  PantallaUnArbitro(const Liga& liga, int16_t& arbitro, std::string& comentario, QWidget* padre);

  int Elegido() const { return elegido_; }

 private:
  void Terminar(bool guardar);

  int16_t& arbitro_;
  std::string& comentario_;
  int elegido_;
  QComboBox* lista_;
  QPlainTextEdit* texto_;
  QPushButton* aceptar_;
  QPushButton* cancelar_;
};

}  // namespace tornelo
