#include "league/Texto.h"

#include <cstdio>
#include <vector>

namespace tornelo {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page defines no character.
constexpr char32_t kTabla80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodigoDe(uint8_t b) {
  if (b < 0x80 || b >= 0xA0) return b;
  char32_t c = kTabla80[b - 0x80];
  return c ? c : 0xFFFD;
}

void AnadirUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`, advancing it; malformed input yields U+FFFD.
char32_t SiguienteCodigo(std::string_view s, std::size_t& i) {
  auto b = static_cast<uint8_t>(s[i++]);
  if (b < 0x80) return b;
  int resto = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (resto < 0) return 0xFFFD;
  char32_t c = b & (0x3F >> resto);
  for (int k = 0; k < resto; ++k) {
    if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  return c;
}

int ByteDe(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int k = 0; k < 32; ++k)
    if (kTabla80[k] == c) return 0x80 + k;
  return -1;
}

}  // namespace

std::string Utf8DesdeCp1252(std::string_view cp1252) {
  std::string s;
  s.reserve(cp1252.size());
  for (char ch : cp1252) AnadirUtf8(s, CodigoDe(static_cast<uint8_t>(ch)));
  return s;
}

std::string Cp1252DesdeUtf8(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    int b = ByteDe(SiguienteCodigo(utf8, i));
    s += b < 0 ? '?' : static_cast<char>(b);
  }
  return s;
}

TextoCp1252 Cp1252Exacto(std::string_view utf8) {
  TextoCp1252 r;
  r.texto.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t inicio = i;
    const char32_t c = SiguienteCodigo(utf8, i);
    const bool malformado = c == 0xFFFD && utf8.substr(inicio, i - inicio) != "\xEF\xBF\xBD";
    if (malformado) {
      r.sinCabida = "bytes que no son UTF-8";
      return r;
    }
    const int b = ByteDe(c);
    if (b < 0) {
      char codigo[16];
      std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(c));
      r.sinCabida = "«" + std::string(utf8.substr(inicio, i - inicio)) + "» (" + codigo + ")";
      return r;
    }
    r.texto += static_cast<char>(b);
  }
  return r;
}

std::string MayusculasCp1252(std::string_view cp1252) {
  std::string s(cp1252);
  for (char& ch : s) {
    auto b = static_cast<uint8_t>(ch);
    if (b >= 'a' && b <= 'z')
      b -= 0x20;
    else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)  // à..þ except ÷
      b -= 0x20;
    else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
      b -= 0x10;
    else if (b == 0xFF)  // ÿ
      b = 0x9F;
    ch = static_cast<char>(b);
  }
  return s;
}

std::string Recortar(std::string_view texto) {
  std::size_t ini = texto.find_first_not_of(' ');
  if (ini == std::string_view::npos) return {};
  std::size_t fin = texto.find_last_not_of(' ');
  return std::string(texto.substr(ini, fin - ini + 1));
}

std::string NombreCorto(std::string_view cp1252) {
  std::string r = Recortar(cp1252);
  if (r.size() > 18) r.resize(18);
  return MayusculasCp1252(r);
}

namespace {

constexpr std::size_t kLargoCorto = 18;

std::vector<std::string> Palabras(const std::string& texto) {
  std::vector<std::string> palabras;
  std::string p;
  for (char c : texto + " ") {
    if (c == ' ') {
      if (!p.empty()) palabras.push_back(p);
      p.clear();
    } else {
      p += c;
    }
  }
  return palabras;
}

std::string Unidas(const std::vector<std::string>& palabras) {
  std::string t;
  for (const std::string& p : palabras) t += (t.empty() ? "" : " ") + p;
  return t;
}

// Drops the words of `lista` (upper case), last first, until the name fits; at least one word
// stays.
void Quitar(std::vector<std::string>& palabras, std::initializer_list<std::string_view> lista) {
  for (std::size_t i = palabras.size(); i-- > 0 && Unidas(palabras).size() > kLargoCorto;) {
    if (palabras.size() == 1) return;
    if (std::find(lista.begin(), lista.end(), palabras[i]) != lista.end())
      palabras.erase(palabras.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

std::string NombreCortoEntero(std::string_view cp1252) {
  std::vector<std::string> palabras = Palabras(MayusculasCp1252(Recortar(cp1252)));
  if (Unidas(palabras).size() <= kLargoCorto) return Unidas(palabras);
  Quitar(palabras,
         {"CLUB", "CF", "FC",  "C.F.", "F.C.", "SAD", "S.A.D.", "CD",  "C.D.", "UD",  "U.D.",
          "SD",   "RC", "RCD", "AFC",  "SC",   "AC",  "SS",     "SSC", "US",   "ACF", "CFC",
          "BK",   "FK", "SK",  "IF",   "1.",   "SV",  "TSG",    "VFL", "OSC",  "AS",  "SCO"});
  Quitar(palabras, {"DE", "DEL", "LA", "EL", "LOS", "LAS", "Y", "I", "DI", "DA", "DO", "DOS", "DAS",
                    "OF", "THE", "AND", "&", "-"});
  if (Unidas(palabras).size() <= kLargoCorto) return Unidas(palabras);
  // The first words that fit.
  const auto primerasQueCaben = [&] {
    std::vector<std::string> primeras;
    for (const std::string& p : palabras) {
      if (Unidas(primeras).size() + 1 + p.size() > kLargoCorto && !primeras.empty()) break;
      primeras.push_back(p);
    }
    return primeras;
  };
  std::vector<std::string> primeras = primerasQueCaben();
  // "Real" goes only when the first words alone would say too little ("REAL SOCIEDAD" stays).
  if (primeras.size() < 2) {
    Quitar(palabras, {"REAL"});
    if (Unidas(palabras).size() <= kLargoCorto) return Unidas(palabras);
    primeras = primerasQueCaben();
  }
  // Two or more whole words say the name; only a single first word gives way to initials.
  if (primeras.size() >= 2) return Unidas(primeras);
  // The leading words as initials.
  std::vector<std::string> iniciales = palabras;
  for (std::size_t i = 0; i + 1 < iniciales.size() && Unidas(iniciales).size() > kLargoCorto; ++i)
    iniciales[i] = iniciales[i].substr(0, 1) + ".";
  std::string mejor = Unidas(primeras);
  if (Unidas(iniciales).size() <= kLargoCorto && Unidas(iniciales).size() > mejor.size())
    mejor = Unidas(iniciales);
  if (mejor.size() > kLargoCorto) mejor.resize(kLargoCorto);
  return mejor;
}

}  // namespace tornelo
