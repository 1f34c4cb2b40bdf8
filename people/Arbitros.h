// The league's referees as the referee list keeps them: a code character followed by the name,
// codes that never change, at most 80 referees, and the matches cleared of a deleted referee.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/Liga.h"

namespace tornelo {

enum class ResultadoArbitro {
  Hecho,
  Lleno,          // "No se pueden añadir más arbitros"
  NombreNoValido  // "Valor no válido"
};

// An entry of the sorted list: the name shown (UTF-8, trimmed) and the referee's position in
// `Arbitros`.
struct EntradaArbitro {
  std::string texto;
  int posicion = 0;
  bool operator==(const EntradaArbitro&) const = default;
};

// The referees sorted by name, ignoring case.
std::vector<EntradaArbitro> ListaArbitros(const Liga& liga);

bool ArbitrosLlenos(const Liga& liga);

// "Nuevo": the trimmed name (UTF-8) with the lowest free code, at the end of the list.
ResultadoArbitro NuevoArbitro(Liga& liga, std::string_view nombreUtf8);

// "Cambiar": the referee at `posicion` keeps his code and takes the trimmed name.
ResultadoArbitro CambiarArbitro(Liga& liga, int posicion, std::string_view nombreUtf8);

// "Borrar": every played match he refereed loses him (-1, or 999 while locked), and the records
// after him move up one place.
void BorrarArbitro(Liga& liga, int numEquipos, int posicion);

}  // namespace tornelo
