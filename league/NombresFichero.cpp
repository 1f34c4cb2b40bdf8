#include "league/NombresFichero.h"

#include <string>

namespace tornelo {

bool NombreFicheroSeguro(std::string_view nombre) {
  if (nombre.empty() || nombre == "." || nombre == "..") return false;
  for (char c : nombre) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F ||
        std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

std::filesystem::path RutaEn(const std::filesystem::path& carpeta, std::string_view nombreUtf8) {
  const std::u8string u8(nombreUtf8.begin(), nombreUtf8.end());
  return carpeta / std::filesystem::path(u8);
}

}  // namespace tornelo
