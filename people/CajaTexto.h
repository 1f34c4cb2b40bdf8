// Putting a stored value into a box with a typing limit: the limit grows to hold the value, so
// that a value longer than the box was designed for (a release clause of 8 digits in a 6-digit
// box) is shown whole and saved back unchanged instead of being cut.
#pragma once

#include <QLineEdit>

#include "ui/Encaje.h"

namespace tornelo {

inline void PonerTextoCaja(QLineEdit* caja, const QString& texto) {
  if (texto.size() > caja->maxLength()) caja->setMaxLength(texto.size());
  EncajarTexto(caja, texto);
}

}  // namespace tornelo
