// The pictures several windows share, as the paths of the program's own resources. Each window
// keeps its own rule for which nationality classes show a flag.
#pragma once

#include <string>

namespace tornelo {

inline constexpr const char* kImagenAmarilla = ":/comun/amarilla.svg";
inline constexpr const char* kImagenRoja = ":/comun/roja.svg";
inline constexpr const char* kImagenGol = ":/comun/gol.svg";

// The flag of nationality class 0 (unknown) to 4.
inline std::string ImagenNacionalidad(int clase) {
  return ":/comun/bandera" + std::to_string(clase) + ".svg";
}

}  // namespace tornelo
