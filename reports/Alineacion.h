// Horizontal alignment of a text in a grid cell or a label.
#pragma once

namespace tornelo {

enum class Alineacion { Izquierda, Centro, Derecha };

}  // namespace tornelo
