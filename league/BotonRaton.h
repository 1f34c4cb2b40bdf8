// The mouse buttons as the rules of the board and of the standings' controls tell them apart:
// a left click adds or moves forward, a right click takes away or moves back, any other does
// nothing.
#pragma once

namespace tornelo {

enum class BotonRaton { Izquierdo, Derecho, Otro };

}  // namespace tornelo
