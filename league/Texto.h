// Texts of the league: Windows-1252 bytes in the model, UTF-8 at the edges.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tornelo {

// Windows-1252 bytes to UTF-8. Bytes the code page leaves undefined map to U+FFFD.
std::string Utf8DesdeCp1252(std::string_view cp1252);
// UTF-8 to Windows-1252; characters the code page cannot hold become "?".
std::string Cp1252DesdeUtf8(std::string_view utf8);

// UTF-8 to Windows-1252 for a text that must be kept exactly: `sinCabida` is empty when every
// character fits, or names the first one that does not (the character itself and its U+ code;
// "bytes que no son UTF-8" for malformed input).
struct TextoCp1252 {
  std::string texto;
  std::string sinCabida;
};
TextoCp1252 Cp1252Exacto(std::string_view utf8);

// Upper case as Windows does for code page 1252 (á→Á, ñ→Ñ, ÿ→Ÿ, š→Š, œ→Œ, ž→Ž).
std::string MayusculasCp1252(std::string_view cp1252);

// Leading and trailing blanks removed.
std::string Recortar(std::string_view texto);

// The short name of a text: trimmed, its first 18 characters, upper case (Windows-1252).
std::string NombreCorto(std::string_view cp1252);

// A short name made of whole words (upper case, at most 18 characters, Windows-1252): words
// that say what kind of club it is go first ("Club", "CF", "FC", "RCD"…), then linking words
// ("de", "la"…), then "Real" unless the first words make two or more; then the longer of two forms:
// the first words that fit, or the leading words cut to their initial ("B. MÖNCHENGLADBACH"). A
// single word longer than 18 is cut as the plain rule does.
std::string NombreCortoEntero(std::string_view cp1252);

// A fixed-width text field of N Windows-1252 bytes. Assigning pads with blanks or cuts at N;
// a field never assigned stays all zero bytes, as spare list elements are in the file.
template <std::size_t N>
struct TextoFijo {
  std::array<uint8_t, N> bytes{};

  static constexpr std::size_t kLongitud = N;

  TextoFijo() = default;
  explicit TextoFijo(std::string_view cp1252) { Asignar(cp1252); }

  void Asignar(std::string_view cp1252) {
    bytes.fill(' ');
    std::copy_n(cp1252.begin(), std::min(N, cp1252.size()), bytes.begin());
  }

  // The raw contents, all N bytes.
  std::string_view Crudo() const {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), N);
  }

  // The value as shown: blanks (and the zero bytes of a never-assigned field) trimmed.
  std::string Texto() const {
    std::string_view v = Crudo();
    std::size_t fin = v.size();
    while (fin > 0 && (v[fin - 1] == ' ' || v[fin - 1] == '\0')) --fin;
    std::size_t ini = 0;
    while (ini < fin && v[ini] == ' ') ++ini;
    return std::string(v.substr(ini, fin - ini));
  }

  bool NuncaAsignado() const {
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
  }

  bool operator==(const TextoFijo&) const = default;
};

}  // namespace tornelo
