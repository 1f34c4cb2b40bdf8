#include "league/FormatoNumeros.h"

namespace tornelo {

int64_t RedondeoPar(int64_t numerador, int64_t denominador) {
  const int64_t cociente = numerador / denominador;
  const int64_t resto2 = 2 * (numerador % denominador);
  if (resto2 > denominador || (resto2 == denominador && cociente % 2 != 0)) return cociente + 1;
  return cociente;
}

int Porcentaje(int64_t parte, int64_t total) {
  return static_cast<int>(RedondeoPar(100 * parte, total));
}

std::string FormatoDecimal(int64_t numerador, int64_t denominador, int minDecimales,
                           int maxDecimales, std::string_view separador) {
  int64_t escala = 1;
  for (int i = 0; i < maxDecimales; ++i) escala *= 10;
  const int64_t escalado = RedondeoPar(numerador * escala, denominador);

  std::string decimales = std::to_string(escalado % escala);
  decimales.insert(0, static_cast<std::size_t>(maxDecimales) - decimales.size(), '0');
  while (static_cast<int>(decimales.size()) > minDecimales && decimales.back() == '0')
    decimales.pop_back();

  std::string texto = std::to_string(escalado / escala);
  if (!decimales.empty()) texto.append(separador).append(decimales);
  return texto;
}

}  // namespace tornelo
