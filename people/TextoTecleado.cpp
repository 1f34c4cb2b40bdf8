/*
 * Reads the leading number of a typed text and converts line ends between box and stored form.
 * EnteroCaja rounds and limits what ValorCaja reads; the two line-end functions work in opposite
 * directions.
 */
#include "people/TextoTecleado.h"

#include <algorithm>
#include <cmath>

namespace tornelo {

double ValorCaja(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  double signo = 1;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) signo = t[i++] == '-' ? -1 : 1;
  double valor = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) valor = valor * 10 + (t[i] - '0');
  if (i < t.size() && t[i] == '.') {
    double peso = 0.1;
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, peso /= 10)
      valor += (t[i] - '0') * peso;
  }
  return signo * valor;
}

int64_t EnteroCaja(std::string_view texto, int64_t minimo, int64_t maximo) {
  const double v = std::nearbyint(ValorCaja(texto));  // the default mode rounds halves to even
  // The limits are compared as doubles before the cast, since casting a double outside int64_t's
  // range is undefined.
  if (v <= static_cast<double>(minimo)) return minimo;
  if (v >= static_cast<double>(maximo)) return maximo;
  return static_cast<int64_t>(v);
}

std::string SaltosAlmacenados(std::string_view texto) {
  std::string r;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // The CR of an existing pair is dropped because the LF after it adds its own; otherwise "\r\n"
    // would become "\r\r\n".
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
    if (texto[i] == '\n') r += '\r';
    r += texto[i];
  }
  return r;
}

std::string SaltosDeCaja(std::string_view texto) {
  std::string r;
  for (std::size_t i = 0; i < texto.size(); ++i)
    if (!(texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')) r += texto[i];
  return r;
}

}  // namespace tornelo
