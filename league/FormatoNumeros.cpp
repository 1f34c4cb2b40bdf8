#include "league/FormatoNumeros.h"

namespace tornelo {

namespace {

// |v| without overflow, also for the most negative value.
uint64_t Magnitud(int64_t v) {
  return v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// The magnitude of a quotient: the whole part and `decimales` digits after it, the last one
// rounded with halves to even. Worked digit by digit with sums below the divisor, so no
// product can overflow whatever the two values are.
struct Cociente {
  uint64_t entero = 0;
  std::string digitos;
};

Cociente Dividir(uint64_t numerador, uint64_t divisor, int decimales) {
  Cociente c{numerador / divisor, {}};
  uint64_t resto = numerador % divisor;
  for (int i = 0; i < decimales; ++i) {
    // resto × 10 = digito × divisor + nuevo, with every partial sum kept below the divisor.
    uint64_t nuevo = 0;
    char digito = '0';
    for (int k = 0; k < 10; ++k) {
      if (nuevo >= divisor - resto) {
        nuevo -= divisor - resto;
        ++digito;
      } else {
        nuevo += resto;
      }
    }
    c.digitos.push_back(digito);
    resto = nuevo;
  }
  const uint64_t falta = divisor - resto;  // the remainder is compared with half the divisor
  const bool impar = c.digitos.empty() ? c.entero % 2 != 0 : (c.digitos.back() - '0') % 2 != 0;
  if (resto > falta || (resto == falta && impar)) {
    int i = static_cast<int>(c.digitos.size()) - 1;
    for (; i >= 0 && c.digitos[i] == '9'; --i) c.digitos[i] = '0';
    if (i >= 0)
      ++c.digitos[i];
    else
      ++c.entero;
  }
  return c;
}

bool Negativo(int64_t numerador, int64_t denominador) {
  return (numerador < 0) != (denominador < 0) && numerador != 0;
}

}  // namespace

int64_t RedondeoPar(int64_t numerador, int64_t denominador) {
  const uint64_t m = Dividir(Magnitud(numerador), Magnitud(denominador), 0).entero;
  return Negativo(numerador, denominador) ? static_cast<int64_t>(uint64_t{0} - m)
                                          : static_cast<int64_t>(m);
}

int Porcentaje(int64_t parte, int64_t total) {
  return static_cast<int>(RedondeoPar(100 * parte, total));
}

std::string FormatoDecimal(int64_t numerador, int64_t denominador, int minDecimales,
                           int maxDecimales, std::string_view separador) {
  Cociente c = Dividir(Magnitud(numerador), Magnitud(denominador), maxDecimales);
  std::string& decimales = c.digitos;
  while (static_cast<int>(decimales.size()) > minDecimales && decimales.back() == '0')
    decimales.pop_back();

  // A value that rounds to zero is shown without a sign.
  const bool cero = c.entero == 0 && decimales.find_first_not_of('0') == std::string::npos;
  std::string texto = Negativo(numerador, denominador) && !cero ? "-" : "";
  texto += std::to_string(c.entero);
  if (!decimales.empty()) texto.append(separador).append(decimales);
  return texto;
}

}  // namespace tornelo
