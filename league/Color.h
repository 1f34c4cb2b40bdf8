// A colour as the league keeps it: 24 bits, red in the low byte, then green, then blue.
#pragma once

#include <cstdint>

namespace tornelo {

constexpr uint32_t ColorRgb(uint8_t rojo, uint8_t verde, uint8_t azul) {
  return uint32_t{rojo} | uint32_t{verde} << 8 | uint32_t{azul} << 16;
}

}  // namespace tornelo
