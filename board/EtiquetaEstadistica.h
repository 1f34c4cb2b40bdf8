// One label of a statistics view as the window places it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "league/Color.h"
#include "reports/Alineacion.h"

namespace tornelo {

struct EtiquetaEstadistica {
  std::string_view nombre;  // the label's control name
  std::string texto;        // UTF-8
  uint32_t color = 0;       // red in the low byte
  int izquierda = 0;        // twips
  int arriba = 0;           // twips
  int ancho = 0;            // twips; 0: as wide as its text
  Alineacion alineacion = Alineacion::Izquierda;
};

}  // namespace tornelo
